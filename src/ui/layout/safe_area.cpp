/*
 * Turns the screen's safe rectangle and the banner's height into anchor fractions of the parent,
 * and does so again only when one of them or the screen size has changed.
 */
#include "ui/layout/safe_area.h"

#include "contracts/ads.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace boltara {

void SafeArea::Refresh() {
  auto* ads = Services::TryGet<IAdsService>();
  const float banner = ads ? ads->GetBannerHeight() : 0;
  const Rect safe = Screen::SafeArea();
  const Vec2 screen = Screen::Size();
  if (safe == _lastSafeArea && screen == _lastScreenSize &&
      Approximately(banner, _lastBannerHeight)) {
    return;
  }
  _lastSafeArea = safe;
  _lastScreenSize = screen;
  _lastBannerHeight = banner;

  RectTransform& panel = GetNode().UiRect();
  // On a screen 2000 high, a safe area from 100 to 1900 and a banner of 100 give anchors from 0.1
  // to 0.95.
  panel.SetAnchors({0, (safe.min.y + banner) / screen.y}, {1, safe.max.y / screen.y});
  panel.SetAnchoredPosition({0, 0});
  panel.SetSizeDelta({0, 0});
}

}  // namespace boltara
