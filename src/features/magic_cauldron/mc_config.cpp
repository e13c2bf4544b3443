/*
 * Answers look-ups of stages, rewards, colours and art from the loaded tables, and draws the pool
 * for a run. CheckUsable runs once loading is done and throws on tables that cannot carry a run,
 * so the look-ups index without checks of their own or lean on `at`. Those that take a segment go
 * through GetUserSegmentConfig, which puts the first entry in place of an unknown segment;
 * HasSegment alone asks without that substitute. The two pool draws list candidate indices, narrow
 * them by difficulty and leave the pick to Draw.
 */
#include "features/magic_cauldron/mc_config.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "features/magic_cauldron/mc_data.h"
#include "framework/helpers/random_helpers.h"

namespace boltara::MagicCauldron {
namespace {

using Pools = std::vector<MagicCauldronStagePoolingConfig>;

// A lastPoolIdx outside the list, such as -1, excludes nothing. With three pools, 1 gives {0, 2}
// and -1 gives {0, 1, 2}.
std::vector<int> AllBut(const Pools& pools, int lastPoolIdx) {
  std::vector<int> indices;
  for (int i = 0; i < static_cast<int>(pools.size()); ++i) {
    if (i != lastPoolIdx) indices.push_back(i);
  }
  return indices;
}

// One of the candidates, each as likely. With none left, the exclusions that follow the last pool
// are dropped before the last pool itself comes back, so that only a segment of one pool repeats.
int Draw(const Pools& pools, std::vector<int> candidates, int lastPoolIdx) {
  if (candidates.empty()) candidates = AllBut(pools, lastPoolIdx);
  // Still empty when the segment's one pool was also the last: pool 0 is then returned again. The
  // max turns a negative index into 0.
  if (candidates.empty()) return std::max(lastPoolIdx, 0);
  // The helper returns positions within `candidates`, which have to be mapped back to pool
  // indices.
  return candidates[ListExtension::GetRandomElementsIndex(candidates, 1).front()];
}

template <class Keep>
void KeepOnly(const Pools& pools, std::vector<int>& candidates, Keep keep) {
  // The candidates are indices into `pools`, so the test is made on the pool behind each one.
  std::erase_if(candidates, [&](int i) { return !keep(pools[i]); });
}

// The most colours a stage may have: the puzzle has a bottle, a shelf place and a slot for each.
constexpr int kMostColours = MagicCauldronDataHandler::kMaxColors;

[[noreturn]] void Unusable(const std::string& problem) {
  throw AssetError(std::string("config/") + MagicCauldronConfig::CONFIG_NAME + ".json", problem);
}

// The messages give the segment by its own number and the pool by its index from 0, as the
// look-ups take them.
void CheckSegment(const MagicCauldronUserSegmentConfig& segment, int coloursKnown) {
  const int number = segment.userSegment;
  if (segment.stageConfigPool.empty())
    Unusable(fmt::format("userSegmentConfigs: segment {} has no stageConfigPool", number));
  for (std::size_t pool = 0; pool < segment.stageConfigPool.size(); ++pool) {
    const auto& stages = segment.stageConfigPool[pool].stageConfigs;
    if (stages.empty())
      Unusable(fmt::format("segment {}, pool {}: stageConfigs is empty", number, pool));
    // Stage i of every pool pays rewards[i], so the longest pool sets how many rewards are needed.
    // Surplus rewards do no harm.
    if (stages.size() > segment.rewards.size()) {
      Unusable(fmt::format("segment {}, pool {}: {} stages, but rewards has {}", number, pool,
                           stages.size(), segment.rewards.size()));
    }
    for (const MagicCauldronStageConfig& stage : stages) {
      // Both limits count: with 4 colours in the table a stage of 5 is refused even where
      // kMostColours would allow it.
      if (stage.color < 1 || stage.color > std::min(kMostColours, coloursKnown)) {
        Unusable(
            fmt::format("segment {}, pool {}: a stage of {} colours, where 1 to {} can be shown",
                        number, pool, stage.color, std::min(kMostColours, coloursKnown)));
      }
    }
  }
}

}  // namespace

// The empty list has to be refused first, because the fallback to the first segment needs an entry
// to return.
void MagicCauldronConfig::CheckUsable() const {
  if (userSegmentConfigs.empty()) Unusable("userSegmentConfigs is empty");
  for (const MagicCauldronUserSegmentConfig& segment : userSegmentConfigs)
    CheckSegment(segment, static_cast<int>(colors.size()));
}

bool MagicCauldronStagePoolingConfig::Has(EMagicCauldronDifficulty difficulty) const {
  return std::ranges::any_of(stageConfigs, [difficulty](const MagicCauldronStageConfig& stage) {
    return stage.difficulty == difficulty;
  });
}

const MagicCauldronUserSegmentConfig& MagicCauldronConfig::GetUserSegmentConfig(
    int userSegment) const {
  // The first entry wins if a segment number appears twice.
  const auto found = std::ranges::find(userSegmentConfigs, userSegment,
                                       &MagicCauldronUserSegmentConfig::userSegment);
  return found != userSegmentConfigs.end() ? *found : userSegmentConfigs.at(0);
}

bool MagicCauldronConfig::HasSegment(int userSegment) const {
  return std::ranges::find(userSegmentConfigs, userSegment,
                           &MagicCauldronUserSegmentConfig::userSegment) !=
         userSegmentConfigs.end();
}

// An unknown segment is answered with the pools of the first entry, in line with what MaxStage and
// GetStageConfig would then read.
bool MagicCauldronConfig::HasPool(int userSegment, int poolIdx) const {
  return poolIdx >= 0 &&
         poolIdx < static_cast<int>(GetUserSegmentConfig(userSegment).stageConfigPool.size());
}

// `at` throws std::out_of_range for a pool that the segment lacks; HasPool can be asked
// beforehand.
int MagicCauldronConfig::MaxStage(int userSegment, int poolIdx) const {
  return GetUserSegmentConfig(userSegment).stageConfigPool.at(poolIdx).MaxStage();
}

int MagicCauldronConfig::GetRandomPoolIdx(int userSegment, int lastPoolIdx) const {
  const Pools& pools = GetUserSegmentConfig(userSegment).stageConfigPool;
  std::vector<int> candidates = AllBut(pools, lastPoolIdx);
  // An index from outside this list, such as -1 or one saved under a longer list, must not be used
  // to read `pools`; no difficulty is then excluded.
  if (lastPoolIdx >= 0 && lastPoolIdx < static_cast<int>(pools.size())) {
    const MagicCauldronStagePoolingConfig& last = pools[lastPoolIdx];
    // Two runs in a row should not both hold a super-easy stage. If pools 0 and 1 have one, pool 2
    // has none and 0 was last, {1, 2} shrinks to {2}. If pool 2 had one too, nothing would be left
    // and Draw would go back to {1, 2}.
    if (last.IsHaveSuperEasy())
      KeepOnly(pools, candidates, [](const auto& pool) { return !pool.IsHaveSuperEasy(); });
    if (last.IsHaveSuperHard())
      KeepOnly(pools, candidates, [](const auto& pool) { return !pool.IsHaveSuperHard(); });
  }
  return Draw(pools, std::move(candidates), lastPoolIdx);
}

int MagicCauldronConfig::GetRandomPoolSuperEasyInitConfig(int lastPoolIdx) const {
  const Pools& pools = GetUserSegmentConfig(0).stageConfigPool;
  std::vector<int> candidates = AllBut(pools, lastPoolIdx);
  // With a negative index, no filter applies and every pool of the segment stays in the draw.
  if (lastPoolIdx >= 0)
    KeepOnly(pools, candidates, [](const auto& pool) { return pool.IsHaveSuperEasy(); });
  return Draw(pools, std::move(candidates), lastPoolIdx);
}

const MagicCauldronStageConfig& MagicCauldronConfig::GetStageConfig(int userSegment, int poolIdx,
                                                                    int stageIdx) const {
  return GetUserSegmentConfig(userSegment).stageConfigPool.at(poolIdx).GetStageConfig(stageIdx);
}

const GameRewardData& MagicCauldronConfig::GetStageReward(int userSegment, int stageIdx) const {
  return GetUserSegmentConfig(userSegment).rewards.at(stageIdx);
}

std::vector<Rgba> MagicCauldronConfig::GetColorUse(int count) const {
  // Keeps the end iterator inside the table: of 5 colours, a count of 9 gives all 5 and a negative
  // count gives none.
  const int kept = std::clamp(count, 0, static_cast<int>(colors.size()));
  return {colors.begin(), colors.begin() + kept};
}

std::vector<Sprite> MagicCauldronConfig::GetSpriteUse(int count) const {
  const int kept = std::clamp(count, 0, static_cast<int>(jams.size()));
  return {jams.begin(), jams.begin() + kept};
}

const std::vector<GameRewardData>& MagicCauldronConfig::GetChestReward(int userSegment) const {
  return GetUserSegmentConfig(userSegment).completeRewards;
}

StageTries MagicCauldronConfig::GetDifficulty(int color,
                                              EMagicCauldronDifficulty difficulty) const {
  const auto config =
      std::ranges::find(difficultyConfigs, difficulty, &MagicCauldronDifficultyConfig::difficulty);
  if (config != difficultyConfigs.end()) {
    const auto& list = config->difficultyList;
    const auto entry = std::ranges::find(list, color, &MagicCauldronDifficulty::color);
    if (entry != list.end()) return {entry->minCombination, entry->maxCombination};
  }
  // Without an entry for this difficulty and colour count the target is 0 tries and the limit is
  // the colour count, so 4 colours give {0, 4}.
  return {0, color};
}

// The pointer leads into spritesConfig and lasts only as long as that vector is left unchanged.
// Null means that no entry has this colour count, which CheckUsable does not rule out.
const MagicCauldronSpritesConfig* MagicCauldronConfig::SpritesOf(int color) const {
  const auto found = std::ranges::find(spritesConfig, color, &MagicCauldronSpritesConfig::color);
  return found != spritesConfig.end() ? &*found : nullptr;
}

std::string MagicCauldronConfig::GetPotSkinName(int color) const {
  const MagicCauldronSpritesConfig* sprites = SpritesOf(color);
  return sprites ? sprites->potSkinName : std::string();
}

Sprite MagicCauldronConfig::GetHomeIconSprite(int color) const {
  const MagicCauldronSpritesConfig* sprites = SpritesOf(color);
  return sprites ? sprites->homeIconSprite : Sprite();
}

}  // namespace boltara::MagicCauldron
