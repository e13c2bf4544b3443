#pragma once

#include "engine/scene/node.h"
#include "ui/widgets/horizontal_scroll_snap.h"

namespace boltara {

// A pager that leaves vertical drags to the list that it may lie in.
class CarouselPager final : public HorizontalScrollSnap {
 public:
  void OnBeginDrag(const PointerEvent& pointer) override {
    const bool isVertical = std::abs(pointer.delta.y) > std::abs(pointer.delta.x);
    _list = isVertical ? GetNode().Parent()->GetInParents<ScrollView>() : nullptr;
    _list ? _list->OnBeginDrag(pointer) : HorizontalScrollSnap::OnBeginDrag(pointer);
  }
  void OnDrag(const PointerEvent& pointer) override {
    _list ? _list->OnDrag(pointer) : HorizontalScrollSnap::OnDrag(pointer);
  }
  void OnEndDrag(const PointerEvent& pointer) override {
    _list ? _list->OnEndDrag(pointer) : HorizontalScrollSnap::OnEndDrag(pointer);
  }

 private:
  Ref<ScrollView> _list;
};

}  // namespace boltara
