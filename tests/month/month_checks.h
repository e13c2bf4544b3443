#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/live_events.h"
#include "engine/json/json.h"

namespace boltara {

class Node;

// The player's coins and boosters against what the journal says came and went, and the rewards
// that the game owed against those it paid.
class Ledger {
 public:
  // From the balances as they stand.
  void Open();
  // Every journal entry, across restarts.
  void Note(const Json& entry);
  // Every log line, across restarts.
  void NoteLine(const std::string& line);
  // Empty while the balances agree with the journal.
  std::string Disagreement() const;
  // Empty while the coins paid under each claim's placement are those that were claimed there;
  // only fair when nothing is owed and nothing is on its way.
  std::string UnpaidClaims() const;

  int claims = 0;

 private:
  int _coins = 0;
  std::map<std::string, int> _boosters;
  std::map<std::string, int> _claimedCoins, _paidCoins;
};

// What the home screen shows of one timed feature.
struct HomeButton {
  bool shown = false;
  std::string timer;
  const Node* node = nullptr;
};

// A feature with a home button, a timer and popups of its own.
struct LiveFeature {
  std::string name;
  // The type names of its popups begin so.
  std::string popupPrefix;
  std::function<ILiveEvent*()> service;
  // Nothing while the home screen has no such button.
  std::function<std::optional<HomeButton>()> button;
};

// The five timed events of the calendar, and the season pass.
const std::vector<LiveFeature>& LiveFeatures();

// Empty when the button shows its feature's state: there exactly while the feature says so, and its
// timer within a second or two of the feature's time left, or the teaser's level.
std::string ButtonDisagreement(const LiveFeature& feature);

// The live features with a popup open in this look; an event's information over its own main
// popup is one event.
std::vector<std::string> FeaturesWithPopups(const Json& look);

}  // namespace boltara
