#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "framework/pools/base_pool.h"

namespace boltara {

class Text;

// A toast. Its node needs a CanvasGroup.
class NotificationBar final : public Component {
 public:
  // Rises from its parent's origin, and deactivates itself at the end.
  void Show(std::string message);

  Ref<Text> txtNotification;
  // Its opacity over the rise.
  Curve curveFade;
};

class NotificationBarPool final : public BasePool<NotificationBar> {
 public:
  using BasePool::BasePool;

  NotificationBar& GetPooledBar();
};

}  // namespace boltara
