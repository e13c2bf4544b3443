#pragma once

#include "ui/tooltips/tooltip_info.h"

namespace boltara {

class VButton;

// A bubble with a button that leads somewhere.
class TooltipGo final : public TooltipInfo {
 public:
  void ShowTooltip(Vec2 pPosT, Vec2 pPosB, const std::string& pContent, Action pOnGo, Node* pBoard);

  Ref<VButton> _BtnGo;

 protected:
  void OnStart() override;

 private:
  void Go();

  Action _onGo;
};

}  // namespace boltara
