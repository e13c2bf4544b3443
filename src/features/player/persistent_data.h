/*
 * Joins eight contracts in one object: six that the game asks for and two for the ad SDK. Behind
 * them lie preference fields, each with its key and, where one is given, a default, and three
 * signals for events that a field's own change does not cover. Simple reads and writes are
 * answered inline, and the .cpp holds those that combine values or raise signals. The ad SDK's
 * question about loading and the game's question about removed ads read the same flag, so they
 * cannot disagree.
 */
#pragma once

#include "contracts/ads.h"
#include "contracts/audio.h"
#include "contracts/coins.h"
#include "contracts/level_data.h"
#include "contracts/lives.h"
#include "contracts/vibration.h"
#include "framework/prefs/saved_count.h"
#include "framework/prefs/vprefs.h"
#include "ostra/bridges/permissions.h"

namespace boltara {

// The player's core progress and settings in the preference store. It keeps no rules beyond what a
// count can be: coins and lives read and add up as counts, whatever the save holds.
class PersistentData : public Object,
                       public ICoinService,
                       public ILevelPersistentDataService,
                       public IRemoveAdsService,
                       public IAudioPersistentData,
                       public IVibrationPersistentData,
                       public ILivePersistentData,
                       public ostra::IRemoveAdsStatus,
                       public ostra::IAdInterstitialLoadPermission {
  template <class... Args>
  using Listener = std::function<void(Args...)>;

 public:
  PersistentData();

  bool IsFirstTimeCoinChange() const override { return _coin.HasKey(); }
  // Overwrites the balance without the tracked event or the coin signal; AddCoin is the way to
  // change it and have listeners told.
  void SetCoin(int value) override { _coin.SetValue(value); }
  int GetCoin() const override;
  void ConsumeCoin(int amount, const std::string& placement) override;
  void AddCoin(int amount, const std::string& placement) override;
  Subscription RegisterOnCoinChange(const Object& owner, Listener<int, int> listener) override;

  int GetCurrentLevel() const override;
  void IncreaseLevel() override;
  // Stores the level as given. The lower limit of 1 is applied on reading, in GetCurrentLevel.
  void SetLevel(int level) override { _level.SetValue(level); }
  Subscription RegisterOnLevelChanged(const Object& owner, Listener<int> listener) override;
  void OnUpdateStateFinalGame(bool isWin) override;
  Subscription RegisterOnFirstTryWin(const Object& owner, Action listener) override;

  void MarkLevelGenerated(const std::string& levelId) override;
  bool IsLevelGenerated(const std::string& levelId) const override;
  // Returns a copy, so changing the result does not change the save; MarkLevelGenerated edits such
  // a copy and writes it back.
  std::vector<std::string> GetGeneratedLevels() const override { return _generatedLevels.Value(); }
  Subscription RegisterOnLevelGenerated(const Object& owner,
                                        Listener<const std::string&> listener) override;
  void CheckFirstTimeInitGeneratedLevelForVersion3Dot3(
      const std::vector<std::string>& levelIds) override;

  bool IsRemoveAds() const override { return _removeAds.Value(); }
  // Asked by the ad SDK, about interstitials.
  bool CanLoad() const override { return !IsRemoveAds(); }
  void RemoveAds() override;
  Subscription RegisterRemoveAds(const Object& owner, Listener<bool> listener) override;

  bool Music() const override { return _music.Value(); }
  void SetMusic(bool on) override { _music.SetValue(on); }
  bool Sound() const override { return _sound.Value(); }
  void SetSound(bool on) override { _sound.SetValue(on); }
  bool Vibration() const override { return _vibration.Value(); }
  void SetVibration(bool on) override { _vibration.SetValue(on); }
  Subscription RegisterOnMusicChange(const Object& owner, Listener<bool> listener) override;
  Subscription RegisterOnSoundChange(const Object& owner, Listener<bool> listener) override;
  Subscription RegisterOnVibrationChange(const Object& owner, Listener<bool> listener) override;

  int LiveLeft() const override;
  // Sets the count rather than adding to it, so the result is MaxLife whatever was left before.
  void RefillLive() override { SetLive(ILiveService::MaxLife); }
  void IncreaseLive(int amount) override;
  // Applies no upper limit of its own; RefillLive and IncreaseLive both end here.
  void SetLive(int amount) override { _liveLeft.SetValue(amount); }
  Subscription RegisterOnLiveChange(const Object& owner, Listener<int> listener) override;
  // Only records the moment; lives are changed through the other methods.
  void SetTimeAutoRefillLive(DateTime time) override { _lastAutoRefillTime.SetValue(time); }
  DateTime LastAutoRefillTime() const override { return _lastAutoRefillTime.Value(); }
  // Strictly above zero, so the period is already over at the exact moment it ends.
  bool IsInfinityLive() const override { return InfinityLiveTimeLeft() > TimeSpan(); }
  void IncreaseInfinityLive(int seconds) override;
  TimeSpan InfinityLiveTimeLeft() const override;

 private:
  // The balance of a player with no saved coins.
  static constexpr int kStartCoins = 100;

  VPrefs<SavedCoins> _coin{"coin", kStartCoins};
  // The default matches the lowest level that GetCurrentLevel returns.
  PrefsInt _level{"level", 1};
  // False while the last attempt at the current level was a loss.
  PrefsBool _finalGameState{"final_game_state", true};
  // Holds each id once as long as additions go through MarkLevelGenerated, which skips known ids.
  PrefsStringArray _generatedLevels{"generated_levels"};
  // Only the presence of this key is tested, so storing false would also count as done.
  PrefsBool _firstTimeInitGeneratedLevel{"first_time_init_generated_level"};
  PrefsBool _removeAds{"remove_ads"};
  PrefsBool _sound{"sound", true};
  PrefsBool _music{"music", true};
  PrefsBool _vibration{"vibration", true};
  // A new player starts with full lives.
  VPrefs<SavedCount> _liveLeft{"live_system_left", ILiveService::MaxLife};
  // Both in the device's local time.
  PrefsDateTime _infinityTime{"live_system_infinity_time"};
  PrefsDateTime _lastAutoRefillTime{"live_system_last_auto_refill_time"};

  // Carries the amount asked for, then the balance after it.
  Signal<int, int> _onCoinChange;
  // Raised with the id after it has joined the saved list, and not for an id already there.
  Signal<const std::string&> _onLevelGenerated;
  // Raised before the win is written to _finalGameState, so it reports the result of comparing
  // with the earlier attempt.
  Signal<> _onFirstTryWin;
};

}  // namespace boltara
