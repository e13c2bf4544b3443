/*
 * Decides at the start of a drag whether it belongs to this list or to the pager around it, and
 * keeps to that until the drag ends, so that all its steps go the same way.
 */
#include "ui/navigation/navigation_scroll_rect.h"

#include "ui/navigation/navigation_scroll_snap.h"

namespace boltara {

void NavigationScrollRect::SetOuter(ScrollView& scrollView,
                                    BaseNavigationScrollSnapBehaviour& pager) {
  _outerScroll = scrollView;
  _pager = pager;
}

void NavigationScrollRect::OnBeginDrag(const PointerEvent& pointer) {
  const Vec2 moved = glm::abs(pointer.delta);
  // With a horizontal pager, a first movement of (8, 3) goes to the pager and (3, 8) to the list,
  // which also keeps a tie.
  _draggingSide = _pager && (_pager->IsHorizontal() ? moved.x > moved.y : moved.y > moved.x);
  _draggingSide ? HandOver(&IDragHandler::OnBeginDrag, pointer) : ScrollView::OnBeginDrag(pointer);
}

void NavigationScrollRect::OnDrag(const PointerEvent& pointer) {
  _draggingSide ? HandOver(&IDragHandler::OnDrag, pointer) : ScrollView::OnDrag(pointer);
}

void NavigationScrollRect::OnEndDrag(const PointerEvent& pointer) {
  _draggingSide ? HandOver(&IDragHandler::OnEndDrag, pointer) : ScrollView::OnEndDrag(pointer);
  _draggingSide = false;
}

void NavigationScrollRect::HandOver(void (IDragHandler::*step)(const PointerEvent&),
                                    PointerEvent pointer) {
  // The event was passed by value, so the caller's keeps its full movement.
  pointer.delta[_pager->IsHorizontal() ? kAxisY : kAxisX] = 0;
  ((*_outerScroll).*step)(pointer);
  ((*_pager).*step)(pointer);
}

}  // namespace boltara
