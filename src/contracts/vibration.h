/*
 * Keeps the playing of a vibration apart from the on/off setting, whose changes a listener follows
 * for as long as it holds a subscription.
 */
#pragma once

#include <functional>

#include "engine/core/signal.h"

namespace boltara {

class IVibrationService {
 public:
  virtual ~IVibrationService() = default;

  virtual void PlayVibrationClick() = 0;
};

class IVibrationPersistentData {
 public:
  virtual ~IVibrationPersistentData() = default;

  virtual bool Vibration() const = 0;
  virtual void SetVibration(bool on) = 0;
  virtual Subscription RegisterOnVibrationChange(const Object& owner,
                                                 std::function<void(bool)> listener) = 0;
};

}  // namespace boltara
