/*
 * Scrolls a list to an item by turning the item's distance into a normalized position, where 1 is
 * the top.
 */
#include "ui/helpers/scroll_helpers.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"

namespace boltara {

namespace {

float HeightOf(Node& node) { return node.UiRect().Size().y; }

// Scrolls on past the item by half the height of `margin`.
void ScrollPast(ScrollView& list, Node& item, Node& margin) {
  // The sizes and positions below are results of the layout, so pending changes must be applied
  // before they are read.
  Layout::RebuildAll();
  const float range = HeightOf(*list.content) - HeightOf(list.Viewport());
  if (range <= 0) return;
  const float distance =
      list.content->LocalPosition().y - item.LocalPosition().y + HeightOf(margin) / 2;
  // With a range of 400, a distance of 100 gives 0.75. The clamp stops the list at its ends for
  // items too close to them to be placed exactly.
  list.SetNormalizedPosition(kAxisY, Clamp01(1 - distance / range));
  Layout::RebuildAll();
}

}  // namespace

void ScrollRectExtensions::ScrollTo(ScrollView* scrollRect, Node* item, float /*padding*/) {
  if (scrollRect && item && scrollRect->content) ScrollPast(*scrollRect, *item, *item);
}

void ScrollRectExtensions::ScrollToCenter(ScrollView* scrollRect, Node* item) {
  if (scrollRect && item && scrollRect->content)
    ScrollPast(*scrollRect, *item, scrollRect->Viewport());
}

}  // namespace boltara
