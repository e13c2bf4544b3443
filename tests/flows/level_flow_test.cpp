/*
 * Drives the whole game through its buttons and services and checks what starting, winning,
 * losing, reviving, quitting and restarting leave on the screen and in the save. Most tests boot
 * into level 10 with a chosen purse, reach a stuck board or a win through the fixture's helpers,
 * then tap popups and compare saved values, which are read as text. Booting again without values
 * carries on from the save, which is how the restart tests work. Some tests step the driver frame
 * by frame, and others swap a service for a fake one and must put the shipped one back before the
 * fake goes out of scope.
 */
#include <optional>

#include "board/contracts/box_services.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "contracts/game_controller.h"
#include "contracts/global_data.h"
#include "contracts/level_collection.h"
#include "contracts/lose_flow.h"
#include "contracts/monetisation.h"
#include "contracts/scene_flow.h"
#include "engine/audio/sound_manager.h"
#include "engine/canvas/atlas.h"
#include "engine/core/global.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/scenes.h"
#include "features/level_flow/out_of_hole_checker.h"
#include "flows/game_test.h"
#include "ui/app.h"

namespace boltara {
namespace {

class LevelFlowTest : public GameTest {
 protected:
  // Past the booster lessons, with plenty of colours, and starting without the home screen.
  void BootIntoLevel(const char* coins = "100.0", const Json& services = {}) {
    // Level 10 is the last one that opens straight into play: at 11 the home screen comes first
    // and the helpers would find no board.
    Boot(Json::Object({{"level", "10"}, {"coin", coins}}), services);
  }
  // Returns only once the offer is up, so a caller can tap its buttons straight away.
  void GetStuck() {
    PlayUntilStuck();
    WaitForPopup("PopupOfferRevive");
  }
  // Wins through the controller and leaves the screws where they are, so the outcome does not
  // depend on how the board was dealt.
  void WinAtOnce() {
    IGameController::Service().Win();
    WaitForPopup("PopupWin");
  }
  // Gives an empty string while there is no such button, so its appearing or vanishing also counts
  // as a change of text.
  std::string AdButtonText() {
    const Json look = Look();
    for (const Json& button : look["buttons"].Items()) {
      if (button["name"] == "adButton") return button["text"].AsString();
    }
    return {};
  }
  // The loading bar's percentage, while it is shown.
  std::optional<int> ShownPercent() {
    for (const Json& text : Look()["texts"].Items()) {
      const std::string words = text["text"].AsString();
      // "Loading " is eight characters long, and stoi stops at the first character that is no
      // digit: "Loading 45%" gives 45.
      if (words.starts_with("Loading ")) return std::stoi(words.substr(8));
    }
    return std::nullopt;
  }
  bool IsArrowMoving() {
    const std::string before = AdButtonText();
    // Samples for up to a second and stops at the first change, since the text follows the zone
    // that the arrow is in.
    for (int i = 0; i < 10 && AdButtonText() == before; ++i) Wait(0.1);
    return AdButtonText() != before;
  }
};

TEST_F(LevelFlowTest, AFreshInstallPlaysTheTutorialAndGoesOnToLevelTwo) {
  Boot();
  EXPECT_EQ(Look()["board"]["level"], 1);
  EXPECT_FALSE(HasButton("btnPause"));

  PlayToWin();
  Tap("claimButton", "PopupWin");
  WaitForPlay();

  EXPECT_EQ(Look()["board"]["level"], 2);
  EXPECT_EQ(Pref("level"), "2");
  EXPECT_EQ(Pref("coin"), "110.0");
  const std::vector<Json> records = Events("level_track");
  // The records are indexed below, so a shorter list has to end the test here.
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records[0]["action_name"], "_start");
  EXPECT_EQ(records[1]["result"], "_win");
  EXPECT_EQ(records[1]["progress"], "100");
}

TEST_F(LevelFlowTest, TheHomeScreenComesFirstFromLevelElevenOrWithoutLives) {
  // Level 10 and level 11 stand on the two sides of the limit; the third case has a level low
  // enough for play but no lives.
  const struct {
    const char *level, *lives, *scene;
  } cases[] = {{"10", "5", "Game"}, {"11", "5", "Menu"}, {"2", "0", "Menu"}};
  for (const auto& c : cases) {
    // The last refill is set to the present, so that no time has passed for which a life could be
    // given back. Dump puts the date in quotes, as a JSON string.
    Boot(Json::Object(
        {{"level", c.level},
         {"live_system_left", c.lives},
         {"live_system_last_auto_refill_time", Json(now.ToLocalTime().ToIso()).Dump()}}));
    EXPECT_EQ(Look()["scene"], c.scene) << c.level;
  }
}

// The screen covers every switch, not only the first, and the bar ends only with a load.
TEST_F(LevelFlowTest, TheLoadingScreenCoversEachSwitchAndEndsAtAHundred) {
  const auto shownPercent = [this] { return ShownPercent(); };
  // From now until the next level is being played.
  const auto percentsUntilPlay = [&] {
    std::vector<int> shown;
    bool hasLeft = false;
    for (int frame = 0; frame < 600; ++frame) {
      const bool isPlaying = Look()["state"] == "Playing";
      if (isPlaying && hasLeft) break;
      // On the second round the old level is still being played when the loop begins. Play counts
      // as the next level's only after a frame without it, or the loop would end at once.
      hasLeft |= !isPlaying;
      const auto percent = shownPercent();
      // Keeps a percentage only when it differs from the last one kept: frames showing 0, 0, 5, 5
      // give 0, 5.
      if (percent && (shown.empty() || shown.back() != percent)) shown.push_back(*percent);
      driver->Step();
    }
    return shown;
  };
  Start(Json::Object({{"level", "10"}}));
  for (const bool isBoot : {true, false}) {
    SCOPED_TRACE(isBoot);
    if (!isBoot) App::Play();
    const std::vector<int> shown = percentsUntilPlay();
    // More than ten entries mean that the bar moved in steps and did not jump from 0 to 100.
    ASSERT_GT(shown.size(), 10u);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(std::ranges::max(shown), 100);
    // The highest value alone would also pass for a bar that filled and then fell back, so the
    // last one must be 100 too.
    EXPECT_EQ(shown.back(), 100);
  }

  ILoadingService& loading = Services::Get<ILoadingService>();
  // Shows the screen with no switch behind it: after three seconds the bar must still stand at 0.
  Scenes::KeepAlive().Run(loading.ShowLoading());
  Wait(3);
  EXPECT_FALSE(loading.CanHideLoading());
  EXPECT_EQ(shownPercent(), 0);
}

// After "Next" the level is built behind the bar, in many frames: the bar is full once the level is
// ready to be played, and not before.
TEST_F(LevelFlowTest, TheBarIsFullWhenTheLevelIsReady) {
  std::optional<int> played;
  // The level just won meets the other conditions as well, so its instance id is what tells it
  // from the next one. The id is captured by reference because it is known only after the boot.
  const auto isLevelReady = [&played] {
    const Level* level = Services::TryGet<Level>();
    const IBoxCreatorService* boxes = IBoxCreatorService::TryGet();
    return level && level->InstanceId() != played && !level->GameComponents().empty() && boxes &&
           !boxes->IsCreatingBox() && !boxes->GetActiveBoxes().empty();
  };
  // From level 11 on, "Next" leads home.
  Boot(Json::Object({{"level", "6"}}));
  played = Services::Get<Level>().InstanceId();
  WinAtOnce();
  Tap("claimButton", "PopupWin");
  WaitUntil("the next level's loading", [this] { return ShownPercent() == 0; });

  std::optional<int> readyAt, fullAt;
  for (int frame = 0; !fullAt; ++frame) {
    ASSERT_LT(frame, 600) << "the bar is never full";
    // Readiness is looked at before the bar within the same frame, so both may get the same
    // number; the bar counts as early only if it is full in a frame before that.
    if (!readyAt && isLevelReady()) readyAt = frame;
    if (ShownPercent() == 100) fullAt = frame;
    driver->Step();
  }
  ASSERT_TRUE(readyAt) << "full before the level is ready";
  EXPECT_GE(*fullAt, *readyAt);
  // The bar's last steps, one a frame.
  EXPECT_LE(*fullAt - *readyAt, 6);
}

// The frames of play rasterise nothing that the level's loading could have made: the in-game
// page, which enters after the intro, and the holding box, which slides in when play first needs
// it. Each frame gathers its picture, as a window's would.
TEST_F(LevelFlowTest, PlayFindsThePageAndTheHoldingBoxAlreadyMade) {
  Start(Json::Object({{"level", "10"}}));
  const auto step = [this](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      driver->Step();
      driver->GetRenderer().Prepare();
    }
  };
  // Adds up the pixels waiting to be uploaded and takes them off the queue, so each call counts
  // only what was drawn since the call before.
  const auto rasterised = [] {
    std::size_t pixels = 0;
    for (const auto& upload : Global<Atlas>().TakeUploads()) pixels += upload.pixmap.pixels.size();
    return pixels;
  };
  for (int frame = 0; Look()["state"] != "Playing" || Look()["loading"].AsBool(); ++frame) {
    ASSERT_LT(frame, 400) << "no play";
    step(5);
  }
  // The result is dropped on purpose: this clears away what loading drew, and the count starts
  // from here.
  rasterised();
  // Longer than a picture drawn a little larger than its copy waits for a finer one.
  step(60);
  EXPECT_EQ(rasterised(), 0u) << "the page";

