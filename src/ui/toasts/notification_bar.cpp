/*
 * Plays one toast as two tweens of equal length, a fade and a rise, and hands out bars from a
 * pool.
 */
#include "ui/toasts/notification_bar.h"

#include <utility>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

constexpr float kSeconds = 2;
constexpr float kRise = 200;

}  // namespace

void NotificationBar::Show(std::string message) {
  Node& bar = GetNode();
  auto& groupFade = bar.GetOrAdd<CanvasGroup>();
  txtNotification->SetText(std::move(message));
  bar.SetActive(true);
  // A tween left from an earlier Show would go on moving the bar, or hide it midway.
  tween::Kill(groupFade);
  tween::Kill(bar);
  bar.SetLocalPosition({0, 0, 0});
  tween::Fade(groupFade, 1, kSeconds).SetEase(curveFade).From(0.0f);
  tween::LocalMoveY(bar, kRise, kSeconds).SetEase(Ease::OutSine).OnComplete([&bar] {
    bar.SetActive(false);
  });
}

NotificationBar& NotificationBarPool::GetPooledBar() {
  const Ref<NotificationBar> bar = GetPooledObject();
  // Being last among its siblings draws the newest toast over older ones.
  bar->GetNode().SetAsLastSibling();
  bar->GetNode().SetLocalScale(1);
  bar->GetNode().SetActive(true);
  return *bar;
}

}  // namespace boltara
