#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace boltara {

class NavigationScrollRect;
class NavigationScrollSnapItem;
class ScrollView;
class VButton;

// Brings the ScrollView on its node to rest on one page, the pages being the content's children.
// The scroll view moves the content under a finger; the pager watches, and takes over on release.
class BaseNavigationScrollSnapBehaviour : public Component, public IDragHandler {
 public:
  // Measures the pages, which takes a few frames, and then shows the starting page.
  void Setup();
  bool DidInit() const { return _didInit; }

  // The one glides and the other jumps. Neither does anything before the pages are measured.
  void LerpToPage(int page);
  void SetPage(int page);
  void NextScreen() { MoveOnePage(1); }
  void PreviousScreen() { MoveOnePage(-1); }
  // The content's place along the axis.
  void SetScrollPosition(float position);
  // Raises onScrolled and onScrolledPercentage, and gives the percentage.
  virtual float InvokeScrollEvents();

  // The page that it rests on or is gliding to.
  int CurrentPage() const { return _currentPage; }
  bool IsLerping() const { return _lerpTo.has_value(); }
  bool IsHorizontal() const { return _axis == kAxisX; }
  Vec2 Velocity() const;
  const std::vector<Ref<NavigationScrollSnapItem>>& Items() const { return _items; }

  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;

  int startingPage = 0;
  // A drag shorter in time and longer in distance than these is a flick, which moves one page.
  float fastSwipeThresholdTime = 0.3f;
  int fastSwipeThresholdDistance = 50;
  // The part of the way left that a glide covers in a second.
  float decelerationRate = 5;
  // On release the nearest page is chosen at once, or else when the speed is below the limit.
  bool snapToFirst = false;
  float decelarationLimit = 10;
  bool centerSelectedItem = true;
  // Makes each page that part of the viewport.
  bool forceSize = false;
  float widthMultiplier = 0.6f, heightMultiplier = 0.6f;
  Ref<VButton> prevButton, nextButton;
  std::vector<Ref<NavigationScrollRect>> innerScrolls;

  // With the content's position, and with the way from the first page to the last as 0 to 1.
  Signal<Vec2> onScrolled;
  Signal<float> onScrolledPercentage;
  // A page was chosen, and a glide has arrived.
  Signal<int> onScrollToPage, onScrollEnded;
  Signal<> onScrollStarted, onMouseDown, onMouseUp;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Task<> MeasurePages();
  // Gives the content's leading padding.
  float ArrangePages();
  void CollectPages(float padding);
  void TrackPointer();
  void Glide();
  void Decelerate();
  void MoveOnePage(int direction);
  void SettleOnNearestPage();
  // Gives the page's position.
  Vec2 Select(int page);
  int PageCount() const { return static_cast<int>(_pagePositions.size()); }
  float ViewportLength() const;
  Vec2 ContentPosition() const;
  void SetContentPosition(Vec2 position);

  Ref<ScrollView> _scrollView;
  Axis _axis = kAxisX;
  std::vector<Vec2> _pagePositions;
  std::vector<Ref<NavigationScrollSnapItem>> _items;
  std::vector<Subscription> _itemListeners;
  TaskHandle _measuring;
  bool _didInit = false;
  int _currentPage = 0;
  std::optional<Vec2> _lerpTo;
  bool _isDecelerating = false;
  bool _startedTouching = false;
  double _dragStartTime = 0;
  Vec2 _dragStartPosition;
};

// Sets the pager on its node up again whenever the node changes its size.
class NavigationResponsiveScroll final : public Component {
 protected:
  void OnUpdate() override;

 private:
  std::optional<Vec2> _size;
};

}  // namespace boltara