  for (const Ref<Dovez>& screw : Services::Get<Level>().Screws()) {
    // A screw without blockers is sent to the holding box directly, which brings the box in
    // without first filling the row.
    if (screw && screw->State() == DovezState::Idle && screw->BlockScrews().empty()) {
      screw->Run(IAwesomeBoxService::Service().CollectDovez(screw));
      break;
    }
  }
  step(30);
  EXPECT_EQ(rasterised(), 0u) << "the holding box";
}

TEST_F(LevelFlowTest, TheSameSeedAndTouchesGiveTheSameGame) {
  std::string looks[2];
  for (std::string& look : looks) {
    // Each run gets an empty data folder of its own, or the second would start from the first
    // one's save.
    const TempFolder fresh;
    Driver run({.dataFolder = fresh.Path(), .assetsFolder = BOLTARA_ASSETS_DIR, .seed = 7}, now,
               LogLevel::Error);
    for (const char* command :
         {R"({"do": "wait", "seconds": 3})", R"({"do": "tap", "x": 500, "y": 900})",
          R"({"do": "wait", "seconds": 1})", R"({"do": "down", "x": 200, "y": 900})",
          R"({"do": "move", "x": 700, "y": 1000})", R"({"do": "up", "x": 700, "y": 1000})",
          R"({"do": "wait", "seconds": 2})", R"({"do": "look"})"}) {
      // Every command overwrites the reply before it, so what remains to be compared is the answer
      // to the closing "look".
      look = run.Execute(Json::Parse(command)).Dump();
    }
  }
  // Two equal error replies would also pass the comparison, so the reply must first be shown to
  // hold a board.
  EXPECT_TRUE(looks[0].contains("\"screws\""));
  EXPECT_EQ(looks[0], looks[1]);
}

