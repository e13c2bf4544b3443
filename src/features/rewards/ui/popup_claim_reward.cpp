/*
 * Shows a batch of rewards in a grid and lets the player collect them. StartEnter builds a cell
 * for each reward, EndEnter starts the reveal, and the end of the reveal brings up the button that
 * leads to Collect and so to Exit. Both passes walk _items, which keeps the order of the batch.
 */
#include "features/rewards/ui/popup_claim_reward.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/grid_layout_group.h"
#include "engine/text/text.h"
#include "engine/text/typewriter.h"
#include "features/rewards/ui/game_reward_item.h"
#include "ui/buttons/v_button.h"

namespace boltara {
namespace {

constexpr double kCellInterval = 0.2;
constexpr double kRestSeconds = 0.5;
constexpr int kCellsPerRow = 3;

// Up to three stand in one row; more make a square.
int ColumnsFor(int cells) {
  // 3 cells give 3 columns, 4 give 2, 5 to 9 give 3 and 10 give 4. An empty batch still gives 1,
  // so the grid never gets a column count of zero.
  return cells <= kCellsPerRow ? std::max(cells, 1) : static_cast<int>(std::ceil(std::sqrt(cells)));
}

// One or two rewards alone would look lost on the screen; the gaps round the grid leave them room.
float ScaleFor(int cells) { return cells == 1 ? 1.5f : cells == 2 ? 1.3f : 1; }

}  // namespace

void PopupClaimReward::OnAwake() { btnCollect->RegisterOnClick(*this, &PopupClaimReward::Collect); }

void PopupClaimReward::StartEnter() {
  Popup::StartEnter();
  const auto& [batch, owed] = PopupData();
  // Clears the title until Reveal types it.
  typewriterByCharacter->ShowText("");
  gridItem->constraintCount = ColumnsFor(static_cast<int>(batch.rewards.size()));
  gridItem->GetNode().SetLocalScale(Vec3(ScaleFor(static_cast<int>(batch.rewards.size()))));
  for (const GameRewardData& reward : batch.rewards) {
    GameRewardItem& cell = *Mount(gridItem->GetNode(), RewardCell()).Get<GameRewardItem>();
    cell.SetData(reward);
    cell.SetPlacement(batch.placement);
    cell.SetOwed(owed);
    _items.emplace_back(cell);
  }
  // Hidden until Reveal is over, so that Collect cannot run while cells are still appearing.
  btnCollect->GetNode().SetActive(false);
}

void PopupClaimReward::EndEnter() {
  Popup::EndEnter();
  Run(Reveal());
}

Task<> PopupClaimReward::Reveal() {
  typewriterByCharacter->ShowText(PopupData().batch.title);
  for (const Ref<GameRewardItem>& cell : _items) {
    cell->Appear();
    co_await Delay(kCellInterval);
  }
  co_await Delay(kRestSeconds);
  btnCollect->GetNode().SetActive(true);
}

Task<> PopupClaimReward::Collect() {
  // Hidden at once, so that a second press cannot send the same cells away twice.
  btnCollect->GetNode().SetActive(false);
  for (const Ref<GameRewardItem>& cell : _items) {
    // Not awaited, so the cells leave 0.2 seconds apart and may overlap. The last one has 0.2 +
    // 0.5 = 0.7 seconds before Exit begins.
    Run(cell->Disappear());
    co_await Delay(kCellInterval);
  }
  co_await Delay(kRestSeconds);
  co_await Exit();
}

}  // namespace boltara
