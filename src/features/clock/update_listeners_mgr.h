#pragma once

#include "contracts/update_listener.h"
#include "engine/scene/component.h"
#include "framework/prefs/vprefs.h"

namespace boltara {

class UpdateListenersMgr final : public Component, public IUpdateListenerService {
 public:
  Subscription RegisterOnUpdate(const Object& owner, std::function<void(float)> listener) override;
  Subscription RegisterOnPause(const Object& owner,
                               std::function<void(bool, float)> listener) override;

  // In seconds of game time. Ticks that a long frame misses are not made up.
  float interval = 1;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnQuit() override { StampActiveTime(); }

 private:
  void StampActiveTime() { _activeTime.SetValue(DateTime::LocalNow()); }

  // When the app was last known to be in the foreground.
  PrefsDateTime _activeTime{"ActiveTime", DateTime(1970, 1, 1)};
  Signal<float> _onUpdate;
  Signal<bool, float> _onPause;
  double _lastTime = 0;
};

}  // namespace boltara
