#include <chrono>
#include <fstream>
#include <map>
#include <set>

#include <fmt/core.h>

#include "app/features.h"
#include "board/level/level.h"
#include "board/picking/pick_dovez_handle.h"
#include "contracts/battle_pass.h"
#include "contracts/daily_challenge.h"
#include "contracts/daily_reward.h"
#include "contracts/level_data.h"
#include "contracts/weekly_quest.h"
#include "driver/touch_player.h"
#include "engine/canvas/event_system.h"
#include "engine/core/enum_name.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "features/live_events/event_calendar.h"
#include "framework/showcase/showcase.h"
#include "month/month_checks.h"
#include "platform/journal.h"
#include "platform/platform.h"
#include "stress/stress_test.h"
#include "ui/popups/popups.h"

namespace boltara {
namespace {

// How the night before a day passes.
enum class Night { Start, Away, Restart };

struct Day {
  int day;  // of the event cycle; negative before it
  Night night;
  int levels;
  // The wall clock goes back two hours after the first level.
  bool clockBack = false;
};

constexpr double kMorningHours = 9;
constexpr double kClockBackSeconds = -2 * 3600;
constexpr int kFramesBetweenLooks = 6;
constexpr int kCalmLooksNeeded = 3;
constexpr double kMostSecondsToSettle = 240;
constexpr double kMostSecondsPerLevel = 600;
// The process after the month, with nothing drawn, against the process after its first day.
constexpr double kMostResidentMegabytes = 120;
constexpr double kMostResidentGrowth = 1.1;
// A season runs within one UTC month, to its 28th at 23:59; none is on from the 29th.
constexpr int kLastSeasonDay = 28;
constexpr int kSeasonEndHour = 23, kSeasonEndMinute = 59;
// A home button may lag its feature by a look of the countdown, not longer.
constexpr int kButtonGraceFrames = 90;
constexpr int kMovesBeforeQuitting = 1;
// The clock set back moves a run's end as the time left sees it, by far less than this.
constexpr double kSameEndSeconds = 6 * 3600;

// Days -1 to 8 from level 25: every event of the first week starts and ends, and the weekly board
// turns over on Monday.
std::vector<Day> ShortDays() {
  return {{-1, Night::Start, 2},  {0, Night::Away, 3},   {1, Night::Away, 2, true},
          {2, Night::Restart, 2}, {4, Night::Away, 2},   {5, Night::Restart, 2},
          {6, Night::Away, 2},    {8, Night::Restart, 2}};
}

// Three days before the cycle to three after its end; some days are skipped, every third begins
// with a restart.
std::vector<Day> LongDays() {
  constexpr int kFirst = -3, kLast = EventCalendar::kCycleDays + 3;
  constexpr int kClockBackDay = 12;
  std::vector<Day> days;
  for (int day = kFirst; day <= kLast; ++day) {
    if (day % 10 == 7) continue;
    const Night night = day == kFirst ? Night::Start : day % 3 == 0 ? Night::Restart : Night::Away;
    days.push_back({day, night, 3 + (day % 7 == 5 ? 1 : 0), day == kClockBackDay});
  }
  return days;
}

// As the kernel counts it now, not at its peak.
double ResidentMegabytes() {
  constexpr double kKilobytesPerMegabyte = 1024;
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmRSS:") status >> kilobytes;
  }
  return kilobytes / kKilobytesPerMegabyte;
}

enum class Outcome { Win, Lose, Quit };

// Who is behind each outcome on a day: a loss on some days, a quit after a move on others.
Outcome OutcomeOf(const Day& day, int level) {
  if (level == 1 && (day.day + 30) % 3 == 1) return Outcome::Lose;
  if (level == 0 && (day.day + 30) % 4 == 2) return Outcome::Quit;
  return Outcome::Win;
}

// The buttons by which the month's player goes on, the first found first; claims come before
// closes so that nothing earned is left behind.
std::vector<std::string> Exits() {
  // "_BtnClaim" smashes a reached pinata, which its run waits for before it can end for the player,
  // and claims a step of the season's track.
  std::vector<std::string> exits = {"btnCollect", "btnClaim", "claimButton", "_BtnClaim",
                                    "_BtnBreak", "_BtnContinue", "btnContinue", "btnOk", "btnGotIt",
                                    "gameBoosterTutorialButton", "tutorialButton",
                                    // The cauldron's first-run tutorial: its highlights, then
                                    // a tap anywhere for each of its notes.
                                    "ClickHole", "btnBackground"};
  // A feature's "btnPlay" is also the home screen's; it has its own line below.
  for (const std::string& exit : FeatureShowcase().exits) {
    if (exit != "btnPlay") exits.push_back(exit);
  }
  for (const char* exit : {"btnX", "btnClose", "btnCancel", "btnQuit", "btnHome"}) {
    exits.emplace_back(exit);
  }
  return exits;
}

// What the month saw of the season pass beyond its runs.
struct Seasons {
  // The highest step reached in any season, -1 below the first.
  int highestStep = -1;
  int endPopups = 0;
  bool endOpen = false;
  bool active = false;
};

struct Runs {
  int started = 0, ended = 0, confirmed = 0;
  bool active = false, awaiting = false;
  // In unix seconds, as the time left says.
  double end = 0;
};

// A player who plays a few levels a day by touches alone through a whole cycle of the events, while
// the month checks the game at every look.
class MonthOfPlay : public StressTest {
 protected:
  MonthOfPlay() {
    withEvents = true;
    onStarted.Subscribe(_owner, [this] { Listen(); });
  }

