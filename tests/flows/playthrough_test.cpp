/*
 * Plays the game from a fresh install to level 30 through touches, then boots again to see that
 * level and coins were kept. PlayUntilLevel alternates between two ways to act: while the board is
 * in reach TouchPlayer makes a move, otherwise Answer taps the button that the habits rank first.
 * Press counts the taps, and those counts serve both the final checks and IsBadDay, which ends the
 * deliberate losing.
 */
#include <map>

#include "board/level/level.h"
#include "board/picking/pick_dovez_handle.h"
#include "contracts/coins.h"
#include "contracts/global_data.h"
#include "contracts/level_data.h"
#include "contracts/lives.h"
#include "driver/look.h"
#include "driver/touch_player.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "flows/game_test.h"
#include "ui/popups/popups.h"

namespace boltara {
namespace {

constexpr int kLastLevel = 30;
// Here the player loses on purpose, until no life is left.
constexpr int kLevelOfTheBadDay = 13;
constexpr int kRevivePrice = 100;
constexpr int kFramesBetweenLooks = 12;
constexpr double kMostSecondsPerLevel = 1200;

// Somebody who has just installed the game, pays no money, and answers whatever comes up.
class Playthrough : public GameTest {
 protected:
  static int SavedLevel() { return ILevelPersistentDataService::Service().GetCurrentLevel(); }

  void Install() {
    withSales = true;
    Boot();
    _player.emplace(*driver);
  }

  // The deadline covers one call, hence one level. A failed ASSERT leaves only this method, so the
  // caller has to wrap it in ASSERT_NO_FATAL_FAILURE to stop the test.
  void PlayUntilLevel(int level) {
    const double deadline = Time::Now() + kMostSecondsPerLevel;
    while (GlobalData::PlayingLevel() < level) {
      ASSERT_LT(Time::Now(), deadline) << "No way on from " << Look().Dump();
      if (IsBoardInReach()) {
        _player->Move(IsBadDay() ? TouchPlayer::Aim::Lose : TouchPlayer::Aim::Win);
      } else {
        Answer(DescribeButtons());
        _player->Wait(kFramesBetweenLooks);
      }
    }
  }

  // How often each "view/button" was tapped.
  std::map<std::string, int> taps;

 private:
  struct Habit {
    const char* view;  // Null for any.
    const char* button;
    bool applies = true;
  };

  // The level has to exist, no popup may be active, and no UI may cover the middle of the screen.
  static bool IsBoardInReach() {
    return Services::TryGet<Level>() && IPopupContainer::Service().ActivePopups().empty() &&
           !MouseUtility::IsOverUI(Screen::Size() / 2.0f);
  }

  // Losing goes on until the refill offer's ad button has been tapped once. Press creates that
  // key, so nothing else may add it to taps earlier.
  bool IsBadDay() const {
    return SavedLevel() == kLevelOfTheBadDay &&
           !taps.contains("LiveSystem_PopupRefillLiveOffer/btnAds");
  }

  // The first that applies is followed.
  std::vector<Habit> Habits() const {
    // On the bad day the ad and coin revivals are both off, which leaves btnX. The entries for any
    // view come last so that they cannot overrule those for a particular popup.
    const bool canPay = ICoinService::Service().GetCoin() >= kRevivePrice;
    return {{"PopupOfferRevive", "btnAds", !IsBadDay()},
            {"PopupOfferRevive", "btnCoin", !IsBadDay() && canPay},
            {"PopupOfferRevive", "btnX"},
            {"PopupLose", "btnRetry"},
            {"LiveSystem_PopupRefillLiveOffer", "btnAds"},
            {"PopupWin", "adButton", SavedLevel() % 4 == 0},
            {"PopupWin", "claimButton"},
            {"PopupWin", "btnContinue"},
            {"PopupRateStep1", "Star5"},
            {"PopupBoosterUnlocked", "btnClaim"},
            {nullptr, "gameBoosterTutorialButton"},
            {nullptr, "btnCollect"},
            {nullptr, "btnClose"},
            {nullptr, "btnPlay"}};
  }

  // Habits form the outer loop, so their order decides and not that of the buttons on screen. One
  // tap at most is made per look; if nothing fits, the caller waits and looks again.
  void Answer(const Json& buttons) {
    for (const Habit& habit : Habits()) {
      for (const Json& button : buttons.Items()) {
        if (!habit.applies || !(button["name"] == habit.button)) continue;
        if (!habit.view || button["view"] == habit.view) return Press(button);
      }
    }
  }

  void Press(const Json& button) {
    ++taps[button["view"].AsString() + "/" + button["name"].AsString()];
    // No habit names this view, so its buttons get here through the entries for any view.
    if (button["view"] == "Advertisement") return WatchAdvertisement();
    _player->Do("tap", {button["x"].AsFloat(), button["y"].AsFloat()});
  }

  // Empty until Install has booted the game and can hand over the driver.
  std::optional<TouchPlayer> _player;
};

TEST_F(Playthrough, ANewPlayerReachesLevel30ByTouchesAlone) {
  Install();
  for (int level = 2; level <= kLastLevel; ++level) ASSERT_NO_FATAL_FAILURE(PlayUntilLevel(level));

  EXPECT_EQ(taps["PopupBoosterUnlocked/btnClaim"], 4);
  // A lower bound, since levels meant to be won may be lost as well.
  EXPECT_GE(taps["PopupLose/btnRetry"], ILiveService::MaxLife);
  EXPECT_GE(taps["LiveSystem_PopupRefillLiveOffer/btnAds"], 1);
  EXPECT_EQ(taps["PopupRateStep1/Star5"], 1);

  const int coins = ICoinService::Service().GetCoin();
  EXPECT_GT(coins, 0);
  Boot();
  EXPECT_EQ(SavedLevel(), kLastLevel);
  EXPECT_EQ(ICoinService::Service().GetCoin(), coins);
}

}  // namespace
}  // namespace boltara