TEST_F(LevelFlowTest, AHardLevelShowsItsBannerAndPaysTwice) {
  BootIntoLevel();
  int level = 10;
  while (!ILevelCollection::Service().GetLevel(level).isHard) ++level;
  Scenes::KeepAlive().Run(App::Main().PlayLevel(level));
  WaitForText("HARD LEVEL");
  WaitForPlay();

  WinAtOnce();
  Tap("claimButton");

  // The purse began at 100, so 20 coins were paid.
  EXPECT_EQ(Pref("coin"), "120.0");
}

TEST_F(LevelFlowTest, AnEarlierLevelPlayedAgainLeavesTheSavedProgressAlone) {
  BootIntoLevel();
  for (const bool wins : {true, false}) {
    SCOPED_TRACE(wins);
    Scenes::KeepAlive().Run(App::Main().PlayLevel(4));
    // The old level may still count as being played right after the call; a few frames let the
    // switch begin before the wait for play.
    Wait(0.1);
    WaitForPlay();
    ASSERT_EQ(Look()["board"]["level"], 4);
    if (wins) {
      WinAtOnce();
    } else {
      IGameController::Service().Die();
      WaitForPopup("PopupLose");
    }
    EXPECT_EQ(Pref("level"), "10");
    // A loss of the saved level writes "false" here, as the test of declining a revive shows; a
    // replayed level must write nothing.
    EXPECT_EQ(Pref("final_game_state"), "");
  }
}

