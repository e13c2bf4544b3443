#include <malloc.h>

#include <fmt/core.h>

#include "contracts/game_controller.h"
#include "contracts/level_data.h"
#include "contracts/lives.h"
#include "stress/stress_test.h"

// Defined only under AddressSanitizer, whose allocator takes the C library's place.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace boltara {
namespace {

constexpr int kLevel = 12;
// Pools and caches fill in the first rounds.
constexpr int kWarmUpRounds = 3;
// What may still settle after them, however many rounds follow.
constexpr int kObjectsAllowed = 2;
constexpr double kBytesAllowed = 64 * 1024;

double HeapBytes() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Each feature's button on the home screen of the day on which every one of them runs.
constexpr const char* kEventButtons[] = {"btnWinStreak",   "btnKeyCollection", "btnDuckRace",
                                         "btnPinataParty", "btnMagicCauldron", "btnDailyReward",
                                         "btnWeeklyQuest", "btnDaily",         "btnBattlePass"};

class Soak : public StressTest {
 protected:
  // Two starts of a level, one given up and one won, each with its way back to the menu.
  void PlayRound() {
    StartLevel();
    Tap("btnPause");
    Tap("btnHome");
    WaitForMenu();

    StartLevel();
    IGameController::Service().Win();
    WaitForPopup("PopupWin");
    ILevelPersistentDataService::Service().SetLevel(level);
    FindWayOut();
    Wait(5);
  }

  Json Counts() {
    const Json stats = Do("stats");
    return Json::Object(
        {{"objects", stats["objects"]}, {"tasks", stats["tasks"]}, {"tweens", stats["tweens"]}});
  }

  double Memory() {
    ForgetHistory();
    return HeapBytes();
  }

  // The rounds after the warm-up ones leave the objects, tasks, tweens and heap as they found them.
  void ExpectNothingLeftBehind() {
    for (int round = 0; round < kWarmUpRounds; ++round) PlayRound();
    const Json counts = Counts();
    const double memory = Memory();

    const int rounds = ByForm(4, 50);
    for (int round = 0; round < rounds; ++round) {
      PlayRound();
      ForgetHistory();
    }

    const Json after = Counts();
    EXPECT_LE(after["objects"].AsInt(), counts["objects"].AsInt() + kObjectsAllowed);
    EXPECT_EQ(after["tasks"], counts["tasks"]);
    EXPECT_EQ(after["tweens"], counts["tweens"]);
    const double growth = Memory() - memory;
    fmt::print("{} became {}; the heap grew by {} bytes from {}\n", counts.Dump(), after.Dump(),
               growth, memory);
    EXPECT_LT(growth, kBytesAllowed);
  }

  int level = kLevel;

 private:
  void StartLevel() {
    FindWayOut();
    ILiveService::Service().RefillLive();
    Tap("btnPlay");
    WaitForPlay();
  }
};

TEST_F(Soak, LevelStartsAndReturnsToTheMenuLeaveNothingBehind) {
  Boot(Json::Object({{"level", kLevel}}));
  ExpectNothingLeftBehind();
}

// The events' popups, keys and ducks come and go with every win, and their buttons stay.
TEST_F(Soak, WithEveryEventRunningLeaveNothingBehind) {
  const Json prefs = LiveOnEveryEventDay();
  level = prefs["level"].AsInt();
  Boot(prefs);
  FindWayOut();
  for (const char* button : kEventButtons) EXPECT_TRUE(HasButton(button)) << button;
  ExpectNothingLeftBehind();
  for (const char* button : kEventButtons) EXPECT_TRUE(HasButton(button)) << button;
}

}  // namespace
}  // namespace boltara
