#pragma once

#include <string>
#include <utility>
#include <vector>

#include "contracts/game_reward_data.h"
#include "engine/assets/named_assets_json.h"
#include "engine/canvas/sprite.h"
#include "engine/core/math.h"
#include "features/live_events/event_remote_holder.h"
#include "framework/config/game_config.h"

namespace boltara::MagicCauldron {

namespace MagicCauldronConstant {
// The name under which the event reports to analytics, and the placement of all it pays.
inline constexpr const char* MagicCauldronEventName = "magic_cauldron";
inline constexpr const char* RemoteKey = "magic_cauldron_config";
}  // namespace MagicCauldronConstant

// Monday to Thursday of every week, from the level after 30.
struct MagicCauldronRemoteConfig : EventRemoteConfig {
  MagicCauldronRemoteConfig()
      : EventRemoteConfig{false, 30, {{0, 3}, {7, 10}, {14, 17}, {21, 24}}} {}
};
BOOST_DESCRIBE_STRUCT(MagicCauldronRemoteConfig, (EventRemoteConfig), ())

class ScriptableMagicCauldron final : public ScriptableEvent<MagicCauldronRemoteConfig> {
 public:
  static constexpr const char* FILE_NAME = "scriptable_magic_cauldron";
};

enum class EMagicCauldronDifficulty { SuperEasy, Easy, Normal, Hard, SuperHard };
BOOST_DESCRIBE_ENUM(EMagicCauldronDifficulty, SuperEasy, Easy, Normal, Hard, SuperHard)

// One recipe of a run: its colour count is also its slot count.
struct MagicCauldronStageConfig {
  int color = 3;
  EMagicCauldronDifficulty difficulty = EMagicCauldronDifficulty::Normal;
};
BOOST_DESCRIBE_STRUCT(MagicCauldronStageConfig, (), (color, difficulty))

// The stages of one run, in order.
struct MagicCauldronStagePoolingConfig {
  std::vector<MagicCauldronStageConfig> stageConfigs;

  int MaxStage() const { return static_cast<int>(stageConfigs.size()); }
  const MagicCauldronStageConfig& GetStageConfig(int stageIdx) const {
    return stageConfigs.at(stageIdx);
  }
  bool IsHaveSuperEasy() const { return Has(EMagicCauldronDifficulty::SuperEasy); }
  bool IsHaveSuperHard() const { return Has(EMagicCauldronDifficulty::SuperHard); }

 private:
  bool Has(EMagicCauldronDifficulty difficulty) const;
};
BOOST_DESCRIBE_STRUCT(MagicCauldronStagePoolingConfig, (), (stageConfigs))

// The runs of one group of players. The rewards of a stage index are shared by all its pools.
struct MagicCauldronUserSegmentConfig {
  int userSegment = 0;
  std::vector<MagicCauldronStagePoolingConfig> stageConfigPool;
  std::vector<GameRewardData> rewards;
  // The chest after the last stage.
  std::vector<GameRewardData> completeRewards;
};
BOOST_DESCRIBE_STRUCT(MagicCauldronUserSegmentConfig, (),
                      (userSegment, stageConfigPool, rewards, completeRewards))

// The tries that a recipe of `color` colours should take: about `minCombination`, at most
// `maxCombination`.
struct MagicCauldronDifficulty {
  int color = 3;
  int minCombination = 0;
  int maxCombination = 0;
};
BOOST_DESCRIBE_STRUCT(MagicCauldronDifficulty, (), (color, minCombination, maxCombination))

struct MagicCauldronDifficultyConfig {
  EMagicCauldronDifficulty difficulty = EMagicCauldronDifficulty::Normal;
  std::vector<MagicCauldronDifficulty> difficultyList;
};
BOOST_DESCRIBE_STRUCT(MagicCauldronDifficultyConfig, (), (difficulty, difficultyList))

// The pot's skin and the home button's icon for a recipe of `color` colours.
struct MagicCauldronSpritesConfig {
  int color = 3;
  std::string potSkinName;
  Sprite homeIconSprite;
};
BOOST_DESCRIBE_STRUCT(MagicCauldronSpritesConfig, (), (color, potSkinName, homeIconSprite))

struct StageTries {
  int targetTry = 0;
  int maxTry = 0;

