#pragma once

#include "contracts/key_collection.h"
#include "contracts/level_data.h"
#include "contracts/menu.h"
#include "features/key_collection/ui/keyclt_progress.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "framework/services/needs.h"

namespace boltara {
class ResourcesAttractor;
}

namespace boltara::KeyCollection {

class IKeyCLTButton {
 public:
  virtual ~IKeyCLTButton() = default;

  virtual bool HasCollector() const = 0;
  virtual Task<> asyncAnimateButton() = 0;
};

// The key collection's home button: the step being collected, which fills with the keys of the
// levels won since the last visit, paying each step that fills. Below the unlock level it is the
// locked teaser.
class KeyCLT_Button final : public LiveEventButton,
                            public IKeyCLTButton,
                            public Needs<ILevelPersistentDataService, IKeyCLTService> {
 public:
  static constexpr int kMostStars = 10;
  static constexpr float kBurstRange = 75;

  static Element Look(KeyCLT_Button& button);

  void Init(ILevelPersistentDataService& levels, IKeyCLTService& service) override;

  bool HasCollector() const override;
  Task<> asyncAnimateButton() override;

  Ref<Node> _OBLock, _OBUnlock;
  Ref<KeyCLTProgressLvMenu> _PBTEvent;
  Ref<ResourcesAttractor> starAttractor;

 protected:
  ILiveEvent& Event() const override { return *_Service; }
  void OpenEvent() override;
  void Refresh() override;
  void OnStart() override;

 private:
  void UpdateState();
  void UpdateProgressEvent(int score);
  // Steps below what the button last showed that were never paid, as when the home screen was
  // left during the animation.
  void PayStepsLeftBehind();
  Task<> ClaimScoreCache();
  void CollectReward();
  void OnHit();

  ILevelPersistentDataService* _LevelService = nullptr;
  IKeyCLTService* _Service = nullptr;
  bool _starArrived = false;
};

// The button's turn in the home screen's button animations.
class KeyCLTButtonCollector final : public Component, public IButtonCollector {
 public:
  int Priority() const override { return _Priority; }
  bool HasEvent() const override { return _Btn && _Btn->HasCollector(); }
  Task<> ShowEvent() override;

  int _Priority = 0;
  Ref<KeyCLT_Button> _Btn;
};

}  // namespace boltara::KeyCollection
