/*
 * Drives the puzzle's data handler directly, without the manager or screens. Placing a colour in a
 * slot costs jam, and the placement that fills the last open slot turns the row into a try. The
 * handler then marks matching slots solved, empties the others to -1 and may move its hidden
 * order, provided the new order agrees with the tries already shown. Solved slots are bits of
 * playerChooseRight, with bit 0 for slot 0. Tests write to the record through RuntimeValue to
 * reach a state without playing up to it.
 */
#include <algorithm>
#include <vector>

#include "engine/core/rng.h"
#include "features/magic_cauldron/mc_data.h"
#include "framework/prefs/vprefs.h"
#include "support/engine_test.h"

namespace boltara::MagicCauldron {
namespace {

using Row = std::vector<int>;

class CauldronEngineTest : public EngineTest {
 protected:
  CauldronEngineTest() { handle.Init(); }

  // A stage whose hidden order is chosen here, where a test needs to know it.
  void Stage(int colours, int target, int max, Row order = {}) {
    // The chosen order is written after SetStageData, so that it replaces the one the stage was
    // set up with. An empty order leaves the handler's own in place.
    handle.SetStageData(colours, target, max);
    if (!order.empty()) handle.RuntimeValue().result = order;
  }
  void Fill(const Row& row) {
    // Writes to solved slots as well and relies on the handler to ignore them. The write that
    // completes the row triggers the try.
    for (int i = 0; i < static_cast<int>(row.size()); ++i) handle.SetSelectionData(i, row[i]);
  }
  // Puts the colours in the slots that are still open, in order.
  void FillOpen(const Row& row) {
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
      if (!handle.IsLocked(i)) handle.SetSelectionData(i, row[i]);
    }
  }
  int Tries() const { return static_cast<int>(handle.PlayerTried().size()); }
  // The hidden order agrees with every try: a slot is solved exactly where a try matched it.
  void ExpectAgreesWithFeedback() const {
    // Compares the order as it stands now with all past tries, because the handler may have moved
    // it since. If {1, 0, 2} was tried and the order is now {1, 2, 0}, slot 0 has to be locked.
    const Row& order = handle.CurrentResult();
    for (const Row& tried : handle.PlayerTried()) {
      for (size_t i = 0; i < order.size(); ++i) {
        if (tried[i] == order[i]) EXPECT_TRUE(handle.IsLocked(static_cast<int>(i)));
      }
    }
  }

