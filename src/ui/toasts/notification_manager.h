#pragma once

#include "contracts/notifications.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace boltara {

class NotificationBarPool;

// There is no queue: every toast takes a bar of its own.
class NotificationManager final : public Component, public INotificationService {
 public:
  void ShowNotification(const std::string& message) override;
  void TestNotification() { ShowNotification("Test Notification"); }

  Ref<NotificationBarPool> pool;
};

// Toasts rise from the middle of the node.
NotificationManager& BuildNotificationManager(Node& node);

}  // namespace boltara