TEST_F(LevelFlowTest, CoinsLeftOnTheWinPopupArePaidOnceAtTheNextStart) {
  BootIntoLevel();
  WinAtOnce();

  // The claim button is never tapped. The first restart takes the purse from 100 to 120, and the
  // second must leave it there.
  for (int restart = 0; restart < 2; ++restart) {
    Boot();
    EXPECT_EQ(Pref("level"), "11");
    EXPECT_EQ(Pref("coin"), "120.0");
  }
}

TEST_F(LevelFlowTest, TheCoinBarPaysItsZoneAndSurvivesASkippedAdvertisement) {
  BootIntoLevel();
  WinAtOnce();
  Tap("adButton");
  Tap("btnClose", "Advertisement");
  Wait(1);
  EXPECT_EQ(Pref("coin"), "100.0");
  EXPECT_TRUE(IsArrowMoving());

  Wait(2);
  Tap("adButton");
  // Read before the advertisement, because this text is the promise that the payment is held to:
  // with "130.0" saved, 30 were paid and the button must have said "Claim 30".
  const std::string promised = AdButtonText();
  WatchAdvertisement();
  Wait(1);

  const int paid = std::stoi(Pref("coin")) - 100;
  EXPECT_GT(paid, 10);
  EXPECT_EQ("Claim " + std::to_string(paid), promised);
}

TEST_F(LevelFlowTest, ZonesThatTheRemoteValuesDoNotReachKeepTheirOwn) {
  struct OneValue : ICoinBarEndGameConfig {
    bool CanShow() const override { return true; }
    // One value for five zones: the first becomes x7 and the other four keep x4, x5, x4 and x3.
    std::vector<float> Values() const override { return {7}; }
  };
  BootIntoLevel();
  ICoinBarEndGameConfig& shipped = Services::Get<ICoinBarEndGameConfig>();
  OneValue oneValue;
  Services::Set<ICoinBarEndGameConfig>(oneValue);
  // Declared after the fake, so it runs before the fake is destroyed, and also when the test ends
  // early.
  const ScopeExit restore([&shipped] { Services::Set<ICoinBarEndGameConfig>(shipped); });
  WinAtOnce();

  std::vector<std::string> zones;
  for (const Json& text : Look()["texts"].Items()) {
    if (text["text"].AsString().starts_with("x")) zones.push_back(text["text"].AsString());
  }
  EXPECT_EQ(zones, (std::vector<std::string>{"x7", "x4", "x5", "x4", "x3"}));
}

TEST_F(LevelFlowTest, WithNoAdvertisementReadyTheCoinBarSaysSo) {
  BootIntoLevel("100.0", Json::Parse(R"({"ads": {"fill": false}})"));
  WinAtOnce();
  Tap("adButton");
  WaitForText("Ads not available");
  EXPECT_TRUE(IsArrowMoving());
}