  MagicCauldronDataHandler handle;
};

TEST_F(CauldronEngineTest, PlacingCostsAJamTakingBackRefundsOneAndNoChangeIsFree) {
  Stage(3, 0, 3, {0, 1, 2});
  EXPECT_EQ(handle.SelectingElixirs(), (Row{-1, -1, -1}));
  handle.SetSelectionData(0, 2);
  EXPECT_EQ(handle.PlayerElixir(), 2);
  // Jam goes from 3 to 2 on the first placement. Repeating that colour and emptying an empty slot
  // must both leave it at 2.
  handle.SetSelectionData(0, 2);
  handle.SetSelectionData(1, -1);
  EXPECT_EQ(handle.PlayerElixir(), 2) << "the same colour again, or emptying an empty slot, cost";
  handle.SetSelectionData(0, -1);
  EXPECT_EQ(handle.PlayerElixir(), 3);
  EXPECT_EQ(handle.SelectingElixirs(), (Row{-1, -1, -1}));
  // Slots and colours both run from 0 to 2 here, so slot 5 and colour 3 are ignored without a
  // charge.
  handle.SetSelectionData(5, 1);
  handle.SetSelectionData(0, 3);
  EXPECT_EQ(handle.PlayerElixir(), 3) << "a slot or colour outside the stage was taken";
}

TEST_F(CauldronEngineTest, ASolvedSlotKeepsItsJamAndChargesNothing) {
  Stage(3, 0, 3, {0, 1, 2});
  handle.SetPlayerElixir(10);
  // Against {0, 1, 2} the row matches in slot 0 alone. The three placements cost 3 of the 10 jam,
  // and the two wrong slots are emptied without a refund, which leaves 7.
  Fill({0, 2, 1});
  ASSERT_TRUE(handle.IsLocked(0));
  ASSERT_EQ(handle.SelectingElixirs(), (Row{0, -1, -1}));
  handle.SetSelectionData(0, -1);
  handle.SetSelectionData(0, 1);
  EXPECT_EQ(handle.SelectingElixirs()[0], 0);
  EXPECT_EQ(handle.PlayerElixir(), 7) << "a solved slot was refunded or charged";
}

TEST_F(CauldronEngineTest, ARepeatedOrderIsRefusedAndItsOpenSlotsRefunded) {
  Stage(4, 0, 10, {0, 1, 2, 3});
  handle.SetPlayerElixir(20);
  // Six tries are already recorded, so the next is the seventh: past the target of 6 and short of
  // the maximum of 10. None of the six matches the order in a slot, which keeps the record
  // consistent with nothing being solved.
  handle.RuntimeValue().maxTry = 10;
  handle.RuntimeValue().targetTry = 6;
  // Between the target and the maximum the order stays, so the test knows what locks.
  handle.RuntimeValue().playerTried = {{1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0},
                                       {1, 2, 3, 0}, {2, 0, 3, 1}, {3, 0, 1, 2}};
  // Slots 0 and 2 match the order, so two are solved and slots 1 and 3 open again. The row costs 4
  // of the 20 jam.
  Fill({0, 3, 2, 1});
  ASSERT_EQ(Tries(), 7);
  ASSERT_EQ(handle.PlayerRight(), 2);
  const int before = handle.PlayerElixir();
  // Putting 3 and 1 back into the open slots rebuilds the row just tried, since the solved slots
  // still hold 0 and 2.
  FillOpen({0, 3, 2, 1});
  EXPECT_TRUE(handle.IsSameSelection());
  EXPECT_EQ(Tries(), 7) << "a repeat was counted";
  EXPECT_EQ(handle.SelectingElixirs(), (Row{0, -1, 2, -1}));
  EXPECT_EQ(handle.PlayerElixir(), before) << "the two open slots cost two and refund two";
  // The next placement clears the repeat flag.
  handle.SetSelectionData(1, 1);
  EXPECT_FALSE(handle.IsSameSelection());
}

TEST_F(CauldronEngineTest, TheTutorialRowSolvesOnlyItsFirstSlotWhateverTheOrder) {
  for (const Row& row : {Row{0, 1, 2}, Row{2, 0, 1}, Row{1, 2, 0}}) {
    Stage(3, 2, 3);
    handle.SetPlayTutorial(true);
    // The order is built from the row itself: the first slot is kept and the other two are
    // swapped. The row {2, 0, 1} gives the order {2, 1, 0}, so bit 0 alone is set.
    Fill(row);
    EXPECT_EQ(handle.CurrentPlayerChooseRight(), 0b001) << row[0] << row[1] << row[2];
    EXPECT_EQ(handle.CurrentResult(), (Row{row[0], row[2], row[1]}));
  }
  // A maximum of 1 lets the first row solve the stage. Were the tutorial still armed, that row
  // would solve one slot instead.
  Stage(3, 0, 1, {0, 1, 2});
  Fill({0, 1, 2});
  EXPECT_TRUE(handle.IsSuccessFound()) << "the tutorial was armed for a second row";
}

TEST_F(CauldronEngineTest, AMaximumOfOneOrLessIsSolvedByTheFirstRow) {
  // A maximum of 0 or below acts like 1: the order becomes whatever row is played first.
  for (const int max : {-3, 0, 1}) {
    Stage(5, 2, max);
    handle.SetPlayerElixir(100);
    Fill({4, 3, 2, 1, 0});
    EXPECT_TRUE(handle.IsSuccessFound()) << "maximum " << max;
    EXPECT_EQ(handle.CurrentResult(), (Row{4, 3, 2, 1, 0}));
  }
}

TEST_F(CauldronEngineTest, BetweenTheTargetAndTheMaximumTheOrderStays) {
  Stage(4, 1, 6, {3, 2, 1, 0});
  handle.SetPlayerElixir(100);
  // One recorded try uses up the target of 1, so the two rows below are tries 2 and 3 of 6.
  // Neither matches {3, 2, 1, 0} in a slot, so nothing locks and the order can be compared whole.
  handle.RuntimeValue().playerTried = {{0, 1, 2, 3}};
  for (const Row& row : {Row{1, 0, 3, 2}, Row{2, 3, 0, 1}}) {
    FillOpen(row);
    EXPECT_EQ(handle.CurrentResult(), (Row{3, 2, 1, 0}));
  }
  EXPECT_EQ(handle.PlayerRight(), 0);
}

TEST_F(CauldronEngineTest, AfterTwoTriesWithoutANewSlotATryWithinTheTargetFindsTheFewestNew) {
  Stage(5, 5, 7);
  handle.SetPlayerElixir(100);
  // The order set below equals the row played, so without a move all five slots would match. No
  // match is still possible, as with {3, 4, 0, 1, 2}, so it is the count of 2 that calls for one
  // new slot. Keeping slot 0, for example, leads to {0, 4, 1, 2, 3}, which agrees with both
  // earlier tries.
  handle.RuntimeValue().countNotFound = 2;
  handle.RuntimeValue().playerTried = {{1, 2, 3, 4, 0}, {2, 3, 4, 0, 1}};
  handle.RuntimeValue().result = {0, 1, 2, 3, 4};
  Fill({0, 1, 2, 3, 4});
  EXPECT_EQ(handle.PlayerRight(), 1) << "the allowance of 0 would have locked none";
  EXPECT_EQ(handle.Data().countNotFound, 0);
  ExpectAgreesWithFeedback();
}

TEST_F(CauldronEngineTest, AnAllowanceBelowTheSolvedSlotsGivesTheFewestMatchesPossible) {
  // Target 4 of 4 colours: an allowance of 0 - solved slots, which no order meets.
  Stage(4, 4, 6, {0, 1, 2, 3});
  handle.SetPlayerElixir(100);
  // The solved bits and the placed colours must be set together: slots 0 and 1 are solved and hold
  // the order's colours.
  handle.RuntimeValue().playerChooseRight = 0b0011;
  handle.RuntimeValue().selectingElixirs = {0, 1, -1, -1};
  FillOpen({0, 1, 2, 3});
  EXPECT_EQ(handle.PlayerRight(), 2) << "the open slots could both have been wrong";
  // Colours 2 and 3 are left for slots 2 and 3. Swapping them makes both wrong, so the two slots
  // solved before stay the total.
  EXPECT_EQ(handle.CurrentResult(), (Row{0, 1, 3, 2}));
}

TEST_F(CauldronEngineTest, PlayedAtRandomEveryStageKeepsToTheFeedbackAndEndsByItsMaximum) {
  Rng rng = NewRng();
  constexpr int kAttempts = 500;
  for (int round = 0; round < 60; ++round) {
    // Covers 3 to 7 colours, maxima from 2 to 7 and targets from 0 to 3. Each pairing of colours
    // and maximum comes up twice in the 60 rounds, with a different target each time.
    const int colours = 3 + round % 5;
    const int max = 2 + round % 6;
    Stage(colours, round % 4, max);
    handle.SetPlayerElixir(1000);
    // Allows one try past the maximum, so that a stage which overruns ends the loop and fails the
    // checks below instead of running on.
    while (!handle.IsSuccessFound() && Tries() <= max) {
      // A player who never puts a colour where it was shown wrong.
      Row row = handle.CurrentResult();
      for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Row guess(colours);
        for (int c = 0; c < colours; ++c) guess[c] = c;
        for (int k = colours - 1; k > 0; --k) std::swap(guess[k], guess[rng.Range(0, k + 1)]);
        bool agrees = true;
        for (int i = 0; i < colours; ++i) {
          const bool shownWrong = std::ranges::any_of(
              handle.PlayerTried(), [&](const Row& tried) { return tried[i] == guess[i]; });
          // A solved slot has to repeat its colour, although that colour is in an earlier try, so
          // the test for wrong colours applies to open slots alone.
          agrees &= handle.IsLocked(i) ? guess[i] == handle.CurrentResult()[i] : !shownWrong;
        }
        // A row tried before is passed over, because the handler refuses repeats and the try count
        // would not advance.
        if (agrees &&
            std::ranges::find(handle.PlayerTried(), guess) == handle.PlayerTried().end()) {
          row = guess;
          break;
        }
      }
      FillOpen(row);
      ExpectAgreesWithFeedback();
      Row sorted = handle.CurrentResult();
      // Sorted, the order must read 0, 1, 2 and so on. A lost or doubled colour breaks that
      // sequence.
      std::ranges::sort(sorted);
      for (int c = 0; c < colours; ++c) ASSERT_EQ(sorted[c], c) << "the order lost a colour";
    }
    EXPECT_TRUE(handle.IsSuccessFound()) << colours << " colours, maximum " << max;
    EXPECT_LE(Tries(), max);
  }
}

