/*
 * Drives the home screen as a player would, by taps, drags and typed text, and checks what comes
 * of it in the texts shown, the coins, the save and the journal of opened links. The JSON given at
 * the start sets how the services around the game behave, such as the remote values and the answer
 * of the review. Booting again within a test stands for a restart, which is how rewards are shown
 * to be paid only once.
 */
#include "contracts/gift_codes.h"
#include "contracts/home_navigation.h"
#include "contracts/rating.h"
#include "engine/assets/files.h"
#include "engine/render/screen.h"
#include "flows/game_test.h"
#include "platform/clipboard.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "ui/app.h"

namespace boltara {

namespace {

const std::string kStorePage = "https://store.example.com/apps/com.example.boltara3d";

class HomeTest : public GameTest {
 protected:
  // With whatever the features have to say at the start out of the way.
  void BootToMenu(int level = 12, const Json& services = {}) {
    Boot(Json::Object({{"level", level}}), services);
    Wait(2);
    // Closing one popup may let the next one in, so it looks again after each wait until none is
    // left.
    while (App::PopupContainer().HasPopupIsShowing()) {
      App::PopupContainer().HideAll();
      Wait(2);
    }
  }

  void Type(const std::string& text) {
    Tap("inputField");
    Do("type", Json::Object({{"text", text}}));
  }

  void Redeem(const std::string& code) {
    Tap("btnSetting");
    Tap("btnGiftCode");
    Type(code);
    Tap("btnClaim");
  }

  // The expectations below count on a journal that begins anew at each boot.
  std::vector<std::string> Links() const {
    std::vector<std::string> links;
    for (const Json& entry : Journal("links")) links.push_back(entry["url"].AsString());
    return links;
  }

