/*
 * Works out the difficulty of a dynamic level and reports on it. Init picks a curve, computes the
 * difficulty and its band from the saved level and the components, sends the start record and
 * subscribes to the game flow; GetEvaluateValue then maps progress through the curve into the
 * band. When the level is won or lost, a second record goes out with the same difficulty and the
 * outcome.
 */
#include "features/difficulty/level_diff_dynamic_handle.h"

#include <fmt/format.h>
#include <cmath>
#include "contracts/game_controller.h"
#include "contracts/global_data.h"
#include "contracts/level_data.h"
#include "contracts/level_progress.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/events/event_bus.h"
#include "framework/prefs/vprefs.h"

namespace boltara {

namespace {

int SavedLevel() { return ILevelPersistentDataService::Service().GetCurrentLevel(); }

template <class T>
std::vector<Ref<T>> AllBelow(const Node& node) {
  const std::vector<T*> found = node.GetAllInChildren<T>();
  return {found.begin(), found.end()};
}

// Fields that the component set before it failed stay in the record.
void AddTrackParams(const DynamicLevelComponent& component, Event_DDA_TRACK& record) {
  try {
    component.UpdateTrackParam(record);
  } catch (const std::exception& error) {
    // A component that cannot answer must not keep the level from starting.
    Log::Warning("{} is left out of the record: {}", component.GetNode().Name(), error.what());
  }
}

}  // namespace

void LevelDiffDynamicHandle::OnCreate() {
  // The full list serves the IDDAStat view; the two below are split by how their values combine,
  // as factors or as addends.
  _components = AllBelow<DynamicLevelComponent>(GetNode());
  _arithmeticComponents = AllBelow<ArithmeticComponentBase>(GetNode());
  _exponentialComponents = AllBelow<ExponentialComponentBase>(GetNode());
}

void LevelDiffDynamicHandle::Init(std::shared_ptr<const IDifficultConfig> staticCurve,
                                  ELevelType levelType) {
  // Comes first because CreateADifficult picks the curve by LevelType(), which this sets.
  BaseLevelDiffHandle::Init(std::move(staticCurve), levelType);
  CreateADifficult();
  // Needs the difficulty from the line above, since the record carries it.
  TrackLevelStart();
  // Drops the binding of an earlier Init, so that a level's end is not reported twice.
  _eventBinding.Cancel();
  _eventBinding = EventBus<GameFlowEvent>::Subscribe(*this, &LevelDiffDynamicHandle::OnGameFlow);
}

void LevelDiffDynamicHandle::CreateADifficult() {
  const int level = SavedLevel();
  // Leaves the curve, the difficulty and the band as they stand.
  if (level < DYNAMIC_DIFFICULTY_START_LEVEL) return;
  if (const auto* pool = Services::TryGet<IDynamicCurveProvider>()) {
    currentCurve = pool->GetRandomCurve(LevelType());
  }

  const auto& config = DifficultyAsset<LevelDiffDynamicConfig>::Value();
  float factor = 1;
  // Sums the distances from 1 instead of multiplying: values of 1.4 and 0.68 give 1 + 0.4 - 0.32 =
  // 1.08.
  for (const auto& component : _arithmeticComponents) factor += component->Value() - 1;
  // The cap applies before the factor, so the result may exceed dMax. By default level 50 has a
  // base of 0.2 + 0.5 = 0.7, and a factor of 1.08 makes it 0.756.
  _currentDifficult = std::min(config.d0 + config.kL * level, config.dMax) * factor;
  for (const auto& component : _exponentialComponents) _currentDifficult += component->Value();

  // With the defaults, 0.756 gives a lower edge of 0.151, raised to 0.2, and an upper edge of
  // 1.134.
  _minDifficult = std::max(config.cMinDiff, _currentDifficult * config.cMin);
  _maxDifficult = std::min(config.cMaxDiff, _currentDifficult * config.cMax);
}

float LevelDiffDynamicHandle::GetEvaluateValue(float levelProgress) const {
  // The clamp keeps a curve that overshoots inside the band. In a band from 0.2 to 1.134, a curve
  // value of 0.5 gives 0.667.
  return Lerp(_minDifficult, _maxDifficult, Clamp01(currentCurve.Evaluate(levelProgress)));
}

Event_DDA_TRACK LevelDiffDynamicHandle::NewRecord() const {
  Event_DDA_TRACK record;
  record.diff_point = fmt::to_string(_currentDifficult);
  record.level = fmt::to_string(GlobalData::PlayingLevel());
  return record;
}

void LevelDiffDynamicHandle::TrackLevelStart() const {
  Event_DDA_TRACK record = NewRecord();
  for (const auto& component : _arithmeticComponents) AddTrackParams(*component, record);
  for (const auto& component : _exponentialComponents) AddTrackParams(*component, record);
  record.Track();
}

void LevelDiffDynamicHandle::OnGameFlow(const GameFlowEvent& event) {
  using enum GameFlowEvent::EFlowType;
  if (event.FlowType != Start) OnLevelEnded(event.FlowType == Win);
}

void LevelDiffDynamicHandle::OnLevelEnded(bool isWin) {
  const auto& stats = Services::Get<IGameStatRecorder>();
  const float percent = Services::Get<ILevelProgress>().GetLevelProgress() * 100;
  Event_DDA_TRACK record = NewRecord();
  record.result = isWin ? Event_DDA_TRACK::RESULT::_win : Event_DDA_TRACK::RESULT::_lose;
  record.use_booster = fmt::to_string(stats.TotalBoosterUse());
  record.use_reward = stats.IsWatchAds() ? "1" : "0";
  // Progress is a fraction, so 0.426 is reported as 43.
  record.progress = WholeNumberText(std::nearbyint(percent));
  record.Track();
}

void LevelDiffDynamicHandle::RecordLevelDataWithDifficult() const {
  VPrefs<std::vector<LevelDataWithDifficult>> saved("dynamic_diff_level_data_with_difficult");
  std::vector<LevelDataWithDifficult> levels = saved.Value();
  auto entry = std::ranges::find(levels, SavedLevel(), &LevelDataWithDifficult::Level);
  // The first attempt at a level adds its entry at the end; later attempts only extend that
  // entry's list.
  if (entry == levels.end()) entry = levels.insert(entry, {.Level = SavedLevel()});
  entry->Difficults.push_back(_currentDifficult);
  // The changes were made to a local copy and are lost unless it is written back.
  saved.SetValue(levels);
}

}  // namespace boltara