  bool operator==(const StageTries&) const = default;
};

class IMagicCauldronConfig {
 public:
  virtual ~IMagicCauldronConfig() = default;

  virtual int NormalLevelPoint() const = 0;
  virtual int HardLevelPoint() const = 0;
  virtual const Sprite& ChestSprite() const = 0;
  virtual const GameRewardData& EndReward() const = 0;
  virtual int MaxStage(int userSegment, int poolIdx) const = 0;
  // Never the last pool, unless the segment has no other.
  virtual int GetRandomPoolIdx(int userSegment, int lastPoolIdx) const = 0;
  // A pool of the first segment with a super-easy stage, where one other than the last has one.
  virtual int GetRandomPoolSuperEasyInitConfig(int lastPoolIdx) const = 0;
  virtual const MagicCauldronStageConfig& GetStageConfig(int userSegment, int poolIdx,
                                                         int stageIdx) const = 0;
  virtual const GameRewardData& GetStageReward(int userSegment, int stageIdx) const = 0;
  virtual std::vector<Rgba> GetColorUse(int count) const = 0;
  virtual std::vector<Sprite> GetSpriteUse(int count) const = 0;
  virtual const std::vector<GameRewardData>& GetChestReward(int userSegment) const = 0;
  virtual StageTries GetDifficulty(int color, EMagicCauldronDifficulty difficulty) const = 0;
  virtual std::string GetPotSkinName(int color) const = 0;
  virtual Sprite GetHomeIconSprite(int color) const = 0;
  // Whether the segment has that pool.
  virtual bool HasPool(int userSegment, int poolIdx) const = 0;
  // Whether the tables have an entry for that segment.
  virtual bool HasSegment(int userSegment) const = 0;
};

struct MagicCauldronConfig final : GameConfig, IMagicCauldronConfig {
  static constexpr const char* CONFIG_NAME = "MagicCauldronConfig";

  int NormalLevelPoint() const override { return normalLevelPoint; }
  int HardLevelPoint() const override { return hardLevelPoint; }
  const Sprite& ChestSprite() const override { return chestSprite; }
  const GameRewardData& EndReward() const override { return endReward; }
  int MaxStage(int userSegment, int poolIdx) const override;
  int GetRandomPoolIdx(int userSegment, int lastPoolIdx) const override;
  int GetRandomPoolSuperEasyInitConfig(int lastPoolIdx) const override;
  const MagicCauldronStageConfig& GetStageConfig(int userSegment, int poolIdx,
                                                 int stageIdx) const override;
  const GameRewardData& GetStageReward(int userSegment, int stageIdx) const override;
  std::vector<Rgba> GetColorUse(int count) const override;
  std::vector<Sprite> GetSpriteUse(int count) const override;
  const std::vector<GameRewardData>& GetChestReward(int userSegment) const override;
  StageTries GetDifficulty(int color, EMagicCauldronDifficulty difficulty) const override;
  std::string GetPotSkinName(int color) const override;
  Sprite GetHomeIconSprite(int color) const override;
  bool HasPool(int userSegment, int poolIdx) const override;
  bool HasSegment(int userSegment) const override;
  // Throws an AssetError that names the file when the tables cannot carry a run: every look-up
  // above relies on what it checks.
  void CheckUsable() const;

  // The entry of the segment, or the first one for a segment that has none (the first run's -1).
  const MagicCauldronUserSegmentConfig& GetUserSegmentConfig(int userSegment) const;

  int normalLevelPoint = 2;
  int hardLevelPoint = 4;
  std::vector<MagicCauldronUserSegmentConfig> userSegmentConfigs;
  std::vector<MagicCauldronDifficultyConfig> difficultyConfigs;
  std::vector<MagicCauldronSpritesConfig> spritesConfig;
  std::vector<Rgba> colors;
  std::vector<Sprite> jams;
  Sprite chestSprite;
  GameRewardData endReward;

 protected:
  void OnLoaded() override { CheckUsable(); }

 private:
  const MagicCauldronSpritesConfig* SpritesOf(int color) const;
};
BOOST_DESCRIBE_STRUCT(MagicCauldronConfig, (),
                      (normalLevelPoint, hardLevelPoint, userSegmentConfigs, difficultyConfigs,
                       spritesConfig, colors, jams, chestSprite, endReward))

}  // namespace boltara::MagicCauldron
