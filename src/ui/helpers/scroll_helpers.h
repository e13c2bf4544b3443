#pragma once

namespace boltara {

class Node;
class ScrollView;

// For a vertical list whose item is a child of the content. Both leave the list where it is when
// either is missing, or when the content is no taller than the view.
namespace ScrollRectExtensions {

// The padding is the same on both sides of the item, and so cancels out.
void ScrollTo(ScrollView* scrollRect, Node* item, float padding = 0);
void ScrollToCenter(ScrollView* scrollRect, Node* item);

}  // namespace ScrollRectExtensions

}  // namespace boltara
