/*
 * Builds the toast's look and passes each message to a bar taken from the pool.
 */
#include "ui/toasts/notification_manager.h"

#include "engine/text/text.h"
#include "ui/theme/theme.h"
#include "ui/toasts/notification_bar.h"

namespace boltara {
namespace {

constexpr float kWidestText = 880;

void BuildBar(Node& node) {
  auto& bar = node.Add<NotificationBar>();
  // Times are fractions of the bar's 2 seconds: it is opaque from 0.14 s to 1.6 s, then fades out
  // by the end.
  bar.curveFade = Curve::Polyline({{0, 0}, {0.07f, 1}, {0.8f, 1}, {1, 0}});
  Surface("ui/toast", {.padding = Padding::Sides(56, 32)},
          Label("", {.size = 50, .wrap = true}).MaxWidth(kWidestText).Bind(bar.txtNotification))
      .MinSize(420, 128)
      .Alpha(0)
      .ApplyTo(node);
}

}  // namespace

void NotificationManager::ShowNotification(const std::string& message) {
  pool->GetPooledBar().Show(message);
}

NotificationManager& BuildNotificationManager(Node& node) {
  auto& manager = node.Add<NotificationManager>();
  manager.pool = node.Add<NotificationBarPool>(ObjectTemplate("NotificationBar", BuildBar));
  return manager;
}

}  // namespace boltara