  static Json Services() { return Serving(Json::Object({{"daily_challenge_enable", "True"}})); }

  void Live(int startLevel, const std::vector<Day>& days) {
    UseSmallLevels();
    const auto wallStart = std::chrono::steady_clock::now();
    for (const Day& day : days) {
      SCOPED_TRACE(fmt::format("day {} of the cycle, level {}", day.day, SavedLevel()));
      Dawn(day, startLevel);
      for (int level = 0; level < day.levels; ++level) {
        PlayLevel(OutcomeOf(day, level));
        if (level == 0 && day.clockBack)
          Do("clock", Json::Object({{"seconds", kClockBackSeconds}}));
      }
      VisitEvents();
      VisitDailyChallenge();
      VisitWeeklyQuests();
      Settle();
      FindWayOut();
      ExpectClaimsPaid();
      if (HasFatalFailure() || _failures > kMostFailures) return;
      if (_firstDayMegabytes == 0) _firstDayMegabytes = ResidentMegabytes();
    }
    _lastDayMegabytes = ResidentMegabytes();
    for (const auto& [name, runs] : _runs) {
      fmt::print("{}: {} started, {} ended, {} shown their end\n", name, runs.started, runs.ended,
                 runs.confirmed);
    }
    fmt::print("season pass: highest step {}, {} end popups\n", _seasons.highestStep,
               _seasons.endPopups);
    fmt::print("daily rewards {}, daily wins {}, quests {}, chests {}, weekly resets {}\n",
               _dailyRewardDays, _dailyWins, _questsCollected, _chestsOpened, _weeklyResets);
    fmt::print("resident memory {:.1f} MB after the first day, {:.1f} MB after the last\n",
               _firstDayMegabytes, _lastDayMegabytes);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    fmt::print("{} days from level {} to {} in {:.0f} s; {} claims\n", days.size(), startLevel,
               SavedLevel(), wall.count(), _ledger.claims);
  }

  void ExpectEveryFeatureCameRound() {
    for (const LiveFeature& feature : LiveFeatures()) {
      const Runs& runs = _runs[feature.name];
      EXPECT_GE(runs.started, 1) << feature.name;
      EXPECT_GE(runs.ended, 1) << feature.name;
      EXPECT_GE(runs.confirmed, 1) << feature.name << " ended and was never shown its end";
    }
    EXPECT_GE(_seasons.highestStep, 1) << "the season climbed";
    EXPECT_GE(_seasons.endPopups, 1) << "a season's end was shown";
    EXPECT_GE(_dailyRewardDays, 5) << "daily rewards claimed";
    EXPECT_GE(_dailyWins, 3) << "daily challenges won";
    EXPECT_GE(_questsCollected, 1) << "weekly quests collected";
    EXPECT_GE(_weeklyResets, 1) << "weekly boards turned over";
  }

