#pragma once

#include <string>

#include "framework/services/services.h"

namespace boltara {

// Toasts.
class INotificationService : public IService<INotificationService> {
 public:
  virtual void ShowNotification(const std::string& message) = 0;
};

// Whether a button should carry its red dot.
class INotificationCondition {
 public:
  virtual ~INotificationCondition() = default;

  virtual bool CanNoti() const = 0;
};

}  // namespace boltara
