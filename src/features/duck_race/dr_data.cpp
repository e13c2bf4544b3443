/*
 * Keeps the saved record of a duck race run and plays the rivals against the clock. StartRaceStage
 * draws each rival's whole sequence of won and lost levels in advance, with the time at which each
 * ends; UpdateProgressBots later takes off the entries that are due and turns them into scores.
 * The player's score moves through AddScore and ResetScore instead. Whichever side reaches the
 * target first sets isPWin or isBWin, and the other flag then stays false until the next race. The
 * caches hold score changes not yet shown.
 */
#include "features/duck_race/dr_data.h"

#include <algorithm>
#include <utility>

#include "engine/core/rng.h"
#include "engine/core/saturate.h"
#include "features/duck_race/name_generator.h"
#include "framework/helpers/time_helpers.h"

namespace boltara::DuckRace {
namespace {

constexpr int kPercent = 100;

int At(const std::vector<int>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}

}  // namespace

DRDataHandle::DRDataHandle()
    : GameEventBase(kName, {{0, 3}, {7, 10}, {14, 17}, {21, 24}}),
      _scoreButtonCache(kName, DisplayCache::kButton),
      _scorePopupCache(kName, DisplayCache::kPopup),
      _scoreBotPopupCache(std::string(kName) + "_ScoreBotPopupCache") {}

// The run opens at stage 1 with no rivals; StartRaceStage brings them. isFirstJoin and isTutorial
// are left as they are, because they span runs.
void DRDataHandle::ActiveEvent(DateTime end) {
  DRData& data = RuntimeValue();
  data.bots.reset();
  data.score = 0;
  data.raceStage = 1;
  data.isStartEvent = true;
  data.isWorked = true;
  data.isBWin = false;
  data.isPWin = false;
  data.sTimeStage = 0;
  data.isGetStartBonus = true;
  data.isStageConfirmed = false;
  _scoreButtonCache.Claim();
  _scorePopupCache.Claim();
  GameEventBase::ActiveEvent(end);
}

void DRDataHandle::EndEvent() {
  // A run in which no race was started leaves the player a first joiner.
  if (HasBots()) RuntimeValue().isFirstJoin = false;
  GameEventBase::EndEvent();
}

const std::vector<DRBotData>& DRDataHandle::Bots() const {
  static const std::vector<DRBotData> kNone;
  return Data().bots ? *Data().bots : kNone;
}

// The reference points at a shared buffer that the next call overwrites, so copy it to keep or
// change it. Padding covers a stored list that is shorter than the list of rivals.
const std::vector<int>& DRDataHandle::ScoreBotCache() const {
  _paddedBotCache = _scoreBotPopupCache.Value();
  _paddedBotCache.resize(std::max(_paddedBotCache.size(), Bots().size()), 0);
  return _paddedBotCache;
}

// The score before the unshown change: a rival at 4 with a change of 1 gives 3.
int DRDataHandle::GetScoreBot(int index) const {
  if (index < 0 || index >= static_cast<int>(Bots().size())) return 0;
  return SaturatedDifference(Bots()[index].score, At(ScoreBotCache(), index));
}

bool DRDataHandle::HasScoreBotCache() const {
  return std::ranges::any_of(ScoreBotCache(), [](int change) { return change != 0; });
}

// Returns -1 when the player leads. A tie at 3 stays with the player, but goes to the rival once
// isBWin is set.
int DRDataHandle::GetUserTop() const {
  int leader = -1, best = Data().score;
  for (int i = 0; i < static_cast<int>(Bots().size()); ++i) {
    const int score = Bots()[i].score;
    if (score > best || (score == best && Data().isBWin)) {
      leader = i;
      best = score;
    }
  }
  return leader;
}

std::vector<RankPlayer> DRDataHandle::GetRanksPlayer() const {
  std::vector<RankPlayer> ranks{{-1, Data().score}};
  for (int i = 0; i < static_cast<int>(Bots().size()); ++i) ranks.push_back({i, Bots()[i].score});
  // The player starts at the front and so wins ties; after a rival's win the swap puts the player
  // last. With the player on 5 and rivals on 5 and 2, the order becomes rival 0, player, rival 1.
  if (Data().isBWin) std::swap(ranks.front(), ranks.back());
  // Highest first; equal scores keep their order in the list.
  std::vector<std::pair<RankPlayer, size_t>> placed;
  // The sort alone may reorder equal elements, so each entry carries its position.
  for (size_t i = 0; i < ranks.size(); ++i) placed.emplace_back(ranks[i], i);
  std::ranges::sort(placed, [](const auto& a, const auto& b) {
    return a.first.score != b.first.score ? a.first.score > b.first.score : a.second < b.second;
  });
  for (size_t i = 0; i < ranks.size(); ++i) ranks[i] = placed[i].first;
  return ranks;
}

void DRDataHandle::StartRaceStage(int stage, int numBots, int require, const DRBotConfig& config,
                                  const std::vector<int>& avatars, const std::vector<int>& frames,
                                  const std::vector<int>& badges) {
  DRData& data = RuntimeValue();
  data.score = 0;
  data.raceStage = stage;
  data.isBWin = false;
  data.isPWin = false;
  data.isStageConfirmed = false;
  // Must be set before CreateBots, which times the rivals' levels from it.
  data.sTimeStage = GameHelper::UnixNow();
  _scoreButtonCache.Claim();
  _scorePopupCache.Claim();
  data.bots = CreateBots(numBots, require, config, avatars, frames, badges);
  SetBotCache(std::vector<int>(numBots, 0));
  Save();
}

std::vector<DRBotData> DRDataHandle::CreateBots(int count, int require, const DRBotConfig& config,
                                                const std::vector<int>& avatars,
                                                const std::vector<int>& frames,
                                                const std::vector<int>& badges) const {
  const std::vector<std::string> names = NameGenerator::GenerateRandomName(count);
  std::vector<DRBotData> bots;
  for (int i = 0; i < count; ++i) {
    bots.push_back({.name = names[i],
                    .idAvatar = At(avatars, i),
                    .idFrame = At(frames, i),
                    .idBadge = At(badges, i),
                    .botJourneys = SimulateBotJourneyPerLevel(require, config, i)});
  }
  // Win rate and handicap follow the creation index, so until this shuffle the rival without a
  // handicap is first in the list.
  Rng& rng = SharedRng();
  for (int k = count - 1; k >= 1; --k) std::swap(bots[k], bots[rng.Range(0, k + 1)]);
  return bots;
}

// Ends with `require` won levels in a row, at the time the rival reaches the target.
std::vector<DRBotJourney> DRDataHandle::SimulateBotJourneyPerLevel(int require,
                                                                   const DRBotConfig& config,
                                                                   int index) const {
  Rng& rng = SharedRng();
  const int offset = index == 0 ? 0 : rng.Range(kOffsetLow, kOffsetHigh);
  // A rate of nothing would never finish, so every rival wins now and then.
  const int rate = std::max(At(config.winRate, index), 1);
  const int winLow = At(config.timeWin, 0);
  // Keeps the range from being empty: {60} alone gives 60 to 61, so a win takes 60 seconds before
  // the offset.
  const int winHigh = std::max(At(config.timeWin, 1), winLow + 1);
  std::vector<DRBotJourney> journeys;
  std::int64_t t = Data().sTimeStage;
  // Rival 0, starting at 1000 and needing 2 wins, might win in 70, lose in 60, then win in 80 and
  // 90: its entries end at 1070, 1130, 1210 and 1300.
  for (int streak = 0; streak < require;) {
    const bool isWin = rng.Range(0, kPercent) < rate;
    t = SaturatedLongSum(
        t, isWin ? std::int64_t{rng.Range(winLow, winHigh)} + offset : config.timeLose);
    journeys.push_back({isWin, t});
    streak = isWin ? streak + 1 : 0;
  }
  return journeys;
}

void DRDataHandle::UpdateProgressBots(int target, const std::function<void()>& onUpdate) {
  DRData& data = RuntimeValue();
  if (!data.bots || IsEndStage()) return;
  const std::int64_t now = GameHelper::UnixNow();
  std::vector<int> cache = ScoreBotCache();
  bool applied = false;
  for (size_t i = 0; i < data.bots->size(); ++i) {
    DRBotData& bot = (*data.bots)[i];
    auto& steps = bot.botJourneys;
    // Many levels can fall due at once after an absence. They are applied in order, since a loss
    // wipes out the wins before it.
    while (!steps.empty() && steps.front().time <= now) {
      if (steps.front().isWin) {
        cache[i] = SaturatedSum(cache[i], 1);
        bot.score = SaturatedSum(bot.score, 1);
        if (bot.score == target) data.isBWin = true;
      } else {
        // A loss at 3 stores -3, so GetScoreBot still gives 3; a win after it makes the change -2
        // and the score 1, which is 3 again.
        cache[i] = SaturatedDifference(0, bot.score);
        bot.score = 0;
      }
      steps.erase(steps.begin());
      applied = true;
    }
  }
  if (!applied) return;
  // Stored before onUpdate, so that listeners read changes that match the scores.
  SetBotCache(std::move(cache));
  if (onUpdate) onUpdate();
  Save();
}

void DRDataHandle::AddScore(int points, int require) {
  DRData& data = RuntimeValue();
  data.score = SaturatedSum(data.score, points);
  _scoreButtonCache.Add(points);
  _scorePopupCache.Add(points);
  // A player who reaches the target after a rival has won keeps the points but does not get the
  // win.
  if (data.score >= require && !IsEndStage()) data.isPWin = true;
  Save();
}

void DRDataHandle::ResetScore() {
  DRData& data = RuntimeValue();
  // A loss at 3 leaves -3 here, so ScoreClaim still gives 3. A second loss, at 0, keeps that
  // unshown change.
  if (data.score > 0) _scorePopupCache.Set(-data.score);
  data.score = 0;
  _scoreButtonCache.Claim();
  Save();
}

void DRDataHandle::OnPassStartEvent() {
  RuntimeValue().isStartEvent = false;
  Save();
}

void DRDataHandle::OnReceiveStartBonus() {
  RuntimeValue().isGetStartBonus = false;
  Save();
}

void DRDataHandle::OnPassTutorial() {
  RuntimeValue().isTutorial = false;
  Save();
}

void DRDataHandle::OnConfirmStage() {
  RuntimeValue().isStageConfirmed = true;
  Save();
}

void DRDataHandle::SetFirtJoin(bool value) {
  RuntimeValue().isFirstJoin = value;
  Save();
}

void DRDataHandle::ClaimScoreBotPopupCache() { SetBotCache(std::vector<int>(Bots().size(), 0)); }

void DRDataHandle::SetBotCache(std::vector<int> cache) { _scoreBotPopupCache.SetValue(cache); }

}  // namespace boltara::DuckRace
