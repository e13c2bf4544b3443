#pragma once

#include "contracts/level_data.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/config/scriptable_values.h"
#include "framework/services/needs.h"

namespace boltara {

// Each removes its node on one kind of device.
class DisableOnAndroid final : public Component {
 protected:
  void OnStart() override;
};

class DisableOnIos final : public Component {
 protected:
  void OnStart() override;
};

// Shows a bundle of lives only to a player who has use for them.
class DisableOnBundle final : public Component, public Needs<ILevelPersistentDataService> {
 public:
  static constexpr int Level_Unlock = 10;

  void Init(ILevelPersistentDataService& levels) override { _levels = levels; }
  void OnCheckEnableBundle(int level);

 protected:
  void OnStart() override;

 private:
  Ref<ILevelPersistentDataService> _levels;
};

// Chooses the shop's bundles by a remote value: 0 for the plain ones, more for those on trial.
class ABTestBundles final : public Component {
 public:
  Ref<ScriptableInt> _TestBundle;
  std::vector<Ref<Node>> _BundleObjects, _BundleObjects_Test;
  Ref<Node> _BeginBundleObject, _SpecialBundleObject;

 protected:
  void OnStart() override;
};

}  // namespace boltara