  int _dailyRewardDays = 0, _dailyWins = 0, _questsCollected = 0, _chestsOpened = 0;
  int _weeklyResets = 0;
  std::map<std::string, Runs> _runs;
  Seasons _seasons;
  double _firstDayMegabytes = 0, _lastDayMegabytes = 0;

 private:
  static constexpr int kMostFailures = 20;

  static int SavedLevel() {
    const auto* levels = ILevelPersistentDataService::TryGet();
    return levels ? levels->GetCurrentLevel() : 0;
  }

  void Listen() {
    _player.emplace(*driver);
    Platform::Get().journal->onEntry.Subscribe(*driver,
                                               [this](const Json& entry) { _ledger.Note(entry); });
    Log::OnLine().Subscribe(*driver,
                            [this](LogLevel, const std::string& line) { _ledger.NoteLine(line); });
  }

  // To the morning of the day, through the night as the day says.
  void Dawn(const Day& day, int startLevel) {
    _buttonFaultsToday.clear();
    const DateTime morning =
        EventCalendar::CycleStart().AddDays(day.day).AddHours(kMorningHours).AddMinutes(day.day);
    if (day.night == Night::Start) {
      now = morning;
      const Json prefs = startLevel > 0 ? Json::Object({{"level", startLevel}}) : Json::Object();
      Boot(prefs, Services());
      Wait(1);
      _ledger.Open();
      return;
    }
    const double seconds = std::max((morning - DateTime::UtcNow()).TotalSeconds(), 60.0);
    if (day.night == Night::Away) {
      Do("away", Json::Object({{"seconds", seconds}}));
    } else {
      Stop();
      now = now.AddSeconds(seconds);
      Boot({}, Services());
    }
    ForgetHistory();
  }

  // Every look goes through here.
  Json See() {
    const Json look = Look();
    Check(look);
    return look;
  }

  void Check(const Json& look) {
    for (const std::string& error : TakeErrors()) Fail("an error line: " + error);
    if (const std::string wrong = _ledger.Disagreement(); !wrong.empty()) {
      Fail("the ledger: " + wrong);
      _ledger.Open();
    }
    TrackRuns();
    TrackSeason(look);
    TrackDailyFeatures();
    if (!(look["scene"] == "Menu") || look["loading"].AsBool()) return;
    if (const auto open = FeaturesWithPopups(look); open.size() > 1) {
      Fail(fmt::format("two events' popups at once: {}", look["popups"].Dump()));
    }
    const int frame = look["frame"].AsInt();
    for (const LiveFeature& feature : LiveFeatures()) {
      const std::string wrong = ButtonDisagreement(feature);
      auto& since = _buttonWrongSince[feature.name];
      if (wrong.empty()) {
        since = -1;
      } else if (since < 0) {
        since = frame;
      } else if (frame - since > kButtonGraceFrames) {
        // Once a day for each feature, so that one fault does not hide the others.
        if (_buttonFaultsToday.insert(feature.name).second) Fail(wrong);
        since = -1;
      }
    }
  }