TEST_F(LevelFlowTest, RevivesOpenTheSlotsAndThenSweepTheRow) {
  BootIntoLevel("250.0");
  GetStuck();
  Tap("btnCoin");
  WaitForPlay();
  EXPECT_EQ(Look()["board"]["boxes"].Items().size(), 3u);

  GetStuck();
  Tap("btnAds");
  WatchAdvertisement();
  WaitForPlay();
  EXPECT_EQ(Pref("revive_today"), "1");
  // The first two revives each added a box. The third finds no more to add and empties the row
  // instead, which leaves four free holes.
  EXPECT_EQ(Services::Get<IGameStatRecorder>().TotalAddBoxUse(), 2);
  EXPECT_TRUE(Services::Get<IGameStatRecorder>().IsWatchAds());

  GetStuck();
  Tap("btnCoin");
  WaitForPlay();
  EXPECT_EQ(Look()["board"]["free_holes"], 4);
  // Two revives were paid in coins at 100 each and one by advertisement: 250 - 200 = 50.
  EXPECT_EQ(Pref("coin"), "50.0");
}

// A screw parked in the row goes on into its box only every second, which must not count as stuck.
TEST_F(LevelFlowTest, AFullRowIsNoDeadEndWhileAParkedScrewHasABoxToGoTo) {
  BootIntoLevel();
  auto& boxes = IBoxCreatorService::Service();
  auto& row = IHolesTempService::Service();
  Level& level = *Scenes::FindAll<Level>().at(0);
  for (const Ref<Dovez>& screw : level.Screws()) {
    if (row.GetFreeHoleCount() == 0) break;
    // Only screws that already have an open hole in a box are parked, so each screw put in the row
    // has somewhere to go.
    if (screw->State() == DovezState::Idle && !screw->IsBlocked() && boxes.GetEmptyHole(*screw))
      screw->TryMoveTemp();
  }
  ASSERT_EQ(row.GetFreeHoleCount(), 0);
  while (row.IsDovezMovingInside()) {
    // The checker is asked on every frame of the passage, since a single wrong answer in between
    // would bring up the offer.
    driver->Step();
    EXPECT_FALSE(OutOfHoleChecker(boxes, row, level).CheckOutOfHole());
  }
  EXPECT_FALSE(OutOfHoleChecker(boxes, row, level).CheckOutOfHole());
  Wait(2);
  EXPECT_FALSE(HasPopup("PopupOfferRevive"));
  EXPECT_EQ(Look()["state"], "Playing");
  EXPECT_GT(row.GetFreeHoleCount(), 0);
}

// The count starts again on a day of another number, even one a month on.
TEST_F(LevelFlowTest, AdvertisedRevivesRunOutUntilTheDayOfTheMonthChanges) {
  BootIntoLevel();
  const std::string most = std::to_string(IPopupReviveBtnAdsConfig::Service().DailyReviveCount());
  const DateTime march7 = now;
  const struct {
    int days;
    bool isOnOffer;
  } cases[] = {{0, false}, {31, false}, {1, true}};
  // The saved day is 7. With 0 days added it is still the 7th, and with 31 it is 7 April, so the
  // count stands; one day on is the 8th, which sets it back to 0.
  for (const auto& [days, isOnOffer] : cases) {
    SCOPED_TRACE(days);
    Stop();
    now = march7.AddDays(days);
    Boot(Json::Object({{"level", "10"}, {"revive_today", most}, {"revive_last_day_check", "7"}}));
    GetStuck();
    Wait(1);
    EXPECT_EQ(HasButton("btnAds", "PopupOfferRevive"), isOnOffer);
    EXPECT_EQ(Pref("revive_today"), isOnOffer ? "0" : most);
  }
}

TEST_F(LevelFlowTest, DecliningTheReviveCostsOneLifeAndRetryReplays) {
  // One coin short of the price of a revive, so the coin button leads to the shop, and closing
  // that returns to the offer.
  BootIntoLevel("99.0");
  GetStuck();
  Tap("btnCoin");
  Tap("btnClose", "PopupShop");
  Tap("btnX", "PopupOfferRevive");
  Tap("btnRetry", "PopupLose");
  WaitForPlay();

  EXPECT_EQ(Look()["board"]["progress"], 0.0);
  EXPECT_EQ(Pref("coin"), "99.0");
  EXPECT_EQ(Pref("live_system_left"), "4");
  EXPECT_EQ(Pref("final_game_state"), "false");
}