TEST_F(CauldronEngineTest, ARestartRestoresTheStageButForgetsTheTutorialRow) {
  // Far from the target and the maximum, so that the order stays as it is set.
  Stage(3, 0, 10);
  handle.SetPlayerElixir(9);
  handle.SetSelectionData(0, 1);
  handle.SetSelectionData(1, 2);
  handle.SetPlayTutorial(true);
  Step();
  // A second handler on the same stored record plays the part of a restart. Two placements out of
  // 9 jam leave the 7 it should read back.
  MagicCauldronDataHandler again;
  again.Init();
  EXPECT_EQ(again.Data().selectingElixirs, handle.SelectingElixirs());
  EXPECT_EQ(again.CurrentResult(), handle.CurrentResult());
  EXPECT_EQ(again.PlayerElixir(), 7);
  EXPECT_TRUE(again.IsPlayTutorial());
  // The finished row is {1, 2, 0}, which matches this order nowhere. A remembered tutorial row
  // would have solved slot 0, although the tutorial flag itself does survive.
  again.RuntimeValue().result = {2, 0, 1};
  again.SetSelectionData(2, 0);
  EXPECT_EQ(again.PlayerRight(), 0) << "the tutorial row outlived the restart";
}

TEST_F(CauldronEngineTest, OnlyTheStagesSlotsCountAsSolved) {
  Stage(3, 0, 3, {0, 1, 2});
  // Bits 0 to 2 belong to the three slots. Bits 4 to 7 are set as well and must not count, so the
  // result is 3 and not 7.
  handle.RuntimeValue().playerChooseRight = 0b11110111;
  EXPECT_TRUE(handle.IsSuccessFound());
  EXPECT_EQ(handle.PlayerRight(), 3);
  handle.RuntimeValue().playerChooseRight = 0b011;
  EXPECT_FALSE(handle.IsSuccessFound());
}

