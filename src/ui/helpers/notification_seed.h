#pragma once

#include "contracts/notifications.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace boltara {

// Shows a red dot while a condition holds. It looks only on every 60th frame, not when enabled.
class NotificationSeed : public Component {
 public:
  // The condition must be an Object, such as a feature's service.
  void Init(INotificationCondition& condition) { _condition = condition; }

  Ref<Node> seed;

 protected:
  void OnUpdate() override;

 private:
  Ref<INotificationCondition> _condition;
};

}  // namespace boltara
