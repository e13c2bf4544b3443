#pragma once

#include "engine/scene/component.h"

namespace boltara::ostra {

enum class EPlatform { Ios, Android, Windows };

struct Utility {
  // What the SDK was built for. Only the window provider goes by this rather than by the device.
  static constexpr EPlatform Platform = EPlatform::Android;

  template <class T>
  static T& ForPlatform(T& android, T& ios) {
    return Platform == EPlatform::Ios ? ios : android;
  }
};

class ITestEnvironment {
 public:
  virtual ~ITestEnvironment() = default;

  virtual bool IsTestEnvironment() const = 0;
};

struct TestEnvironment {
  // False unless a registered ITestEnvironment says otherwise.
  static bool IsTestEnvironment();
};

// A component that is handed one value by whoever makes it.
template <class T>
class InitializedWith : public Component {
 public:
  virtual void Init(T value) = 0;
};

// Takes its node out of the scene, so that it lasts for the whole run.
class KeepAlive : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace boltara::ostra
