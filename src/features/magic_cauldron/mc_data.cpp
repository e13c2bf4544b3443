/*
 * Runs a puzzle in which the player finds the hidden order of colours. SetStageData prepares a
 * stage, SetSelectionData fills one slot at a time, and the choice that fills the last empty slot
 * has the whole row judged at once. The answer is not fixed: before a row is scored, `result` may
 * be replaced by another order that fits all earlier feedback, which steers the number of tries by
 * targetTry and maxTry. That feedback is held in playerTried and the bits of playerChooseRight, so
 * these and `result` must be changed together.
 */
#include "features/magic_cauldron/mc_data.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "contracts/tracking.h"
#include "engine/core/saturate.h"
#include "framework/helpers/bit_helpers.h"
#include "framework/helpers/random_helpers.h"

namespace boltara::MagicCauldron {
namespace {

// Lies just below the first colour, so range checks can admit it by lowering their bound by one.
constexpr int kEmpty = -1;

// Takes a copy because it sorts. {2, 0, 1} becomes 0, 1, 2 and passes; {0, 0, 2} fails at index 1.
bool IsPermutation(std::vector<int> order, int count) {
  if (static_cast<int>(order.size()) != count) return false;
  std::ranges::sort(order);
  for (int i = 0; i < count; ++i) {
    if (order[i] != i) return false;
  }
  return true;
}

// A `lowest` of kEmpty admits unfilled slots, while 0 demands a full row.
bool IsRowOf(const std::vector<int>& row, int count, int lowest) {
  return static_cast<int>(row.size()) == count &&
         std::ranges::all_of(row, [&](int colour) { return colour >= lowest && colour < count; });
}

}  // namespace

MagicCauldronDataHandler::MagicCauldronDataHandler()
    : GameEventBase(kName, {{0, 3}, {7, 10}, {14, 17}, {21, 24}}) {}

// Only the start flag and the elixir are reset here; the tutorial and completion flags are left
// alone.
void MagicCauldronDataHandler::ActiveEvent(DateTime end) {
  MagicCauldronData& data = RuntimeValue();
  data.isEventStarted = false;
  data.playerElixir = kStartElixir;
  GameEventBase::ActiveEvent(end);
}

int MagicCauldronDataHandler::PlayerRight() const {
  int count = 0;
  for (int i = 0; i < Data().maxColor; ++i) count += IsLocked(i) ? 1 : 0;
  return count;
}

bool MagicCauldronDataHandler::IsSuccessFound() const {
  return DataExtensions::IsAllBitOne(Data().playerChooseRight, Data().maxColor);
}

// The range test comes first, so any index may be asked and one outside the stage counts as open.
bool MagicCauldronDataHandler::IsLocked(int slot) const {
  return slot >= 0 && slot < Data().maxColor &&
         DataExtensions::GetBit(Data().playerChooseRight, slot);
}

bool MagicCauldronDataHandler::IsStageSound() const {
  const MagicCauldronData& data = Data();
  const int count = data.maxColor;
  // The sizes are settled before the loop below indexes `result` and the selection by slot.
  if (count < 1 || count > kMaxColors || !IsPermutation(data.result, count)) return false;
  if (!IsRowOf(data.selectingElixirs, count, kEmpty)) return false;
  for (int i = 0; i < count; ++i) {
    // A locked slot has to show its answer, as ResetSelectingData leaves it.
    if (IsLocked(i) && data.selectingElixirs[i] != data.result[i]) return false;
  }
  // Backtrack reads each tried row by slot, so every one must be full length and free of kEmpty.
  return std::ranges::all_of(data.playerTried,
                             [count](const auto& row) { return IsRowOf(row, count, 0); });
}

void MagicCauldronDataHandler::AddPlayerElixir(int amount) {
  RuntimeValue().playerElixir = SaturatedSum(Data().playerElixir, amount);
  Save();
}

void MagicCauldronDataHandler::SetPlayerElixir(int amount) {
  RuntimeValue().playerElixir = amount;
  Save();
}

void MagicCauldronDataHandler::SetPlayTutorial(bool isPlayed) {
  RuntimeValue().isPlayedTutorial = isPlayed;
  // Armed whichever value is passed. EvaluateFullRow disarms it after the first row that is not a
  // repeat.
  _isGenerateForTutorial = true;
  Save();
}

void MagicCauldronDataHandler::SetCompletedEventOnce() {
  RuntimeValue().isCompletedOnce = true;
  Save();
}

void MagicCauldronDataHandler::SetLastRunFinished(bool finished) {
  RuntimeValue().isLastRunFinished = finished;
  Save();
}

void MagicCauldronDataHandler::StartEvent(int userSegment, int poolIdx) {
  MagicCauldronData& data = RuntimeValue();
  data.isEventStarted = true;
  data.userSegment = userSegment;
  data.poolIdx = poolIdx;
  if (userSegment == 0) data.countPlayInitConfig = SaturatedSum(data.countPlayInitConfig, 1);
  Save();
  // Tracking may be absent. The segment is reported one higher, so -1 is sent as 0.
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackMagicCauldronSelectPool(userSegment + 1, poolIdx);
}

void MagicCauldronDataHandler::SetStageIndex(int index) {
  RuntimeValue().stageIdx = index;
  Save();
}

void MagicCauldronDataHandler::SetStageData(int maxColor, int targetTry, int maxTry) {
  MagicCauldronData& data = RuntimeValue();
  data.maxColor = maxColor;
  data.targetTry = targetTry;
  data.maxTry = maxTry;
  data.selectingElixirs.clear();
  // Only the length matters here, since GenerateStartResult draws positions from this list. The
  // max keeps a negative count from turning into a huge size.
  data.result.assign(std::max(maxColor, 0), kEmpty);
  // The locks must be cleared before ResetSelectingData, which would otherwise copy placeholders
  // into slots locked in the previous stage.
  data.playerChooseRight = 0;
  data.playerTried.clear();
  data.countNotFound = 0;
  ResetSelectingData();
  GenerateStartResult();
  Save();
}

// With the answer {2, 0, 1} and only slot 1 locked, the row becomes {-1, 0, -1}. No elixir is
// given back here.
void MagicCauldronDataHandler::ResetSelectingData() {
  MagicCauldronData& data = RuntimeValue();
  data.selectingElixirs.clear();
  for (int i = 0; i < data.maxColor; ++i)
    data.selectingElixirs.push_back(IsLocked(i) ? data.result[i] : kEmpty);
  Save();
}

void MagicCauldronDataHandler::GenerateStartResult() {
  // The drawn positions themselves become the answer.
  RuntimeValue().result = ListExtension::GetRandomElementsIndex(Data().result, Data().maxColor);
}

void MagicCauldronDataHandler::SetSelectionData(int index, int colorIndex) {
  MagicCauldronData& data = RuntimeValue();
  // A solved slot keeps its jam whatever is asked.
  if (index < 0 || index >= static_cast<int>(data.selectingElixirs.size()) || IsLocked(index))
    return;
  if (colorIndex < kEmpty || colorIndex >= data.maxColor) return;
  // Asking for what the slot already holds must not move the elixir again.
  if (data.selectingElixirs[index] == colorIndex) return;
  // Clearing a slot gives one elixir back; placing a colour takes one.
  data.playerElixir = SaturatedSum(data.playerElixir, colorIndex == kEmpty ? 1 : -1);
  data.selectingElixirs[index] = colorIndex;
  Save();
  _isSameSelection = false;
  if (std::ranges::find(data.selectingElixirs, kEmpty) != data.selectingElixirs.end()) return;
  EvaluateFullRow();
}

void MagicCauldronDataHandler::EvaluateFullRow() {
  MagicCauldronData& data = RuntimeValue();
  // A copy is needed, because ResetSelectingData clears the selection while the row is still in
  // use.
  const std::vector<int> row = data.selectingElixirs;
  // The scripted answer has three entries, so it applies only to a stage of that size. The row {1,
  // 0, 2} gets the answer {1, 2, 0}.
  const bool tutorial = _isGenerateForTutorial && data.maxColor == kTutorialSlots;
  // Whatever order the player chose, the first slot is right and the next two are wrong.
  if (tutorial) data.result = {row[0], row[2], row[1]};
  // A repeated row would teach nothing, so it is neither scored nor recorded, and its elixir is
  // returned below.
  if (CheckSameSelection(row)) {
    _isSameSelection = true;
  } else {
    UpdateCurrentStageCollect(row, tutorial);
    _isGenerateForTutorial = false;
  }
  ResetSelectingData();
  if (!_isSameSelection) return;
  // Counted after the reset, when only open slots are empty: in a row of 4 with 1 locked, 3 are
  // refunded.
  const auto refund = std::ranges::count(data.selectingElixirs, kEmpty);
  AddPlayerElixir(static_cast<int>(refund));
}

bool MagicCauldronDataHandler::CheckSameSelection(const std::vector<int>& row) const {
  return std::ranges::find(Data().playerTried, row) != Data().playerTried.end();
}

void MagicCauldronDataHandler::UpdateCurrentStageCollect(const std::vector<int>& row,
                                                         bool isTutorial) {
  MagicCauldronData& data = RuntimeValue();
  // Counts the rows before this one. With a targetTry of 3 and a maxTry of 5, the first three rows
  // are steered away from the answer, the fourth is scored against `result` as it stands, and from
  // the fifth on the row is made the answer if it can be.
  const int tried = static_cast<int>(data.playerTried.size());
  if (!isTutorial) {
    if (tried >= SaturatedDifference(data.maxTry, 1)) {
      TrySetResultSameAsPlayerChoose(row);
    } else if (tried < data.targetTry) {
      const int allowance =
          SaturatedDifference(SaturatedDifference(data.maxColor, data.targetTry), PlayerRight());
      TrySetResultDefferenceWithPlayerChoose(row, allowance, data.countNotFound > 1);
    }
  }
  for (int i = 0; i < data.maxColor; ++i) {
    // Slots that were locked earlier are skipped, so that they do not count as a new find.
    if (row[i] != data.result[i] || IsLocked(i)) continue;
    data.playerChooseRight = DataExtensions::SetBit(data.playerChooseRight, i, true);
    // The sum below brings this to 0, so the counter holds the number of rows since the last new
    // slot. Above 1, the next steered row must open one.
    data.countNotFound = -1;
  }
  data.countNotFound = SaturatedSum(data.countNotFound, 1);
  // Recorded only after the answer is chosen and the locks are set. RemainValue takes any colour
  // tried in an open slot as wrong, so an earlier entry would rule this row out as its own answer.
  data.playerTried.push_back(row);
}

void MagicCauldronDataHandler::TrySetResultSameAsPlayerChoose(const std::vector<int>& row) {
  const std::vector<std::vector<int>> candidates = Backtrack();
  const std::vector<int>* fewest = nullptr;
  int fewestMatches = std::numeric_limits<int>::max();
  for (const std::vector<int>& candidate : candidates) {
    const int matches = CheckChooseRight(row, candidate);
    // The row itself fits all earlier feedback, so it can become the answer and win.
    if (matches == Data().maxColor) {
      RuntimeValue().result = candidate;
      return Save();
    }
    if (matches < fewestMatches) {
      fewestMatches = matches;
      fewest = &candidate;
    }
  }
  // Points into `candidates`, which must outlive it. It is null if no order fits, and `result`
  // then stays as it was.
  if (fewest) RuntimeValue().result = *fewest;
  Save();
}

void MagicCauldronDataHandler::TrySetResultDefferenceWithPlayerChoose(const std::vector<int>& row,
                                                                      int avaliableValue,
                                                                      bool isMustHaveNew) {
  const std::vector<std::vector<int>> candidates = Backtrack();
  if (isMustHaveNew) {
    // The fewest new slots that is at least one.
    for (int k = PlayerRight() + 1; k <= Data().maxColor; ++k) {
      for (const std::vector<int>& candidate : candidates) {
        if (CheckChooseRight(row, candidate) != k) continue;
        RuntimeValue().result = candidate;
        return Save();
      }
    }
  }
  // Also reached when no candidate would open a new slot. The first candidate within the limit
  // wins, otherwise the one with the fewest matches.
  const std::vector<int>* fewest = nullptr;
  int fewestMatches = std::numeric_limits<int>::max();
  for (const std::vector<int>& candidate : candidates) {
    const int matches = CheckChooseRight(row, candidate);
    if (matches <= avaliableValue) {
      RuntimeValue().result = candidate;
      return Save();
    }
    if (matches < fewestMatches) {
      fewestMatches = matches;
      fewest = &candidate;
    }
  }
  if (fewest) RuntimeValue().result = *fewest;
  Save();
}

// With three colours and an open slot 0 that has held 0 and 1 in tried rows, only 2 is left. A
// locked slot has its answer as the single choice.
std::vector<int> MagicCauldronDataHandler::RemainValue(int slot) const {
  if (IsLocked(slot)) return {Data().result[slot]};
  std::vector<int> allowed;
  for (int colour = 0; colour < Data().maxColor; ++colour) {
    const bool shownWrong = std::ranges::any_of(
        Data().playerTried, [&](const std::vector<int>& row) { return row[slot] == colour; });
    if (!shownWrong) allowed.push_back(colour);
  }
  return allowed;
}

// Every order that agrees with the feedback given so far, in a shuffled order.
std::vector<std::vector<int>> MagicCauldronDataHandler::Backtrack() const {
  const int count = Data().maxColor;
  std::vector<std::vector<int>> allowed;
  for (int slot = 0; slot < count; ++slot) allowed.push_back(RemainValue(slot));
  std::vector<std::vector<int>> candidates;
  std::vector<int> order;
  // Each colour may stand in one slot only. Choices of {0}, {1, 2} and {1, 2} therefore give just
  // {0, 1, 2} and {0, 2, 1}.
  std::vector<bool> used(count, false);
  // The lambda is passed to itself because it cannot call itself by name. The number of orders
  // grows as a factorial: 5 open colours give up to 120.
  const auto walk = [&](const auto& self, int slot) -> void {
    if (slot == count) return candidates.push_back(order);
    for (int colour : allowed[slot]) {
      if (used[colour]) continue;
      used[colour] = true;
      order.push_back(colour);
      self(self, slot + 1);
      // Undoes the choice so that the next colour starts from the same prefix.
      order.pop_back();
      used[colour] = false;
    }
  };
  walk(walk, 0);
  // The walk yields orders in ascending sequence and the callers take the first that fits, so
  // without a shuffle low colours would be favoured in the first slots.
  ListExtension::VShuffle(candidates);
  return candidates;
}

// Locked slots are counted too, since row and candidate both carry the answer there; the result is
// thus at least PlayerRight().
int MagicCauldronDataHandler::CheckChooseRight(const std::vector<int>& row,
                                               const std::vector<int>& order) const {
  int matches = 0;
  for (int i = 0; i < Data().maxColor; ++i) matches += row[i] == order[i] ? 1 : 0;
  return matches;
}

}  // namespace boltara::MagicCauldron
