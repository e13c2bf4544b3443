/*
 * Keeps an action beside the text bubble, which a press on the button runs before the bubble
 * hides.
 */
#include "ui/tooltips/tooltip_go.h"

#include <utility>

#include "ui/buttons/v_button.h"

namespace boltara {

void TooltipGo::ShowTooltip(Vec2 pPosT, Vec2 pPosB, const std::string& pContent, Action pOnGo,
                            Node* pBoard) {
  TooltipInfo::ShowTooltip(pPosT, pPosB, pContent, pBoard);
  // Stored even when the call above hid a showing bubble.
  _onGo = std::move(pOnGo);
}

void TooltipGo::OnStart() { _BtnGo->RegisterOnClick(*this, &TooltipGo::Go); }

void TooltipGo::Go() {
  CallOnce(_onGo);
  HideTooltip();
}

}  // namespace boltara
