/*
 * Shows three kinds of tooltip, with at most one of them visible after a Show call. Each Show
 * method goes through Alone, which gets the bubble from CreateToolTip and hides the other two, and
 * then passes its arguments on. The canvas helpers at the end give the screen's limits.
 */
#include "ui/tooltips/tool_tip_manager.h"

#include <utility>

#include "engine/canvas/canvas.h"
#include "ui/tooltips/tooltip_go.h"
#include "ui/tooltips/tooltip_rewards_info.h"
#include "ui/ui_templates.h"

namespace boltara {

template <class T>
T& ToolTipManager::CreateToolTip(Ref<T>& bubble) {
  // A bubble is built on first use, from the template whose path ends in its type's name, and then
  // kept in the Ref for later calls. Renaming a tooltip class therefore changes the template it
  // looks for.
  if (!bubble) {
    const std::string name = TypeName<T>();
    bubble = Instantiate(GetNode(), name, UiTemplates::Get(kResourcePath + name)).template Get<T>();
  }
  return *bubble;
}

template <class T>
T& ToolTipManager::Alone(Ref<T>& bubble) {
  T& shown = CreateToolTip(bubble);
  // Kinds that were never shown are null here and are skipped. The bubble about to be shown is
  // left alone even if it is already showing.
  for (TooltipInfo* other : {static_cast<TooltipInfo*>(m_TooltipInfo.Get()),
                             static_cast<TooltipInfo*>(m_TooltipRwsInfo.Get()),
                             static_cast<TooltipInfo*>(m_TooltipGo.Get())}) {
    if (other && other != &shown && other->IsShowing()) other->HideTooltip();
  }
  return shown;
}

void ToolTipManager::ShowTooltipInfo(Vec2 pPosT, Vec2 pPosB, const std::string& pContent,
                                     Node* pBoard) {
  Alone(m_TooltipInfo).ShowTooltip(pPosT, pPosB, pContent, pBoard);
}

void ToolTipManager::HideInfoTooltip() { CreateToolTip(m_TooltipInfo).HideTooltip(); }

void ToolTipManager::ShowTooltipRewardsInfo(Vec2 pPosT, Vec2 pPosB,
                                            const std::vector<GameRewardData>& pRewards,
                                            Node* pBoard, const std::string& pContent) {
  Alone(m_TooltipRwsInfo).ShowTooltip(pPosT, pPosB, pRewards, pBoard, pContent);
}

void ToolTipManager::ShowTooltipGo(Vec2 pPosT, Vec2 pPosB, const std::string& pContent,
                                   Action pOnGo, Node* pBoard) {
  Alone(m_TooltipGo).ShowTooltip(pPosT, pPosB, pContent, std::move(pOnGo), pBoard);
}

const RectTransform& ToolTipManager::GetRectCanvas() const {
  return Ref(Canvas::RootOf(GetNode()))->GetNode().UiRect();
}

// Half the canvas in the units of its parent: 1080 by 1920 at a scale of 0.5 gives (270, 480).
Vec2 ToolTipManager::GetLimit() const { return GetRectCanvas().Size() * 0.5f * RatioCV(); }

// The x scale stands for both axes, which relies on the canvas being scaled evenly.
float ToolTipManager::RatioCV() const { return GetRectCanvas().GetNode().LocalScale().x; }

}  // namespace boltara
