#pragma once

#include <vector>

#include "features/live_events/game_event_base.h"

namespace boltara::MagicCauldron {

struct MagicCauldronData : EventData {
  // 0 is the first segment; -1 before any run has started.
  int userSegment = -1;
  int poolIdx = 0;
  // Runs started in the first segment.
  int countPlayInitConfig = 0;
  // A run has reached its last stage.
  bool isCompletedOnce = false;
  bool isPlayedTutorial = false;
  // The player has started the run of this activation.
  bool isEventStarted = false;
  // Equal to the stage count once the last stage is solved.
  int stageIdx = 0;
  // The jam.
  int playerElixir = 3;
  // The colours of the stage, which is also its number of slots.
  int maxColor = 0;
  int targetTry = 0;
  int maxTry = 0;
  // The row being filled: a colour for each slot, or -1.
  std::vector<int> selectingElixirs;
  // The hidden order.
  std::vector<int> result;
  // Every scored row of the stage, oldest first.
  std::vector<std::vector<int>> playerTried;
  // Bit i: slot i is solved.
  int playerChooseRight = 0;
  // Scored rows in a row that solved no new slot.
  int countNotFound = 0;
  // Whether the run before this one had solved all its stages, noted as this one starts, before
  // its stages are set up.
  bool isLastRunFinished = false;
};
BOOST_DESCRIBE_STRUCT(MagicCauldronData, (EventData),
                      (userSegment, poolIdx, countPlayInitConfig, isCompletedOnce, isPlayedTutorial,
                       isEventStarted, stageIdx, playerElixir, maxColor, targetTry, maxTry,
                       selectingElixirs, result, playerTried, playerChooseRight, countNotFound,
                       isLastRunFinished))

// The record under "MagicCauldron", and the rules of its puzzle. Each stage hides an order of its
// colours; a full row is a try, and each slot that matches the order is solved for good. Before a
// try is scored the order may be chosen again among those that agree with everything the player
// has been shown, so that a stage takes about its target number of tries and never more than its
// maximum.
class MagicCauldronDataHandler final : public GameEventBase<MagicCauldronData> {
 public:
  static constexpr const char* kName = "MagicCauldron";
  static constexpr int kStartElixir = 3;
  // The most colours that a stage may have.
  static constexpr int kMaxColors = 7;
  // The tutorial's row is arranged over this many slots.
  static constexpr int kTutorialSlots = 3;

  MagicCauldronDataHandler();

  void ActiveEvent(DateTime end) override;

  const MagicCauldronData& Data() const { return RuntimeValue(); }
  bool IsEventStarted() const { return Data().isEventStarted; }
  const std::vector<std::vector<int>>& PlayerTried() const { return Data().playerTried; }
  int CurrentPlayerChooseRight() const { return Data().playerChooseRight; }
  const std::vector<int>& CurrentResult() const { return Data().result; }
  int PlayerElixir() const { return Data().playerElixir; }
  int PlayerStage() const { return Data().stageIdx; }
  int PoolIdx() const { return Data().poolIdx; }
  int UserSegment() const { return Data().userSegment; }
  int MaxColor() const { return Data().maxColor; }
  const std::vector<int>& SelectingElixirs() const { return Data().selectingElixirs; }
  bool IsPlayTutorial() const { return Data().isPlayedTutorial; }
  bool IsSameSelection() const { return _isSameSelection; }
  void SetIsSameSelection(bool value) { _isSameSelection = value; }
  bool CompletedEventOnce() const { return Data().isCompletedOnce; }
  bool IsForceSuperEasyInitConfig() const {
    return Data().userSegment == 0 && Data().countPlayInitConfig > 1;
  }
  // Solved slots, and whether all are.
  int PlayerRight() const;
  bool IsSuccessFound() const;
  bool IsLocked(int slot) const;
  // Whether the stage's row, order and tries fit together, as a record that the game wrote does.
  bool IsStageSound() const;

  void AddPlayerElixir(int amount);
  void SetPlayerElixir(int amount);
  void SetPlayTutorial(bool isPlayed);
  void SetCompletedEventOnce();
  void SetLastRunFinished(bool finished);
  void StartEvent(int userSegment, int poolIdx);
  void SetStageIndex(int index);
  void SetStageData(int maxColor, int targetTry, int maxTry);
  // Puts a colour in a slot, or empties it with -1; a full row is then scored or refused.
  void SetSelectionData(int index, int colorIndex);

 private:
  void ResetSelectingData();
  void GenerateStartResult();
  bool CheckSameSelection(const std::vector<int>& row) const;
  void EvaluateFullRow();
  void UpdateCurrentStageCollect(const std::vector<int>& row, bool isTutorial);
  void TrySetResultSameAsPlayerChoose(const std::vector<int>& row);
  void TrySetResultDefferenceWithPlayerChoose(const std::vector<int>& row, int avaliableValue,
                                              bool isMustHaveNew);
  std::vector<std::vector<int>> Backtrack() const;
  std::vector<int> RemainValue(int slot) const;
  int CheckChooseRight(const std::vector<int>& row, const std::vector<int>& order) const;

  bool _isSameSelection = false;
  bool _isGenerateForTutorial = false;
};

}  // namespace boltara::MagicCauldron