TEST_F(LevelFlowTest, AWinTakesTheReviveOfferAwayEvenAsItIsDeclined) {
  BootIntoLevel();
  GetStuck();
  Tap("btnX", "PopupOfferRevive");
  WinAtOnce();

  EXPECT_EQ(Look()["popups"], Json::Array({"PopupWin"}));
  EXPECT_EQ(Look()["state"], "End");
  EXPECT_EQ(Pref("level"), "11");
  // A decline already under way must not charge its life once the level is won.
  EXPECT_NE(Pref("live_system_left"), "4");
}

TEST_F(LevelFlowTest, APauseThatIsStillOpeningDoesNotOutlastAWin) {
  BootIntoLevel();
  IGameController::Service().Win();
  // Long enough after the win for it to be settled, yet before its popup is up, so the pause opens
  // in between.
  Wait(0.45);
  Tap("btnPause");
  WaitForPopup("PopupWin");
  Wait(1);

  EXPECT_EQ(Look()["popups"], Json::Array({"PopupWin"}));
}

TEST_F(LevelFlowTest, QuittingOverTheReviveOfferTakesItAway) {
  BootIntoLevel();
  GetStuck();
  Services::Get<IPopupPause>().ShowPopup();
  Tap("btnHome");
  Tap("btnQuit");
  WaitForMenu();

  EXPECT_FALSE(HasPopup("PopupOfferRevive"));
  // Exactly one life of five is gone: quitting charges it, and the offer that is taken away must
  // not charge another.
  EXPECT_EQ(Pref("live_system_left"), "4");
}

TEST_F(LevelFlowTest, AWinUnderTheQuitWarningCostsNoLife) {
  BootIntoLevel();
  ILoseFlow::Service().StartLoseFlow(ELosePopupType::Quit, {});
  Tap("btnQuit");
  WinAtOnce();

  EXPECT_EQ(Look()["scene"], "Game");
  // Empty means that the number of lives was never written, so nothing was deducted and given
  // back.
  EXPECT_EQ(Pref("live_system_left"), "");
}

TEST_F(LevelFlowTest, AnAdvertisementCanBeClosedWhileItsCoinsFly) {
  BootIntoLevel();
  WinAtOnce();
  Tap("adButton");
  // The saved purse changes while the advertisement is still open, which marks the moment when the
  // coins set off.
  WaitUntil("the reward", [this] { return Pref("coin") != "100.0"; });
  Wait(0.3);

  ASSERT_TRUE(HasButton("btnClose", "Advertisement"));
  Tap("btnClose", "Advertisement");
  EXPECT_FALSE(HasButton("btnClose", "Advertisement"));
  EXPECT_FALSE(HasButton("btnCoinShop"));
}

TEST_F(LevelFlowTest, ALevelThatCannotBeLoadedIsReplaced) {
  BootIntoLevel();
  App::Play();
  // Set after the call to Play, which chooses a level itself, and before any frame runs, so that
  // the load meets the missing file.
  GlobalData::SetLevelAssetReference("levels/nowhere.json");
  Wait(0.1);
  WaitForPlay();

  EXPECT_FALSE(Look()["board"]["screws"].Items().empty());
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].contains("nowhere"));
}

