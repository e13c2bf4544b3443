/*
 * Keeps equal screens side by side in the scrolled content and shows one by moving the content
 * left by its index times the screen width. Drags, timed turns and direct calls all end in
 * GoToScreen, which alone changes the current index, starts the tween and raises the signal.
 */
#include "ui/widgets/horizontal_scroll_snap.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

// A released row lands on the screen nearest to where this much more travel would take it.
constexpr float kFlickSeconds = 0.3f;

}  // namespace

Node& HorizontalScrollSnap::AddScreen() {
  if (!content) BuildContent(kAxisX);
  Node& added = content->AddChild("Screen");
  LayOutScreens();
  return added;
}

void HorizontalScrollSnap::LayOutScreens() {
  const float count = ScreenCount();
  // With three screens the content spans three widths of its parent, and the second screen takes
  // 1/3 to 2/3 of it.
  content->UiRect().SetAnchors({0, 0}, {count, 1});
  for (Node* screen : content->Children()) {
    const float index = screen->SiblingIndex();
    screen->UiRect().SetAnchors({index / count, 0}, {(index + 1) / count, 1});
  }
}

int HorizontalScrollSnap::ScreenCount() const {
  return content ? static_cast<int>(content->Children().size()) : 0;
}

void HorizontalScrollSnap::GoToScreen(int screen) {
  if (ScreenCount() == 0) return;
  screen = std::clamp(screen, 0, ScreenCount() - 1);
  StopMovement();
  tween::Kill(*content);
  tween::AnchoredMoveX(*content, -screen * ScreenWidth(), snapSeconds).SetEase(Ease::OutCubic);
  // Going to the current screen again still pulls the row back into place, but raises nothing.
  if (std::exchange(_screen, screen) != screen) onScreenChanged.Raise(screen);
}

void HorizontalScrollSnap::JumpToFirstScreen() {
  GoToScreen(0);
  if (content) tween::Complete(*content);
}

void HorizontalScrollSnap::NextScreen() {
  if (!IsDragging()) GoToScreen(_screen + 1 < ScreenCount() ? _screen + 1 : 0);
}

void HorizontalScrollSnap::OnBeginDrag(const PointerEvent& pointer) {
  if (content) tween::Kill(*content);
  ScrollView::OnBeginDrag(pointer);
}

void HorizontalScrollSnap::OnEndDrag(const PointerEvent& pointer) {
  ScrollView::OnEndDrag(pointer);
  if (!content || IsDragging() || ScreenWidth() <= 0) return;
  const float scrolled = -content->UiRect().AnchoredPosition().x / ScreenWidth();
  const float flung = scrolled - Velocity().x * kFlickSeconds / ScreenWidth();
  // The clamp keeps a flick to the screens on either side of the release point: let go at 1.3 with
  // a fling to 3.4, the row lands on 2.
  GoToScreen(
      static_cast<int>(std::clamp(std::round(flung), std::floor(scrolled), std::ceil(scrolled))));
}

float HorizontalScrollSnap::ScreenWidth() const { return Viewport().UiRect().Size().x; }

void AutoScrollHorizontalSnap::OnCreate() { _snap = GetNode().Get<HorizontalScrollSnap>(); }

void AutoScrollHorizontalSnap::OnEnable() { _lastTimeScroll = Time::Now(); }

void AutoScrollHorizontalSnap::OnUpdate() {
  if (Time::Now() - _lastTimeScroll <= scrollInterval) return;
  // Restarts the wait even if NextScreen ignores the turn during a drag, so the next try comes a
  // full interval later.
  _lastTimeScroll = Time::Now();
  if (_snap) _snap->NextScreen();
}

}  // namespace boltara
