/*
 * Gives tests a clock and a level store that move when the test says so. Tick, Resume and SetLevel
 * raise signals, and code under test hears them through the subscriptions it took out earlier. The
 * rest of the level interface does nothing or returns empty values.
 */
#pragma once

#include <string>
#include <vector>

#include "contracts/level_data.h"
#include "contracts/update_listener.h"

namespace boltara::testing_events {

// The slow clock, ticked by hand.
class Ticks final : public Object, public IUpdateListenerService {
 public:
  Subscription RegisterOnUpdate(const Object& owner, std::function<void(float)> listener) override {
    return _ticks.Subscribe(owner, std::move(listener));
  }
  Subscription RegisterOnPause(const Object& owner,
                               std::function<void(bool, float)> listener) override {
    return _pauses.Subscribe(owner, std::move(listener));
  }
  // Hands listeners 1.0f whatever the wall clock did, so a test that needs both to move has to
  // move both.
  void Tick() { _ticks.Raise(1.0f); }
  void Resume(float secondsAway) { _pauses.Raise(false, secondsAway); }
  bool HasListeners() const { return _ticks.HasListeners(); }

 private:
  Signal<float> _ticks;
  Signal<bool, float> _pauses;
};

// The saved level, and its change notice.
class Levels final : public Object, public ILevelPersistentDataService {
 public:
  int GetCurrentLevel() const override { return level; }
  void IncreaseLevel() override { SetLevel(level + 1); }
  // Stores the level before raising the signal, so a listener that calls GetCurrentLevel reads the
  // new value. Setting the same level again still raises it.
  void SetLevel(int value) override {
    level = value;
    _changed.Raise(level);
  }
  Subscription RegisterOnLevelChanged(const Object& owner,
                                      std::function<void(int)> listener) override {
    return _changed.Subscribe(owner, std::move(listener));
  }
  void MarkLevelGenerated(const std::string&) override {}
  bool IsLevelGenerated(const std::string&) const override { return false; }
  Subscription RegisterOnLevelGenerated(const Object&,
                                        std::function<void(const std::string&)>) override {
    return {};
  }
  std::vector<std::string> GetGeneratedLevels() const override { return {}; }
  void CheckFirstTimeInitGeneratedLevelForVersion3Dot3(const std::vector<std::string>&) override {}
  void OnUpdateStateFinalGame(bool) override {}
  Subscription RegisterOnFirstTryWin(const Object&, Action) override { return {}; }

  // Writing this field directly sets a starting level without notifying listeners.
  int level = 30;

 private:
  Signal<int> _changed;
};

}  // namespace boltara::testing_events
