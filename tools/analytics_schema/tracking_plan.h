#pragma once

#include <string>
#include <vector>

// The analysts' descriptions of what the game may send. Reading one removes all white space from
// its names and values, and throws when it is malformed.
namespace boltara::Analytics {

struct EventKey {
  std::string keyName;
  // Empty for a key that takes any text.
  std::vector<std::string> listValues;
};

struct EventPlan {
  std::string eventName;
  std::vector<EventKey> listKey;
};

// An event that is listed again is merged into its first listing, which then moves to the end.
std::vector<EventPlan> ReadEventPlan(const std::string& json);

// The plan of the user properties, or of the machine-learning events.
std::vector<std::string> ReadNamePlan(const std::string& json);

}  // namespace boltara::Analytics