TEST_F(CauldronEngineTest, AStageOutOfShapeIsToldApart) {
  Stage(4, 1, 3);
  ASSERT_TRUE(handle.IsStageSound());
  // Applies one change to the record, asks for the verdict and restores the saved copy, so each
  // case starts from the sound stage.
  const auto broken = [this](auto change) {
    MagicCauldronData saved = handle.Data();
    change(handle.RuntimeValue());
    const bool sound = handle.IsStageSound();
    handle.SetRuntimeValue(saved);
    return !sound;
  };
  EXPECT_TRUE(broken([](MagicCauldronData& d) { d.maxColor = 9; }));
  // Colour 0 appears twice and 3 is missing, so this is no order of four colours.
  EXPECT_TRUE(broken([](MagicCauldronData& d) { d.result = {0, 0, 1, 2}; }));
  EXPECT_TRUE(broken([](MagicCauldronData& d) { d.selectingElixirs = {0, 1}; }));
  // Colours in a stage of four run from 0 to 3, so a try holding 7 is out of range.
  EXPECT_TRUE(broken([](MagicCauldronData& d) { d.playerTried = {{0, 1, 2, 7}}; }));
  EXPECT_TRUE(broken([](MagicCauldronData& d) {
    d.playerChooseRight = 1;
    // Slot 0 is marked solved but holds the colour after the right one, wrapped at 4, so it
    // differs whatever the order is.
    d.selectingElixirs = {(d.result[0] + 1) % 4, -1, -1, -1};
  }));
}

}  // namespace
}  // namespace boltara::MagicCauldron
