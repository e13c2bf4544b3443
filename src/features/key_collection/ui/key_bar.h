#pragma once

#include "contracts/event_collectors.h"
#include "contracts/key_collection.h"
#include "contracts/live_events.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/services/needs.h"
#include "ui/theme/element.h"

namespace boltara {
class Text;
}

namespace boltara::KeyCollection {

// The key bar of the level screen: the keys of this level land on its icon and are counted. It is
// hidden for the whole level while the event is not running.
class KeyCollector_BarCurrency final : public Component,
                                       public IKeyCollectorBar,
                                       public IKeyCollectorIntro,
                                       public Needs<IKeyCollectorGameBridge> {
 public:
  static constexpr float WIDTH_BAR = 200;
  static constexpr float kIntroSeconds = 0.35f;
  static constexpr float kLandingScale = 1.2f;
  static constexpr float kLandingSeconds = 0.2f;

  static Element Look(KeyCollector_BarCurrency& bar);

  void Init(IKeyCollectorGameBridge& counter) override { _counter = &counter; }

  Node& Transform() const override { return *keyRoot; }
  void OnCollect() override;
  void PrepareIntro() override;
  Task<> PlayIntro() override;
  void ForceIntro() override;

  Ref<Node> container, keyRoot, barTransform;
  Ref<Text> txtKeyCount;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  bool IsActive() const { return _counter && _counter->IsActive(); }
  void SetBarWidth(float width);
  void UpdateKeyCount();

  IKeyCollectorGameBridge* _counter = nullptr;
  Tween _barTween;
};

}  // namespace boltara::KeyCollection
