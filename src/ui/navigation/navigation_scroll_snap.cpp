/*
 * Lets a scroll view follow the finger, then brings its content to rest on one page. Setup starts
 * a measurement that fills _pagePositions with the content position belonging to each page, and
 * both jumps and glides get their target from there through Select. On release OnEndDrag moves one
 * page, settles on the nearest, or waits in Decelerate until the content is slow enough to settle.
 * A glide is simply a value in _lerpTo, which OnUpdate approaches and a new drag clears.
 */
#include "ui/navigation/navigation_scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/scroll_view.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "ui/buttons/v_button.h"
#include "ui/navigation/navigation_scroll_rect.h"
#include "ui/navigation/navigation_scroll_snap_item.h"

namespace boltara {

namespace {

using Pager = BaseNavigationScrollSnapBehaviour;

// Of the distance at which a glide has arrived.
constexpr float kArrivalSquare = 10;

float SquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

float PreferredLength(Node& page, Axis axis) {
  // A negative preferred length counts as unset, and the page's present size is used.
  const auto* element = page.Get<LayoutElement>();
  return element && element->preferred[axis] >= 0 ? element->preferred[axis]
                                                  : page.UiRect().Size()[axis];
}

}  // namespace

void Pager::OnStart() {
  Setup();
  if (nextButton) nextButton->RegisterOnClick(*this, &Pager::NextScreen);
  if (prevButton) prevButton->RegisterOnClick(*this, &Pager::PreviousScreen);
}

void Pager::Setup() {
  _scrollView = GetNode().Get<ScrollView>();
  // Horizontal wins when the scroll view allows both directions or neither.
  _axis = _scrollView->horizontal || !_scrollView->vertical ? kAxisX : kAxisY;
  for (const auto& inner : innerScrolls) {
    if (inner) inner->SetOuter(*_scrollView, *this);
  }
  _lerpTo.reset();
  // A second call before the measuring has run replaces it; an inactive pager is not measured at
  // all.
  _measuring.Cancel();
  if (IsActiveAndEnabled()) _measuring = RunWhileActive(MeasurePages());
}

Task<> Pager::MeasurePages() {
  co_await NextFrame();
  if (_scrollView->content->Children().empty()) co_return;
  CollectPages(ArrangePages());
  _lerpTo.reset();
  SetPage(startingPage);
  _didInit = true;
  // After a resize, whatever follows the pager must learn of the jump.
  InvokeScrollEvents();
}

float Pager::ArrangePages() {
  Node& content = *_scrollView->content;
  auto* line = content.Get<LinearLayout>();
  if (!line) line = &content.Add<LinearLayout>(_axis);

  const float forced = ViewportLength() * (IsHorizontal() ? widthMultiplier : heightMultiplier);
  if (forceSize) {
    for (Node* page : content.Children()) page->GetOrAdd<LayoutElement>().preferred[_axis] = forced;
  }
  if (centerSelectedItem) {
    // A viewport of 1000 and a first page of 600 give a margin of 200 on either side, so that this
    // page rests in the middle.
    const float spare = ViewportLength() - PreferredLength(*content.Children().front(), _axis);
    const float margin = std::trunc(spare / 2);
    line->padding = IsHorizontal() ? Padding::Sides(margin, 0) : Padding::Sides(0, margin);
  }
  Layout::Rebuild(content);
  return line->padding.Leading(_axis);
}

void Pager::CollectPages(float padding) {
  _pagePositions.clear();
  _items.clear();
  for (Node* page : _scrollView->content->Children()) {
    const RectTransform& rect = page->UiRect();
    const Rect edges = rect.LocalRect();
    const Vec2 place = rect.AnchoredPosition();
    // The content position that brings the page's leading edge to the padding. With a padding of
    // 200, a left edge at 900 gives -700; vertically the sign turns, and a top edge at -900 gives
    // 700.
    _pagePositions.push_back(IsHorizontal() ? Vec2(padding - place.x - edges.min.x, 0)
                                            : Vec2(0, -padding - place.y - edges.max.y));
    _items.emplace_back(page->GetOrAdd<NavigationScrollSnapItem>());
  }

  // Pages can be collected more than once, and an item must not stay subscribed twice.
  for (Subscription& listener : std::exchange(_itemListeners, {})) listener.Cancel();
  // The distance between the first two pages serves for all items; a lone page gets 0.
  const float spacing =
      PageCount() > 1 ? std::abs(_pagePositions[1][_axis] - _pagePositions[0][_axis]) : 0;
  for (int page = 0; page < PageCount(); ++page) {
    NavigationScrollSnapItem& item = *_items[page];
    if (!item.hasAnimations) continue;
    item.Setup({_pagePositions[page][_axis], spacing, IsHorizontal()});
    _itemListeners.push_back(
        onScrolled.Subscribe(item, &NavigationScrollSnapItem::OnScrollHandler));
  }
}

void Pager::SetPage(int page) {
  if (PageCount() > 0) SetContentPosition(Select(page));
}

void Pager::LerpToPage(int page) {
  if (_didInit && PageCount() > 0) _lerpTo = Select(page);
}

Vec2 Pager::Select(int page) {
  page = std::clamp(page, 0, PageCount() - 1);
  if (page != _currentPage) {
    // After a new measurement with fewer pages, the former page may no longer exist.
    if (_currentPage < PageCount()) _items[_currentPage]->SetDeselected();
    _items[page]->SetSelected();
  }
  _currentPage = page;
  return _pagePositions[page];
}

void Pager::MoveOnePage(int direction) {
  const int page = _currentPage + direction;
  // At either end nothing is raised and no glide begins, which OnEndDrag checks for.
  if (page < 0 || page >= PageCount()) return;
  // The target is set before the events, so their listeners already see the new page in
  // CurrentPage().
  LerpToPage(page);
  onScrollStarted.Raise();
  onScrollToPage.Raise(page);
}

void Pager::SettleOnNearestPage() {
  const Vec2 position = ContentPosition();
  const auto nearest = std::ranges::min_element(
      _pagePositions, {}, [&](Vec2 page) { return SquaredDistance(page, position); });
  const int page =
      PageCount() > 0 ? static_cast<int>(nearest - _pagePositions.begin()) : _currentPage;
  // Here the event comes before the change: listeners must use the page they are given, as
  // CurrentPage() is still the former one.
  onScrollToPage.Raise(page);
  LerpToPage(page);
}

void Pager::OnUpdate() {
  TrackPointer();
  if (_lerpTo) Glide();
  if (_isDecelerating) Decelerate();
}

void Pager::TrackPointer() {
  if (Input::PointerDown() && !_startedTouching) {
    _startedTouching = true;
    onMouseDown.Raise();
  } else if (Input::PointerUp() && _startedTouching) {
    _startedTouching = false;
    onMouseUp.Raise();
  }
}

void Pager::Glide() {
  // Covers a part of the way left: at a rate of 5, a frame of 0.02 seconds takes a tenth, so 500
  // becomes 450. The clamp keeps a long frame from overshooting.
  SetContentPosition(Lerp(ContentPosition(), *_lerpTo, Clamp01(decelerationRate * Time::Delta())));
  InvokeScrollEvents();
  // A listener may have cleared the target during the events, so it is tested again. The limit is
  // a squared distance, so 10 means a little over 3 units.
  if (!_lerpTo || SquaredDistance(ContentPosition(), *_lerpTo) >= kArrivalSquare) return;
  _scrollView->StopMovement();
  SetContentPosition(*_lerpTo);
  // Cleared before the event, so that a glide started by a listener is kept.
  _lerpTo.reset();
  onScrollEnded.Raise(_currentPage);
}

void Pager::Decelerate() {
  InvokeScrollEvents();
  if (std::abs(Velocity()[_axis]) >= decelarationLimit) return;
  _isDecelerating = false;
  SettleOnNearestPage();
}

void Pager::OnBeginDrag(const PointerEvent&) {
  _lerpTo.reset();
  _isDecelerating = false;
  _dragStartTime = Time::Real();
  _dragStartPosition = ContentPosition();
  onScrollStarted.Raise();
}

void Pager::OnDrag(const PointerEvent&) { InvokeScrollEvents(); }

void Pager::OnEndDrag(const PointerEvent&) {
  _startedTouching = false;
  const Vec2 moved = ContentPosition() - _dragStartPosition;
  // Later pages come in as the content moves left or up, so a move from 0 to -120 along x is 120
  // forwards.
  const float forwards = IsHorizontal() ? -moved.x : moved.y;
  // With the default thresholds, 120 units in 0.2 seconds is a flick. A drag of a viewport's
  // length or more never is, and settles by position instead.
  const bool isFlick = Time::Real() - _dragStartTime < fastSwipeThresholdTime &&
                       std::abs(forwards) > static_cast<float>(fastSwipeThresholdDistance) &&
                       std::abs(forwards) < ViewportLength();
  if (isFlick) {
    MoveOnePage(forwards > 0 ? 1 : -1);
    // There is no page that way, and the drag may have cut a glide short.
    if (!IsLerping()) LerpToPage(_currentPage);
  } else if (snapToFirst) {
    SettleOnNearestPage();
  } else {
    _isDecelerating = true;
  }
}

float Pager::InvokeScrollEvents() {
  const Vec2 position = ContentPosition();
  onScrolled.Raise(position);
  float percentage = 1;
  if (PageCount() > 1) {
    const float first = _pagePositions.front()[_axis];
    const float way = _pagePositions.back()[_axis] - first;
    // Both differences carry the same sign, so negative positions work too: -600 on a way from 0
    // to -1200 gives 0.5.
    percentage = way == 0 ? 0 : Clamp01((position[_axis] - first) / way);
  }
  onScrolledPercentage.Raise(percentage);
  return percentage;
}

void Pager::SetScrollPosition(float position) {
  Vec2 place = ContentPosition();
  place[_axis] = position;
  SetContentPosition(place);
}

Vec2 Pager::Velocity() const { return _scrollView->Velocity(); }

float Pager::ViewportLength() const { return GetNode().UiRect().Size()[_axis]; }

Vec2 Pager::ContentPosition() const { return _scrollView->content->UiRect().AnchoredPosition(); }

void Pager::SetContentPosition(Vec2 position) {
  _scrollView->content->UiRect().SetAnchoredPosition(position);
}

void NavigationResponsiveScroll::OnUpdate() {
  const Vec2 size = GetNode().UiRect().Size();
  // The first update only records the size, as there is nothing yet to compare it with.
  if (_size && *_size != size) GetNode().Get<Pager>()->Setup();
  _size = size;
}

}  // namespace boltara
