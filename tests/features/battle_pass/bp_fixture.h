/*
 * Sets up a battle pass whose clock, player level, reward tracks, remote settings and analytics
 * are all controlled by the test. The constructor registers these fakes as services, and Start
 * then builds the pass on top of them, so a test changes the fakes before Start if the pass should
 * begin differently. Win, Lose and PassTime drive it as play would, and liveOps collects what it
 * reports.
 */
#pragma once

#include <string>
#include <vector>

#include "contracts/game_events.h"
#include "contracts/tracking.h"
#include "engine/scene/scenes.h"
#include "features/battle_pass/bp_collector.h"
#include "features/battle_pass/bp_manager.h"
#include "features/live_events/fake_services.h"
#include "framework/helpers/time_helpers.h"
#include "support/engine_test.h"

namespace boltara::BattlePass {

inline GameRewardData Coins(int amount) { return GameRewardFactory::CreateCoinRewardData(amount); }

// Two keys a step on the ordinary track and one on the themed one, 50 steps above step 0. Steps up
// to 30 pay 10 coins free and 20 premium; step 0's premium is an avatar and a frame.
struct Tracks final : Object, IBattlePassConfig {
  static constexpr int kTop = 50;
  static constexpr int kAvatar = 11, kFrame = 7;

  Tracks() {
    for (int level = 0; level <= kTop; ++level) {
      BPMileStone step{level, level == 0 ? 0 : 2};
      if (level <= BattlePassManager::kLevelMlsMax) {
        step.freeReward = {Coins(10)};
        step.premiumReward = {Coins(20)};
      }
      // The ordinary step is stored before its score changes for the themed one. Both share the
      // rewards set so far, but step 0 is altered below in lives alone, so the themed step 0 keeps
      // its 20 premium coins.
      lives.push_back(step);
      step.score = level == 0 ? 0 : 1;
      themed.push_back(step);
    }
    lives[0].premiumReward = {{ERewardType::AVATAR, kAvatar, 0}, {ERewardType::FRAME, kFrame, 0}};
    lives[0].idChestPremium = 1;
  }

  const std::vector<BPMileStone>& GetMileStonesScriptLive() const override { return lives; }
  const std::vector<BPMileStone>& GetMileStonesScriptEvent() const override { return themed; }
  const std::string& DovezPack() const override { return sku; }
  const std::string& DovezPack2() const override { return sku; }
  const std::string& DovezPack3() const override { return sku; }

  std::vector<BPMileStone> lives, themed;
  // A member because the getters return references; the three packs share it.
  std::string sku = "battle_pass_1";
};

// What the pass told analytics, as "action milestone points".
struct LiveOps final : Object, ILiveOpsEventTracking {
  void TrackEventOpenPopup(const std::string&) override {}
  void TrackEventClaimReward(const std::string& name, const std::string& milestone) override {
    Note(name, "claim " + milestone);
  }
  void TrackEventEligibleForReward(const std::string& name, const std::string& milestone) override {
    Note(name, "reward " + milestone);
  }
  void TrackEventEligibleJoinEvent(const std::string& name) override { Note(name, "join"); }
  void TrackEventEligibleForBonusBank(const std::string& name, const std::string& milestone,
                                      const std::string& points) override {
    Note(name, "bank " + milestone + " " + points);
  }
  void TrackEventEnd(const std::string&, int) override {}
  void TrackMagicCauldronSelectPool(int, int) override {}

  void Note(const std::string& name, std::string what) {
    // Only reports under the pass's own name are kept, so a test can compare the whole list.
    if (name == BattlePassConst::BattlePassEventName) events.push_back(std::move(what));
  }

  std::vector<std::string> events;
};

// The pass on a hand-ticked clock, the player at level 25, on 2025-06-10 at 10:00 UTC.
class BattlePassFixture : public EngineTest {
 protected:
  static constexpr int kJuneEnd = 1751155140;

  BattlePassFixture() {
    // The clock is set first, so that the pass starts inside June's season.
    SetNow({2025, 6, 10, 10, 0, 0, DateTimeKind::Utc});
    remote.prefKey = ScriptableBP::FILE_NAME;
    BPRemoteConfig on;
    on.IsEnable = true;
    on.battlePassType = "Summer";
    // July is the themed month, so a pass started in June runs on the ordinary track.
    on.months = 7;
    remote.SetValue(on);
    levels.level = 25;
    Services::Set<IUpdateListenerService>(ticks);
    Services::Set<ILevelPersistentDataService>(levels);
    Services::Set<IBattlePassConfig>(tracks);
    Services::Set<ScriptableBP>(remote);
    Services::Set<ILiveOpsEventTracking>(liveOps);
  }

  void SetNow(DateTime utc) {
    // Moves the wall clock by the difference, backwards too. Nothing is ticked here, so a running
    // season does not notice yet.
    clock.JumpWallClock((utc - DateTimeExtension::Now()).TotalSeconds());
  }

  BattlePassManager& Start() {
    // The collector is registered as a service before the manager is added beside it.
    Node& node = Instantiate(Scenes::KeepAlive(), "BattlePass", [](Node& pass) {
      Services::Set<IBattlePassCollector>(pass.Add<BattlePassCollector>());
      pass.Add<BattlePassManager>();
    });
    Step();
    return *node.Get<BattlePassManager>();
  }
  // Only the pass is replaced; the fakes stay as they are, as after closing the game. The old
  // reference must not be used afterwards.
  BattlePassManager& Restart(BattlePassManager& pass) {
    pass.GetNode().Destroy();
    Step();
    return Start();
  }
  // A normal or a hard level, won.
  void Win(bool hard = false) {
    // The prepare event tells whether the level is hard, and the raised level is what counts as
    // the win. Lose sends the first without the second.
    EventBus<LevelPrepareEvent>::Raise({levels.level, hard});
    levels.IncreaseLevel();
  }
  void Lose(bool hard = false) { EventBus<LevelPrepareEvent>::Raise({levels.level, hard}); }
  // A month ends on the 28th at 23:59 UTC; the countdown looks at once after time away.
  void PassTime(double seconds) {
    clock.JumpWallClock(seconds);
    ticks.Resume(static_cast<float>(seconds));
    ticks.Tick();
  }

  testing_events::Ticks ticks;
  testing_events::Levels levels;
  Tracks tracks;
  ScriptableBP remote;
  LiveOps liveOps;
};

}  // namespace boltara::BattlePass