  // Remote values that demand at least this version; the delay is the seconds until they arrive.
  static Json MinVersion(const char* version, double delay = 0) {
    const Json config = Json::Object({{"minVersion", version}, {"forceUpdate", true}});
    const Json values = Json::Object({{"force_update_config", config}});
    return Json::Object({{"remote", Json::Object({{"values", values}, {"delay", delay}})}});
  }
};

TEST_F(HomeTest, ThePathStartsAtThePlayersLevelAndPlayStartsIt) {
  BootToMenu(12);
  for (const char* text : {"12", "13", "15", "HARD"}) EXPECT_TRUE(HasText(text)) << text;
  for (const char* text : {"11", "HARD LEVEL"}) EXPECT_FALSE(HasText(text)) << text;
  // How far the stop of level 12 lies above the Play button: with Play at y 1900 and the stop at y
  // 1500 it is 400. One is added and the other subtracted, so their order among the texts does not
  // matter.
  const auto heightOverPlay = [this] {
    const Json look = Look();
    double height = 0;
    for (const Json& text : look["texts"].Items()) {
      if (text["text"] == "Play") height += text["y"].AsDouble();
      if (text["text"] == "12") height -= text["y"].AsDouble();
    }
    return height;
  };
  const double before = heightOverPlay();
  // On a shorter screen the path must keep its distance from the button, give or take 5 px.
  Screen::Resize(1080, 1920);
  Wait(1);
  EXPECT_NEAR(heightOverPlay(), before, 5);

  BootToMenu(15);
  EXPECT_TRUE(HasText("HARD LEVEL"));
  Tap("btnPlay");
  WaitForPlay();
  EXPECT_EQ(Look()["board"]["level"].AsInt(), 15);
}

TEST_F(HomeTest, AFlickMovesOnePageAndTheTabFollowsButAVerticalDragDoesNot) {
  BootToMenu();
  // The pages lie in the order Shop, Home, Daily, and just the current one shows its title, so the
  // other two must be absent.
  const auto dragAndSee = [&](Vec2 by, const std::string& tab) {
    Drag({540, 1100}, Vec2(540, 1100) + by, 8);
    Wait(1);
    for (const char* title : {"Shop", "Home", "Daily"}) {
      EXPECT_EQ(HasText(title), title == tab) << title << " on " << tab;
    }
  };
  dragAndSee({60, -400}, "Home");
  dragAndSee({-200, 0}, "Daily");
  EXPECT_TRUE(HasText("Coming Soon"));
  // Daily is the last page, so a further flick stays there.
  dragAndSee({-200, 0}, "Daily");
  Tap("btnShop");
  EXPECT_TRUE(IHomeNavigationScroll::Service().IsAtShopPageNow());
  Wait(1);
  dragAndSee({-60, 400}, "Shop");
  // The same flick from Shop stops at Home and does not run on to Daily.
  dragAndSee({-200, 0}, "Home");
}

TEST_F(HomeTest, AGiftCodePaysOnceAlsoAcrossARestart) {
  BootToMenu();
  const int before = Coins();
  // Codes are told apart by case: this one is refused and pays nothing.
  Redeem("welcome");
  WaitForText("Gift code is invalid");
  Redeem("WELCOME");
  WaitForText("Redeem Code");
  Tap("btnCollect");
  WaitUntil("the coins", [&] { return Coins() == before + 100; });
  Wait(3);

  BootToMenu();
  Redeem("WELCOME");
  WaitForText("Gift code has been used");
  // The save holds the used codes in one string, each closed by a bar; the quotes are those of its
  // JSON.
  EXPECT_EQ(Pref("collected_gift_codes"), R"("WELCOME|")");
  // Both are found inside the saved string, so a plain substring search would call them used
  // instead of invalid.
  for (const char* code : {"", "WEL"}) {
    EXPECT_EQ(IGiftCodeService::Service().TryCollectGiftCodeData(code).message,
              "Gift code is invalid");
  }
}

TEST_F(HomeTest, TheRatingPromptComesBeforeTheWinPopup) {
  Boot(Json::Object({{"level", 1}}),
       Json::Parse(R"({"remote": {"values": {"scriptable_rate_game_level": "1|2"}}})"));
  PlayToWin();
  Tap("Star4", "PopupRateStep1");
  Tap("btnSubmit", "PopupRateStep2");
  WaitForPopup("PopupRateStep3");
  EXPECT_FALSE(HasPopup("PopupWin"));
  Tap("btnClose", "PopupRateStep3");
  WaitForPopup("PopupWin");
  // Four stars, unlike five, leave the game free to ask again.
  EXPECT_TRUE(IRateGameService::Service().CanShowRateGame());
}

TEST_F(HomeTest, FiveStarsEndTheAskingAndLeadToTheReviewOrElseTheStore) {
  const struct {
    const char* services;
    bool opensStore;
  } cases[] = {{"{}", false},
               {R"({"review": {"answer": "fail"}})", true},
               {R"({"review": {"launches": false}})", true}};
  for (const auto& [services, opensStore] : cases) {
    SCOPED_TRACE(services);
    BootToMenu(15, Json::Parse(services));
    int done = 0;
    // Either way out of the prompt must run the callback, hence two calls; only the five stars end
    // the asking.
    for (const char* button : {"btnClose", "Star5"}) {
      IRateGameService::Service().ShowRateGame([&] { ++done; });
      Tap(button, "PopupRateStep1");
      Wait(1);
    }
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(IRateGameService::Service().CanShowRateGame());
    // The bool serves as the vector's count: true gives one store page, false an empty list.
    EXPECT_EQ(Links(), std::vector<std::string>(opensStore, kStorePage));
  }
}

TEST_F(HomeTest, AHigherMinimumVersionShowsTheUpdatePopupWhichStays) {
  // Not BootToMenu, which closes popups until none shows, while this one is meant to withstand
  // that.
  Start({}, MinVersion("10.0.0", 5));
  Tap("btnUpdate", "PopupForceUpdate");
  EXPECT_EQ(Links(), std::vector{kStorePage});
  Do("tap", Json::Object({{"x", 20}, {"y", 2000}}));
  Wait(1);
  EXPECT_TRUE(HasButton("btnUpdate"));
  App::PopupContainer().HideAll();
  Wait(2);
  EXPECT_TRUE(HasButton("btnUpdate"));
}

TEST_F(HomeTest, ThereIsNoUpdateCheckAfterTwentySeconds) {
  Start({}, MinVersion("10.0.0", 21));
  // Runs past the 21st second, so the values have arrived and the popup is absent because they
  // came too late.
  Wait(25);
  EXPECT_FALSE(HasPopup("PopupForceUpdate"));
  // Taking the error line also keeps the fixture's destructor from failing the test over it.
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(HomeTest, TheCommunityButtonPaysOnceEvenIfTheGameClosesAtOnce) {
  BootToMenu();
  const int before = Coins();
  Tap("btnSetting");
  Tap("btnJoinWithUs");
  EXPECT_FALSE(HasText("+10"));

  // Boot and not BootToMenu, which would dismiss the reward before it could be collected.
  Boot();
  WaitForText("Community Reward");
  Tap("btnCollect");
  Wait(4);
  BootToMenu();
  Tap("btnSetting");
  Tap("btnJoinWithUs");
  Wait(2);
  EXPECT_FALSE(HasText("Community Reward"));
  // Two taps on the button, in separate runs, add 10 coins once.
  EXPECT_EQ(Coins(), before + 10);
  EXPECT_EQ(Links(), std::vector<std::string>{"https://community.example.com/boltara3d"});
}

TEST_F(HomeTest, TheSettingsReachTheOperators) {
  BootToMenu(57);
  Tap("btnSetting");
  Tap("btnSupport");
  // The body is percent-encoded: %20 is a space, %3A a colon and %0A a line break, so level 57
  // reads "Level%3A%2057".
  EXPECT_EQ(Links().at(0),
            "mailto:support@example.com ?subject=Threadmere3D&body=App%20Version%3A%20" +
                Device::AppVersion() +
                "%0AOS%3A%20Unknown%0ADevice%3A%20Virtual%20device%0ALevel%3A%2057"
                "%0ALevel%20Id%3A%20none");
  Tap("txtIdfa");
  EXPECT_EQ(Platform::Get().clipboard->Text(), Platform::Get().device->Id());

  Tap("btnFeedback");
  Tap("btnSubmit");
  WaitForText("Please write a message first");
  Wait(1);
  // The quotes in the message check that it is escaped on its way into the JSON file.
  Type("More \"screws\"");
  Tap("btnSubmit");
  // A missing file reads as the number 0, which fails the comparison with the record.
  EXPECT_EQ(Json::Parse(ReadFile(data.Path() + "/feedback.jsonl").value_or("0")),
            Json::Object({{"Message", "More \"screws\""},
                          {"Level Info", "Level: 57"},
                          {"Version Info", "Version: " + Device::AppVersion()}}));
}

}  // namespace

}  // namespace boltara
