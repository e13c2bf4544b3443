/*
 * Checks a running game against a second account of what it should hold and show. Ledger starts
 * from the real balances, adds what journal entries and log lines report, and compares the sums
 * with the services on request. LiveFeatures is the table that the other checks walk: it ties each
 * feature's service to its home button and popup prefix. The checks return text, empty when all
 * agrees, and leave it to the caller to fail.
 */
#include "month/month_checks.h"

#include <algorithm>
#include <regex>

#include <fmt/core.h>

#include "contracts/battle_pass.h"
#include "contracts/boosters.h"
#include "contracts/coins.h"
#include "contracts/duck_race.h"
#include "contracts/key_collection.h"
#include "contracts/magic_cauldron.h"
#include "contracts/pinata_party.h"
#include "contracts/win_streak.h"
#include "engine/core/enum_name.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "features/battle_pass/ui/bp_home.h"
#include "features/duck_race/ui/dr_button.h"
#include "features/key_collection/ui/keyclt_button.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "features/magic_cauldron/ui/mc_button.h"
#include "features/pinata_party/ui/pp_button.h"
#include "features/win_streak/ui/wtk_button.h"
#include "framework/helpers/time_helpers.h"

namespace boltara {
namespace {

// The countdown looks once a second, and a look of the game may fall either side of its tick.
constexpr int kTimerSlackBefore = 2;
constexpr int kTimerSlackAfter = 1;
constexpr int kMinute = 60, kHour = 3600, kDay = 24 * kHour;
// Finer than the smallest unit that a text of minutes or hours shows.
constexpr int kSampleSeconds = 30;

// The amount arrives as text; "50" with "_out" gives -50, and text that is no number counts as 0.
int Signed(const Json& params) {
  const int value = Parse<int>(params["value"].AsString()).value_or(0);
  return params["action_name"] == "_out" ? -value : value;
}

// Open and Disagreement both walk this list, so every key that Disagreement looks up was stored by
// Open.
std::vector<eBoosterType> Boosters() {
  std::vector<eBoosterType> types = EnumValues<eBoosterType>();
  std::erase(types, eBoosterType::None);
  return types;
}

// Holder is deduced from the member pointer and may be a base of Button, which lets one template
// read the timer of different button classes. Inactive buttons are searched too: a hidden one must
// come back as not shown, since an empty result makes ButtonDisagreement skip the feature.
template <class Button, class Holder>
std::optional<HomeButton> Shown(const Ref<Text> Holder::* timer) {
  const std::vector<Button*> all = Scenes::FindAll<Button>(Inactive::Include);
  if (all.empty()) return std::nullopt;
  const Button& button = *all.front();

  const Ref<Text>& text = button.*timer;
  return HomeButton{button.GetNode().IsActiveSelf(), text ? text->GetText() : "",
                    &button.GetNode()};
}

// Tells nothing about a run being on: it only gives the table one signature for every service, and
// the result may be null.
template <class Service>
ILiveEvent* Running() {
  return Service::TryGet();
}

}  // namespace

// Replaces the balances but keeps the claimed and paid sums, so the ledger can be reopened after a
// mismatch without forgetting claims. It must run before Disagreement, whose lookups throw on a
// missing booster.
void Ledger::Open() {
  _coins = ICoinService::Service().GetCoin();
  for (const eBoosterType type : Boosters()) {
    _boosters[EnumName(type)] = IBoosterPersistentData::Service().GetBoosterAmount(type);
  }
}

void Ledger::Note(const Json& entry) {
  if (!(entry["service"] == "analytics") || !(entry["call"] == "event")) return;
  const Json& params = entry["params"];
  if (entry["name"] == "hard_currency" && params["currency"] == "coin") {
    _coins += Signed(params);
    // Only income is filed by placement, for UnpaidClaims; spending changes just the balance.
    if (params["action_name"] == "_in")
      _paidCoins[params["placement"].AsString()] += Signed(params);
  } else if (entry["name"] == "booster_track" && params["action_name"] != "use") {
    _boosters[params["booster_name"].AsString()] += Signed(params);
  }
}

// The reward service's line for each claim: "Claimed at <placement>: COIN 50, BOOSTER_DRILL 1".
void Ledger::NoteLine(const std::string& line) {
  static const std::regex owed(R"(^Claimed at (.*): (.*)$)");
  // COIN must open an item of the list, so a longer name that ends in COIN is not taken for it.
  // "COIN 50, BOOSTER_DRILL 1, COIN 20" adds 70.
  static const std::regex coins(R"((?:^|, )COIN (\d+))");
  std::smatch match;
  if (!std::regex_match(line, match, owed)) return;
  ++claims;
  // The iterator below points into rewards, which therefore has to be a named string that outlives
  // the loop.
  const std::string placement = match[1], rewards = match[2];
  for (auto it = std::sregex_iterator(rewards.begin(), rewards.end(), coins);
       it != std::sregex_iterator(); ++it) {
    _claimedCoins[placement] += Parse<int>((*it)[1].str()).value_or(0);
  }
}

std::string Ledger::Disagreement() const {
  std::string wrong;
  if (const int coins = ICoinService::Service().GetCoin(); coins != _coins) {
    wrong += fmt::format("{} coins where the journal says {}; ", coins, _coins);
  }
  for (const eBoosterType type : Boosters()) {
    const int stock = IBoosterPersistentData::Service().GetBoosterAmount(type);
    if (stock != _boosters.at(EnumName(type))) {
      wrong += fmt::format("{} {} where the journal says {}; ", stock, EnumName(type),
                           _boosters.at(EnumName(type)));
    }
  }
  return wrong;
}

std::string Ledger::UnpaidClaims() const {
  std::string wrong;
  // Walks the claims only: coins paid at a placement without any claim are no disagreement.
  for (const auto& [placement, claimed] : _claimedCoins) {
    const auto paid = _paidCoins.find(placement);
    const int got = paid == _paidCoins.end() ? 0 : paid->second;
    if (got != claimed) {
      wrong += fmt::format("{} coins claimed at {}, {} paid; ", claimed, placement, got);
    }
  }
  return wrong;
}

const std::vector<LiveFeature>& LiveFeatures() {
  // The names also serve callers as keys for their own tallies, so renaming one here means
  // renaming it there.
  static const std::vector<LiveFeature> features = {
      {"win streak", "WTK_", Running<IWTKService>,
       [] { return Shown<WinStreak::WTK_Button>(&LiveEventButton::txtTime); }},
      {"key collection", "KeyCLT_", Running<IKeyCLTService>,
       [] { return Shown<KeyCollection::KeyCLT_Button>(&LiveEventButton::txtTime); }},
      {"duck race", "DR_", Running<IDRService>,
       [] { return Shown<DuckRace::DR_Button>(&LiveEventButton::txtTime); }},
      {"pinata party", "PinataParty_", Running<IPinataPartyService>,
       [] { return Shown<PinataParty::PinataParty_Button>(&LiveEventButton::txtTime); }},
      {"magic cauldron", "MagicCauldronPopup", Running<IMagicCauldronService>,
       [] {
         // This button keeps its timer in a field of its own, not in LiveEventButton's.
         return Shown<MagicCauldron::MagicCauldronButton>(
             &MagicCauldron::MagicCauldronButton::_TxtTime);
       }},
      {"season pass", "BP_Popup_", Running<IBattlePassService>,
       [] { return Shown<BattlePass::BPUIButton>(&LiveEventButton::txtTime); }},
  };
  return features;
}

std::string ButtonDisagreement(const LiveFeature& feature) {
  const ILiveEvent* event = feature.service();
  const std::optional<HomeButton> button = feature.button();
  if (!event || !button) return "";
  const bool expected = event->IsCanShowButton();
  if (button->shown != expected) {
    return fmt::format("the {} button is {} while the event says {}", feature.name,
                       button->shown ? "shown" : "hidden", expected ? "shown" : "hidden");
  }
  if (!expected) return "";
  // A shown button needs one of three reasons: a run, an end still to be confirmed, or a level not
  // yet reached.
  if (!event->IsActive() && !event->IsNotConfirmedCompleted() && !event->IsNotEnoughtLv()) {
    return fmt::format("the {} button is shown with no run, no end to show and no teaser",
                       feature.name);
  }
  // Comes before the countdown because a teaser's text is a level, not a time.
  if (event->IsNotEnoughtLv()) {
    const std::string teaser = fmt::format("Level {}", event->GetLevelUnlock());
    return button->timer == teaser ? ""
                                   : fmt::format("the {} teaser says \"{}\", not \"{}\"",
                                                 feature.name, button->timer, teaser);
  }
  const int left = std::max(event->GetTimeRemain(), 0);
  // The cauldron's own button says so where the others count down to nothing.
  if (left == 0 && (button->timer == "Finish" || button->timer == "0s ")) return "";
  // The countdown looks again only when its text could change: each second in the last hour,
  // each minute below a day, each hour above; the text may be as old as one such step.
  const int step = left > kDay + kHour ? kHour : left > kHour + kMinute ? kMinute : 1;
  const int most = left + step + kTimerSlackAfter;
  for (int seconds = std::max(left - kTimerSlackBefore, 0); seconds <= most;
       seconds += std::min(step, kSampleSeconds)) {
    if (button->timer == GameHelper::SecondToStringShort(seconds)) return "";
  }
  if (button->timer == GameHelper::SecondToStringShort(most)) return "";
  return fmt::format("the {} timer says \"{}\" with {} s left", feature.name, button->timer, left);
}

std::vector<std::string> FeaturesWithPopups(const Json& look) {
  std::vector<std::string> open;
  for (const Json& popup : look["popups"].Items()) {
    for (const LiveFeature& feature : LiveFeatures()) {
      // Two popups of one feature add its name once, so a result longer than one means that
      // different features overlap.
      if (popup.AsString().starts_with(feature.popupPrefix) &&
          std::ranges::count(open, feature.name) == 0) {
        open.push_back(feature.name);
      }
    }
  }
  return open;
}

}  // namespace boltara
