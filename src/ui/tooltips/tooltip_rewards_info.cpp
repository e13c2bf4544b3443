/*
 * Fills a fixed set of widgets with rewards, switches the spare ones off and picks the grid's
 * columns by the count.
 */
#include "ui/tooltips/tooltip_rewards_info.h"

#include "engine/canvas/grid_layout_group.h"

namespace boltara {
namespace {

constexpr std::size_t kRewardsForThreeColumns = 3;
constexpr std::size_t kRewardsForFourColumns = 7;

}  // namespace

void TooltipRewardsInfo::ShowTooltip(Vec2 pPosT, Vec2 pPosB,
                                     const std::vector<GameRewardData>& pRewards, Node* pBoard,
                                     const std::string& pContent) {
  // The base waits a frame before it measures the bubble, so the widgets and columns set below
  // still count.
  TooltipInfo::ShowTooltip(pPosT, pPosB, pContent, pBoard);
  const std::size_t count = pRewards.size();
  for (std::size_t i = 0; i < m_RewardRenders.size(); ++i) {
    Node& widget = *m_RewardRenders[i];
    if (i < count) Ref(widget.Get<IRewardRender>())->SetData(pRewards[i]);
    widget.SetActive(i < count);
  }
  using enum GridLayoutGroup::Constraint;
  m_GridLayout->constraint = count < kRewardsForThreeColumns ? Flexible : FixedColumnCount;
  // Three to six rewards take 3 columns, seven or more take 4.
  m_GridLayout->constraintCount = count < kRewardsForFourColumns ? 3 : 4;
}

}  // namespace boltara
