#pragma once

#include <vector>

#include "contracts/reward_render.h"
#include "ui/tooltips/tooltip_info.h"

namespace boltara {

class GridLayoutGroup;

// A bubble that lists rewards, as many as it has widgets.
class TooltipRewardsInfo final : public TooltipInfo {
 public:
  void ShowTooltip(Vec2 pPosT, Vec2 pPosB, const std::vector<GameRewardData>& pRewards,
                   Node* pBoard, const std::string& pContent);

  // The grid's children, each with an IRewardRender.
  std::vector<Ref<Node>> m_RewardRenders;
  Ref<GridLayoutGroup> m_GridLayout;
};

}  // namespace boltara
