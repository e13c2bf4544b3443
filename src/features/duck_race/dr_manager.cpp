/*
 * Runs the duck race around its saved record: turns level wins and losses into points, starts
 * races and tells listeners. The record changes through _Data first and the signals follow, so
 * listeners read the new state. OnTick has the rivals catch up with the clock from time to time. A
 * race goes from StartRaceStage through won levels to a win on either side and then to
 * OnConfirmStage, after which NextStage tells which race comes next.
 */
#include "features/duck_race/dr_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/helpers/time_helpers.h"

namespace boltara::DuckRace {
namespace {

// A race's rival looks, first that of the rival who keeps no handicap.
std::vector<int> Looks(std::vector<int> first, std::vector<int> rest) {
  std::vector<int> looks;
  // An empty first list gives look 0, so that the rest still begin at index 1.
  looks.push_back(first.empty() ? 0 : first.front());
  looks.insert(looks.end(), rest.begin(), rest.end());
  return looks;
}

}  // namespace

void DRManager::Init(IUpdateListenerService& updates, ILevelPersistentDataService& levels,
                     IDRConfig& config, ScriptableDR& remote, IProfileBots* bots,
                     IProfileService* profile, IDuckRaceRewardScript* script) {
  _UpdateService = &updates;
  _LvService = &levels;
  _Config = &config;
  _ScriptableDR = &remote;
  _ProfileBots = bots;
  _Profile = profile;
  _RewardScript = script;
}

void DRManager::OnStart() { StartCycle(_Data, *_UpdateService, *_LvService); }

bool DRManager::IsCanShowButton() const {
  if (IsActive()) return true;
  return IsNotEnoughtLv() && IsInTimeEvent() && CurrentLevel() > kTeaserAbove;
}

bool DRManager::IsScriptLives() const {
  return _RewardScript &&
         _RewardScript->GetDuckRaceRewardScript() == EDuckRaceRewardScriptType::Script2;
}

const std::vector<DRStage>& DRManager::StagesCfg() const {
  return IsScriptLives() ? _Config->GetStagesLives() : _Config->GetStages();
}

// Before the first race of a run there is no stage of its own, so the first one stands in.
const DRStage& DRManager::CurrentStageCfg() const {
  // Static, because the caller receives a reference to it.
  static const DRStage kNone;
  const auto& stages = StagesCfg();
  if (stages.empty()) return kNone;
  const int stage = CurrentStage();
  return stage >= 1 && stage <= MaxStage() ? stages[stage - 1] : stages.front();
}

bool DRManager::IsCanShowMiniPopup() const {
  return IsActive() && CurrentLevel() > GetLevelUnlock();
}

// StartRaceStage dereferences both table pointers and relies on this check. A stage needs an entry
// in the stage table in use, in the rival counts and in the rival timings.
bool DRManager::IsStageInTables(int stage) const {
  return stage >= 1 && stage <= MaxStage() && _Config->GetNumBotStage(stage) &&
         _Config->GetBotInStage(stage, CurrentLevel(), IsFirstJoin());
}

void DRManager::OnTick(float interval) {
  lastUpdateTime += interval;
  if (lastUpdateTime <= kBotsUpdateSeconds) return;
  lastUpdateTime = 0;
  UpdateBots();
}

void DRManager::UpdateBots() {
  _Data.UpdateProgressBots(ScoreRqStage(), [this] {
    onUpdateBots.Raise();
    onUpdateNotice.Raise();
  });
}

void DRManager::OnLevelChangedWhileActive(int) {
  if (IsStartEvent()) ++eventStartWaitTimes;
  if (_Data.HasBots() && !IsStageConfirmed()) OnAddScore(1);
}

void DRManager::OnAddScore(int bonus) {
  // isFirstWin lasts from the winning level to the next call, which ends here because the score is
  // already at the target.
  if (!IsStageInTables(CurrentStage()) || Score() >= ScoreRqStage()) {
    isFirstWin = false;
    return;
  }
  _Data.AddScore(bonus, ScoreRqStage());
  onUpdateScore.Raise();
  onUpdateNotice.Raise();
  // Still false below the target, and also when a rival won first.
  if (!IsPWin()) return;
  isFirstWin = true;
  TrackEligibleForReward(CurrentStage());
}

void DRManager::OnLevelLose() {
  // A finished race keeps its score, which the ranking still uses.
  if (!IsActive() || IsEndStage() || !_Data.HasBots()) return;
  _Data.ResetScore();
  onUpdateScore.Raise();
}

void DRManager::StartRaceStage(int stage) {
  if (!IsStageInTables(stage)) return;
  const int count = *_Config->GetNumBotStage(stage);
  const int require = StagesCfg()[stage - 1].require;
  std::vector<int> avatars, frames, badges;
  if (_ProfileBots) {
    const bool firstRace = CurrentStage() == 1;
    // A stage with 0 rivals asks for 0 further looks, not -1.
    const int rest = std::max(count - 1, 0);
    avatars = Looks(firstRace ? _ProfileBots->GetAvatarsNormal(1) : _ProfileBots->GetAvatarsVip(1),
                    _ProfileBots->GetAvatarsNormal(rest));
    frames = Looks(firstRace ? _ProfileBots->GetFramesNormal(1) : _ProfileBots->GetFramesVip(1),
                   _ProfileBots->GetFramesNormal(rest));
    badges = Looks(firstRace ? _ProfileBots->GetBadgesNormal(1) : _ProfileBots->GetBadgesVip(1),
                   _ProfileBots->GetBadgesNormal(rest));
  }
  const DRBotConfig& timing = *_Config->GetBotInStage(stage, CurrentLevel(), IsFirstJoin());
  _Data.StartRaceStage(stage, count, require, timing, avatars, frames, badges);
  onNewStage.Raise();
  onUpdateNotice.Raise();
}

void DRManager::ConfirmEventFinished() {
  _Data.ConfirmEventFinished();
  CheckActive();
}

void DRManager::OnConfirmStage() {
  _Data.OnConfirmStage();
  onConfirmStage.Raise();
  onUpdateNotice.Raise();
}

std::string DRManager::GetNameUser() const {
  const std::string name = _Profile ? _Profile->Name() : "";
  // An empty name and one made of spaces alone both give "You".
  return name.find_first_not_of(' ') == std::string::npos ? "You" : name;
}

bool DRManager::ForceShowStartEvent() const {
  // The count starts at -1, so the first count ends the first forced showing and the sixth,
  // reaching 5, brings the second.
  return IsStartEvent() && (eventStartWaitTimes == -1 || eventStartWaitTimes == kStartPopupAgainAt);
}

int DRManager::NextStage() const {
  // Tested first, because a loss at the last stage is replayed too. With 3 stages, a loss at 3
  // gives 3, a win at 2 gives 3 and a win at 3 gives 1.
  if (IsBWin() && IsStageInTables(CurrentStage())) return CurrentStage();
  if (IsOutStage() || !_Data.HasBots()) return 1;
  return CurrentStage() + 1;
}

std::vector<GameRewardData> DRManager::GetRewardsMissing() const {
  // Confirming the stage ends the claim, so the same rewards are not offered again.
  if (IsStageConfirmed() || !IsPWin() || !IsStageInTables(CurrentStage())) return {};
  return CurrentStageCfg().rewards;
}

std::string DRManager::GetTimeBotFinishStage() const {
  if (!IsActive() || !_Data.HasBots()) return {};
  std::string text;
  const auto now = GameHelper::UnixNow();
  for (size_t i = 0; i < Bots().size(); ++i) {
    const auto& steps = Bots()[i].botJourneys;
    // The last entry is the level that completes the streak. One that is past its time but not yet
    // applied shows as 0 seconds left.
    const std::string left =
        steps.empty() ? "finished"
                      : GameHelper::SecondToString(
                            static_cast<int>(std::max<std::int64_t>(steps.back().time - now, 0)));
    text += fmt::format("Bot_{}: {}___", i + 1, left);
  }
  return text;
}

}  // namespace boltara::DuckRace