TEST_F(LevelFlowTest, WhenNoLevelCanBeLoadedTheHomeScreenComesAfterAFewTries) {
  // Every level that the database offers in place of the missing one is missing too.
  struct Nowhere : ILevelDatabase {
    // Empty lists and a random pick that names no file: whichever way a replacement is sought, it
    // fails again.
    const std::vector<LevelConfig>& GetLevels() const override { return none; }
    const std::vector<LevelConfig>& GetLevels_Test() const override { return none; }
    const std::vector<LevelConfig>& GetLoopLevelsCube() const override { return none; }
    const std::vector<LevelConfig>& GetLoopLevelsModel() const override { return none; }
    LevelConfig GetRandomLevel(int) const override { return {.levelTemplate = "nowhere"}; }
    std::vector<LevelConfig> none;
  };
  BootIntoLevel();
  // Fetched before the swap, since afterwards the same call would return the fake and there would
  // be nothing to restore.
  ILevelDatabase& database = Services::Get<ILevelDatabase>();
  Nowhere nowhere;
  Services::Set<ILevelDatabase>(nowhere);
  const ScopeExit restore([&database] { Services::Set<ILevelDatabase>(database); });
  App::Play();
  GlobalData::SetLevelAssetReference("nowhere");
  WaitForMenu();

  const std::vector<std::string> errors = TakeErrors();
  // The number of tries is bounded, and the last error is the one that gives up and leads home.
  ASSERT_EQ(errors.size(), 12u);
  EXPECT_TRUE(errors.back().contains("No level can be loaded"));
}

TEST_F(LevelFlowTest, TwoSwitchesAtOnceLeaveOneScene) {
  BootIntoLevel();
  // No frame passes between the two requests, so the second arrives while the first is still
  // pending; the later one must win.
  App::GoHome();
  App::Play();
  Wait(0.1);
  WaitForPlay();

  EXPECT_EQ(Scenes::FindAll<Level>().size(), 1u);
  EXPECT_FALSE(Scenes::IsLoaded("Menu"));
}

TEST_F(LevelFlowTest, EachSettingSilencesItsOwnOutputAndIsReportedUnderItsName) {
  BootIntoLevel();
  const SoundManager& sound = SoundManager::Get();
  Tap("btnPause");
  Tap("btnVibration");
  // Counted after vibration is off, so a later tap that still buzzed would raise the number.
  const size_t buzzes = Journal("haptics").size();
  Tap("btnMusic");
  EXPECT_EQ(Journal("haptics").size(), buzzes);
  EXPECT_EQ(sound.Volume(SoundTrack::Music), 0);
  EXPECT_EQ(sound.Volume(SoundTrack::Effects), 1);
  Tap("btnSound");
  // The sound button silences both effects and interface, while the music button before it left
  // effects at full volume.
  EXPECT_EQ(sound.Volume(SoundTrack::Effects), 0);
  EXPECT_EQ(sound.Volume(SoundTrack::Interface), 0);

  std::vector<std::string> placements;
  // Read before vibration is switched on again, so every record so far is an "_off", in the order
  // of the taps.
  for (const Json& record : Events("sound_track")) {
    EXPECT_EQ(record["action_name"], "_off");
    EXPECT_EQ(record["level"], "10");
    placements.push_back(record["placement"].AsString());
  }
  EXPECT_EQ(placements, (std::vector<std::string>{"vibrant", "music", "sound"}));
  EXPECT_EQ(Pref("vibration"), "false");
  EXPECT_EQ(Pref("music"), "false");

  Wait(1);
  Tap("btnVibration");
  EXPECT_EQ(Pref("vibration"), "true");
  Tap("btnContinue");
  EXPECT_GT(Journal("haptics").size(), buzzes);
}

TEST_F(LevelFlowTest, SoundSwitchedOffStaysOffAfterARestart) {
  BootIntoLevel();
  Tap("btnPause");
  Tap("btnSound");
  EXPECT_EQ(Pref("sound"), "false");
  EXPECT_EQ(Events("sound_track").at(0)["action_name"], "_off");

  Boot();
  std::vector<std::string> heard;
  // Subscribed after the restart, so only the sounds of the three taps below are gathered.
  SoundManager::Get().onPlay.Subscribe(
      *driver, [&](const SoundClip& clip, SoundTrack) { heard.push_back(clip.name); });
  Tap("btnPause");
  Tap("btnSound");
  Tap("btnContinue");
  // Three taps but one click: those made while the restored setting still holds must stay silent.
  EXPECT_EQ(heard, std::vector<std::string>{"click"});
}

}  // namespace
}  // namespace boltara
