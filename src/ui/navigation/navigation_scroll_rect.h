#pragma once

#include "engine/canvas/scroll_view.h"

namespace boltara {

class BaseNavigationScrollSnapBehaviour;

// A list inside a page, which hands drags along the pager's axis to the pager. Outside a pager it
// is a plain scroll view.
class NavigationScrollRect final : public ScrollView {
 public:
  void SetOuter(ScrollView& scrollView, BaseNavigationScrollSnapBehaviour& pager);
  bool IsDraggingItself() const { return !_draggingSide; }

  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;

 private:
  void HandOver(void (IDragHandler::*step)(const PointerEvent&), PointerEvent pointer);

  Ref<ScrollView> _outerScroll;
  Ref<BaseNavigationScrollSnapBehaviour> _pager;
  bool _draggingSide = false;
};

}  // namespace boltara
