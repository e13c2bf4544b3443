/*
 * Gives each stop on the level path its number and look. ScrollLevel numbers its stops upwards
 * from the player's level and scrolls to the first, while each UILevelItem compares its number
 * with the saved progress and shows one of its five containers. The stops are set once at start,
 * so later progress needs another call of SetLevels.
 */
#include "features/home/ui/level_path.h"

#include <algorithm>

#include "engine/canvas/scroll_view.h"
#include "engine/core/saturate.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "ui/helpers/scroll_helpers.h"

namespace boltara {

void UILevelItem::Init(ILevelPersistentDataService& progress, ILevelCollection& levels) {
  _progress = &progress;
  _levels = &levels;
}

void UILevelItem::SetLevel(int level) {
  const std::string number = std::to_string(level);
  // Every look has a number of its own, and all are written, whichever is shown.
  for (const Ref<Text>& text : txtLevels) text->SetText(number);
  GetNode().SetName("Level " + number);

  // A saved level below 1 is played as level 1.
  const int current = std::max(_progress->GetCurrentLevel(), 1);
  const ELevelItemState state = level < current    ? ELevelItemState::Pass
                                : level == current ? ELevelItemState::Current
                                                   : ELevelItemState::Next;
  // Must be one of the five nodes in the loop below, as the others are switched off by comparison
  // with it.
  const Ref<Node>& shown = LookOf(state, _levels->GetLevel(level).isHard);
  for (const Ref<Node>& look :
       {containerPass, containerCurrent, containerCurrentHard, containerNext, containerHard}) {
    look->SetActive(look == shown);
  }
}

const Ref<Node>& UILevelItem::LookOf(ELevelItemState state, bool isHard) const {
  // A passed level looks the same whether it was hard or not.
  if (state == ELevelItemState::Pass) return containerPass;
  if (state == ELevelItemState::Current) return isHard ? containerCurrentHard : containerCurrent;
  return isHard ? containerHard : containerNext;
}

void ScrollLevel::SetLevels() {
  int level = std::max(_progress->GetCurrentLevel(), 1);
  for (const Ref<UILevelItem>& item : levels) {
    item->SetLevel(level);
    // At the largest int a plain + 1 would overflow, which is undefined for signed numbers. From
    // level 7, twelve stops get 7 to 18.
    level = SaturatedSum(level, 1);
  }
  // Needs at least one stop, since front() on an empty vector is undefined.
  ScrollRectExtensions::ScrollTo(scrollRect.Get(), &levels.front()->GetNode());
}

}  // namespace boltara
