/*
 * Supplies the event's tests with a small set of tables and with fakes that record what they are
 * asked to do. Tables builds its pools through Pool and returns a fresh configuration, which a
 * test may edit freely. The fakes keep rewards, tracking lines and screen names in the order of
 * the calls, in public fields that tests compare or clear. Rewards also models debts: Owe stores a
 * list under an id and ClaimReward pays it out.
 */
#pragma once

#include <string>
#include <vector>

#include "contracts/game_rewards.h"
#include "contracts/tracking.h"
#include "features/magic_cauldron/mc_config.h"
#include "features/magic_cauldron/mc_screens.h"

namespace boltara::MagicCauldron::fakes {

// Makes one stage per difficulty, in the order given, all with the same number of colours.
inline MagicCauldronStagePoolingConfig Pool(std::vector<EMagicCauldronDifficulty> stages,
                                            int colours = 3) {
  MagicCauldronStagePoolingConfig pool;
  for (EMagicCauldronDifficulty difficulty : stages)
    pool.stageConfigs.push_back({colours, difficulty});
  return pool;
}

// Two segments: the first with pools 0 and 1 of a super-easy stage, 2 of a super-hard one and 3 of
// neither; the second with two plain pools.
inline MagicCauldronConfig Tables() {
  using enum EMagicCauldronDifficulty;
  MagicCauldronConfig config;
  // Both segments share these three rewards. The first segment's pools have two stages and leave
  // the third reward over, while the second segment's use all three.
  const std::vector<GameRewardData> rewards{
      {ERewardType::COIN, 10}, {ERewardType::COIN, 20}, {ERewardType::COIN, 30}};
  config.userSegmentConfigs = {
      {0,
       {Pool({SuperEasy, Easy}), Pool({SuperEasy, Normal}), Pool({Easy, SuperHard}),
        Pool({Easy, Normal})},
       rewards,
       {{ERewardType::COIN, 100}}},
      {1,
       {Pool({Easy, Normal, Hard}), Pool({Normal, Normal, Hard})},
       rewards,
       {{ERewardType::COIN, 200}}},
  };
  // All difficulties get the same two rows of colours, target and maximum: 3 colours with 1 and 3,
  // and 4 colours with 2 and 4. Other colour counts have no row, which the lookup test relies on.
  for (EMagicCauldronDifficulty difficulty : {SuperEasy, Easy, Normal, Hard, SuperHard})
    config.difficultyConfigs.push_back({difficulty, {{3, 1, 3}, {4, 2, 4}}});
  config.colors = {Rgba::Hex(0xff0000), Rgba::Hex(0x0000ff), Rgba::Hex(0xffaa00),
                   Rgba::Hex(0x00ff00)};
  config.endReward = {ERewardType::COIN, 50};
  return config;
}

// Grants at once, and keeps what is owed until it is claimed.
struct Rewards final : Object, IGameRewardService {
  void ClaimRewardFlyUp(GameRewardData reward, Vec2, std::string) override {
    granted.push_back(reward);
  }
  Task<> ClaimRewardFlyUp(std::vector<GameRewardData> list, Vec2, std::string) override {
    granted.insert(granted.end(), list.begin(), list.end());
    co_return;
  }
  // Unlike the fly-up calls, this one also keeps the starting point, so a test can check where the
  // reward flew from.
  void CollectRewardData(GameRewardData data, Vec2 from, std::string) override {
    granted.push_back(data);
    flownFrom.push_back(from);
  }
  OwedId Owe(std::string, std::vector<GameRewardData> list, std::string) override {
    owed.push_back(std::move(list));
    // The id is the position plus one: the first debt gets 1, and 0 stays unused.
    return static_cast<OwedId>(owed.size());
  }
  void ClaimReward(OwedId id) override {
    // An id of 0 wraps round to the largest size_t here, so the range check below turns it away
    // together with ids too high.
    const size_t index = static_cast<size_t>(id) - 1;
    if (index >= owed.size()) return;
    granted.insert(granted.end(), owed[index].begin(), owed[index].end());
    // The list is emptied but keeps its place. Later ids stay valid, a second claim grants
    // nothing, and the size of owed still tells how many debts were made.
    owed[index].clear();
  }
  Task<> ClaimRewardFlyUp(OwedId id, Vec2) override {
    ClaimReward(id);
    co_return;
  }

  std::vector<GameRewardData> granted;
  std::vector<Vec2> flownFrom;
  std::vector<std::vector<GameRewardData>> owed;
};

struct Spend final : Object, ITotalIAPProvider {
  float TotalIAP() const override { return total; }
  float total = 0;
};

// Writes one short text line per event, such as "claim 1" or "end 7". The two eligibility calls
// with empty bodies leave no line, so they do not affect tests that count lines.
struct Tracking final : Object, ILiveOpsEventTracking {
  void TrackEventOpenPopup(const std::string& name) override { lines.push_back("open " + name); }
  void TrackEventClaimReward(const std::string&, const std::string& milestone) override {
    lines.push_back("claim " + milestone);
  }
  void TrackEventEligibleForReward(const std::string&, const std::string&) override {}
  void TrackEventEligibleJoinEvent(const std::string&) override { lines.push_back("join"); }
  void TrackEventEligibleForBonusBank(const std::string&, const std::string&,
                                      const std::string&) override {}
  void TrackEventEnd(const std::string&, int remains) override {
    lines.push_back("end " + std::to_string(remains));
  }
  void TrackMagicCauldronSelectPool(int segment, int pool) override {
    lines.push_back("pool " + std::to_string(segment) + " " + std::to_string(pool));
  }

  std::vector<std::string> lines;
};

// Opens nothing and notes just the name of the screen. The data of the latest end popup is kept as
// well, since it carries the leftover jam and the id of the debt.
struct Screens final : Object, IMagicCauldronScreens {
  void ShowPuzzle() override { shown.push_back("puzzle"); }
  void ShowStart() override { shown.push_back("start"); }
  void ShowEnd(MagicCauldronEndData data) override {
    shown.push_back("end");
    end = data;
  }
  void ShowInfo() override { shown.push_back("info"); }
  void ShowStages() override { shown.push_back("stages"); }

  std::vector<std::string> shown;
  MagicCauldronEndData end;
};

}  // namespace boltara::MagicCauldron::fakes
