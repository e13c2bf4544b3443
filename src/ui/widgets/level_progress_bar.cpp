/*
 * Finds the group of levels that holds the playing one and gives each node its level's icon, size
 * and opacity.
 */
#include "ui/widgets/level_progress_bar.h"

#include "contracts/global_data.h"
#include "contracts/level_collection.h"
#include "engine/canvas/image.h"
#include "engine/core/saturate.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

constexpr float kOtherLevelAlpha = 0.5f;

}  // namespace

void LevelProgressNode::SetLevel(int myLevelIndex, int currentLevelIndex) {
  const LevelConfig level = ILevelCollection::Service().GetLevel(SaturatedSum(myLevelIndex, 1));
  const bool isCurrent = myLevelIndex == currentLevelIndex;
  containerCurrent->SetActive(isCurrent);
  GetNode().UiRect().SetSize(Vec2(isCurrent ? currentNodeSize : notCurrentNodeSize));
  imgLevelIcon->SetSprite(level.levelIcon);
  imgLevelIcon->color = Rgba().WithAlpha(isCurrent ? 1 : kOtherLevelAlpha);
}

void LevelProgressBar::UpdateBar() {
  const int count = static_cast<int>(nodes.size());
  const int current = GlobalData::PlayingLevel() - 1;
  for (int i = 0; i < count; ++i) {
    // Integer division gives the group's first index: with five nodes and level 8, 7 / 5 * 5 is 5,
    // so the nodes show indexes 5 to 9. Without nodes the loop never divides.
    nodes[i]->SetLevel(SaturatedSum(current / count * count, i), current);
  }
}

}  // namespace boltara