  void TrackRuns() {
    for (const LiveFeature& feature : LiveFeatures()) {
      const ILiveEvent* event = feature.service();
      if (!event) continue;
      Runs& runs = _runs[feature.name];
      const bool active = event->IsActive(), awaiting = event->IsNotConfirmedCompleted();
      const double end =
          (DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds() + event->GetTimeRemain();
      if (active && !runs.active) ++runs.started;
      // An event that needs nothing shown confirms its own end.
      if (!active && runs.active) {
        ++runs.ended;
        if (!awaiting) ++runs.confirmed;
      }
      if (!active && runs.awaiting && !awaiting) ++runs.confirmed;
      // A run that ended while the game was closed, and the next that has begun since: a run
      // starts only once the last one's end has been confirmed.
      if (active && runs.active && std::abs(end - runs.end) > kSameEndSeconds) {
        ++runs.ended;
        ++runs.confirmed;
        ++runs.started;
      }
      runs.active = active;
      runs.awaiting = awaiting;
      runs.end = end;
    }
  }

  // The season keeps to its calendar: it starts from its unlock level on days 1 to 28 of a UTC
  // month and ends on the 28th at 23:59.
  void TrackSeason(const Json& look) {
    const IBattlePassService* pass = IBattlePassService::TryGet();
    if (!pass) return;
    const DateTime now = DateTime::UtcNow();
    const bool running = pass->IsActive() && pass->GetTimeRemain() > 0;
    if (running && now.Day() > kLastSeasonDay) {
      Fail(fmt::format("a season is on on {}", now.ToIso()));
    }
    if (running && !_seasons.active) {
      // The time left is in whole seconds, cut short.
      const DateTime end = now.AddSeconds(pass->GetTimeRemain() + 1);
      if (SavedLevel() < pass->GetLevelUnlock()) {
        Fail(fmt::format("a season started at level {}", SavedLevel()));
      }
      if (end.Month() != now.Month() || end.Day() != kLastSeasonDay ||
          end.Hour() != kSeasonEndHour || end.Minute() != kSeasonEndMinute) {
        Fail(fmt::format("a season that started on {} ends on {}", now.ToIso(), end.ToIso()));
      }
    }
    _seasons.active = running;
    if (pass->IsActive())
      _seasons.highestStep = std::max(_seasons.highestStep, pass->GetLevelCurrent());
    const bool endOpen = HasPopupIn(look, "BP_Popup_End");
    if (endOpen && !_seasons.endOpen) ++_seasons.endPopups;
    _seasons.endOpen = endOpen;
  }

  void TrackDailyFeatures() {
    if (const auto* reward = IDailyRewardService::TryGet()) {
      const bool claimed = reward->IsClaimToday();
      if (claimed && !_rewardClaimed) ++_dailyRewardDays;
      _rewardClaimed = claimed;
    }
    if (auto* quests = IWeeklyQuestService::TryGet()) {
      const int points = quests->GetCurrentPoint();
      if (points < _weeklyPoints) ++_weeklyResets;
      _weeklyPoints = points;
    }
  }

  void Fail(const std::string& what) {
    ++_failures;
    if (_failures <= kMostFailures) ADD_FAILURE() << what;
  }

  static bool HasButton(const Json& look, const std::string& name) {
    return std::ranges::any_of(look["buttons"].Items(),
                               [&](const Json& button) { return button["name"] == name; });
  }

  void Press(const Json& look, const std::string& name) {
    for (const Json& button : look["buttons"].Items()) {
      if (!(button["name"] == name)) continue;
      if (button["view"] == "Advertisement" && name == "btnClose") return WatchAdvertisement();
      _player->Do("tap", {button["x"].AsFloat(), button["y"].AsFloat()});
      return;
    }
  }

  bool PressAnExit(const Json& look) {
    // The way out of a level, whatever else its popups offer, and the way into the cauldron.
    static constexpr std::pair<std::string_view, std::string_view> kLeaving[] = {
        {"MagicCauldronPopupStart", "btnPlay"},
        {"PopupPause", "btnHome"},
        {"PopupWarningLose", "btnQuit"},
        {"PopupOfferRevive", "btnX"},
        {"PopupLose", "btnRetry"}};
    const Json::ItemList& popups = look["popups"].Items();
    if (!popups.empty()) {
      for (const auto& [type, button] : kLeaving) {
        if (popups.back().AsString().starts_with(type) && HasButton(look, std::string(button))) {
          Press(look, std::string(button));
          return true;
        }
      }
    }
    for (const std::string& exit : _exits) {
      if (HasButton(look, exit)) {
        Press(look, exit);
        return true;
      }
    }
    return false;
  }

  static bool IsCalmHome(const Json& look) {
    return look["scene"] == "Menu" && !look["loading"].AsBool() && look["popups"].Items().empty() &&
           HasButton(look, "btnPlay");
  }

  static bool IsBoardInReach(const Json& look) {
    return look["state"] == "Playing" && !look["loading"].AsBool() &&
           look["popups"].Items().empty() && Services::TryGet<Level>() &&
           !MouseUtility::IsOverUI(Screen::Size() / 2.0f);
  }

  // Answers whatever comes up, and leaves a level by its pause, until the home screen is calm.
  void Settle() {
    const double deadline = Time::Now() + kMostSecondsToSettle;
    for (int calm = 0; calm < kCalmLooksNeeded;) {
      if (Time::Now() > deadline) return FindWayOut();
      const Json look = See();
      calm = IsCalmHome(look) ? calm + 1 : 0;
      if (calm == 0 && !PressAnExit(look) && IsBoardInReach(look)) Press(look, "btnPause");
      _player->Wait(kFramesBetweenLooks);
    }
  }

  void PlayLevel(Outcome outcome) {
    Settle();
    const int level = SavedLevel();
    Press(See(), "btnPlay");
    const double deadline = Time::Now() + kMostSecondsPerLevel;
    for (int moves = 0;;) {
      ASSERT_LT(Time::Now(), deadline) << "level " << level << " does not end: " << Look().Dump();
      const Json look = See();
      // The small boards cannot always be lost: a win is a win whatever the aim.
      if (SavedLevel() > level) break;
      const bool lost = HasPopupIn(look, "PopupOfferRevive") || HasPopupIn(look, "PopupLose");
      if (outcome == Outcome::Lose && lost) break;
      if (IsBoardInReach(look)) {
        if (outcome == Outcome::Quit && moves >= kMovesBeforeQuitting) break;
        _player->Move(outcome == Outcome::Lose ? TouchPlayer::Aim::Lose : TouchPlayer::Aim::Win);
        ++moves;
      } else if (look["scene"] == "Menu" && IsCalmHome(look)) {
        Press(look, "btnPlay");
      } else if (!(look["state"] == "Playing") || !look["popups"].Items().empty()) {
        // The level's own popups, and what comes before a level: boosters, event starts.
        PressInLevel(look);
      }
      _player->Wait(kFramesBetweenLooks);
    }
    Settle();
  }

  // In a level the month keeps playing: no pause, no giving up.
  void PressInLevel(const Json& look) {
    for (const std::string& exit : _exits) {
      if (exit == "btnHome" || exit == "btnQuit" || exit == "btnX") continue;
      if (HasButton(look, exit)) return Press(look, exit);
    }
    PressAnExit(look);
  }

  static bool HasPopupIn(const Json& look, const std::string& type) {
    return std::ranges::any_of(look["popups"].Items(),
                               [&](const Json& popup) { return popup == type; });
  }

  // Taps each event's home button in turn, and answers what it opens.
  void VisitEvents() {
    for (const LiveFeature& feature : LiveFeatures()) {
      Settle();
      const ILiveEvent* event = feature.service();
      const std::optional<HomeButton> button = feature.button();
      if (!event || !button || !button->shown || event->IsNotEnoughtLv()) continue;
      for (const auto& [node, point] : EventSystem::Clickables()) {
        if (node != button->node) continue;
        _player->Do("tap", {point.x, Screen::Size().y - point.y});
        Wait(1);
        break;
      }
    }
    Settle();
  }

  void VisitDailyChallenge() {
    Settle();
    auto* daily = IDailyChallengeService::TryGet();
    if (!daily || !daily->IsEnable() || daily->IsWinToday() || !HasButton(See(), "btnDaily")) {
      return;
    }
    Press(See(), "btnDaily");
    Wait(1.5);
    if (!HasButton(See(), "_BtnPlay")) return Settle();
    const int chest = daily->ChestIndex();
    Press(See(), "_BtnPlay");
    const double deadline = Time::Now() + kMostSecondsPerLevel;
    // One try a day: a loss leads back to the daily page.
    for (bool played = false; !daily->IsWinToday();) {
      ASSERT_LT(Time::Now(), deadline) << "the daily level does not end: " << Look().Dump();
      const Json look = See();
      played = played || look["scene"] == "DailyChallenge";
      if (played && look["scene"] == "Menu") return Settle();
      if (IsBoardInReach(look)) {
        _player->Move(TouchPlayer::Aim::Win);
      } else {
        PressInLevel(look);
      }
      _player->Wait(kFramesBetweenLooks);
    }
    ++_dailyWins;
    Settle();
    if (daily->ChestIndex() > chest) ++_chestsOpened;
  }

  void VisitWeeklyQuests() {
    Settle();
    auto* quests = IWeeklyQuestService::TryGet();
    if (!quests || !quests->IsActive() || !quests->CanNoti() ||
        !HasButton(See(), "btnWeeklyQuest")) {
      return;
    }
    Press(See(), "btnWeeklyQuest");
    Wait(1.5);
    for (const WeeklyQuest_QuestConfig& quest : quests->GetQuestList()) {
      if (!quests->IsQuestRewardable(quest.type)) continue;
      Press(See(), "btnQuest" + EnumName(quest.type));
      Wait(2.5);
      if (quests->IsCollected(quest.type)) ++_questsCollected;
    }
    for (const WeeklyQuest_ChestConfig& chest : quests->GetChestList()) {
      if (quests->IsChestCollected(chest.chestId) ||
          quests->GetCurrentPoint() < chest.targetPoint) {
        continue;
      }
      Press(See(), fmt::format("btnChest{}", chest.chestId));
      Wait(1);
      if (quests->IsChestCollected(chest.chestId)) ++_chestsOpened;
      Settle();
      return;
    }
    Settle();
  }

  // Once nothing is owed any more, each claim's coins have been paid exactly.
  void ExpectClaimsPaid() {
    const std::string owed = Pref("owed_rewards");
    if (!owed.empty() && owed != "[]") return;
    if (const std::string wrong = _ledger.UnpaidClaims(); !wrong.empty()) Fail(wrong);
  }

  Object _owner;
  std::optional<TouchPlayer> _player;
  Ledger _ledger;
  const std::vector<std::string> _exits = Exits();
  std::map<std::string, int> _buttonWrongSince;
  std::set<std::string> _buttonFaultsToday;
  bool _rewardClaimed = false;
  int _weeklyPoints = 0;
  int _failures = 0;
};

TEST_F(MonthOfPlay, AWeekAndABitFromLevel25) {
  Live(25, ShortDays());
  EXPECT_GE(_runs["key collection"].confirmed, 1);
  EXPECT_GE(_runs["win streak"].started, 1);
  EXPECT_GE(_runs["duck race"].confirmed, 1);
  EXPECT_GE(_runs["pinata party"].confirmed, 1);
  EXPECT_GE(_runs["magic cauldron"].confirmed, 1);
  EXPECT_GE(_runs["season pass"].started, 1);
  EXPECT_GE(_seasons.highestStep, 1) << "the season climbed";
  EXPECT_GE(_dailyRewardDays, 3);
  EXPECT_GE(_dailyWins, 1);
}

class LongMonth : public MonthOfPlay, public testing::WithParamInterface<int> {};

TEST_P(LongMonth, TheWholeCycleAndTheDaysAroundIt) {
  if (!IsLongForm()) GTEST_SKIP() << "BOLTARA_STRESS=long plays the whole month";
  Live(GetParam(), LongDays());
  ExpectEveryFeatureCameRound();
  EXPECT_LE(_lastDayMegabytes, kMostResidentMegabytes) << "resident after the month";
  EXPECT_LE(_lastDayMegabytes, _firstDayMegabytes * kMostResidentGrowth)
      << "resident after the month against after its first day";
}

// A fresh install, and saves at levels 15, 25 and 60.
INSTANTIATE_TEST_SUITE_P(FromEachStart, LongMonth, testing::Values(0, 15, 25, 60));

}  // namespace
}  // namespace boltara
