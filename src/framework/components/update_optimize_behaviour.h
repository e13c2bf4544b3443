#pragma once

#include "engine/scene/component.h"

namespace boltara {

// A component that works when it is enabled and then only on every n-th frame. All that share a
// rate work on the same frames.
class UpdateOptimizeBehaviour : public Component {
 public:
  static constexpr int kDefaultRate = 60;

 protected:
  void OnUpdate() override { CheckUpdate(); }
  void OnEnable() override { DoUpdate(); }
  virtual void DoUpdate() = 0;
  // In frames; at least 1.
  virtual int GetUpdateRate() const { return kDefaultRate; }

  void CheckUpdate();
};

}  // namespace boltara
