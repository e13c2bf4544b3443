#pragma once

#include <functional>
#include <string>

namespace boltara {

enum class FetchOutcome { Succeeded, Failed, Canceled };

struct RemoteValue {
  enum class Source { None, Server };

  std::string text;
  Source source = Source::None;
};

// The outside service that holds the operators' tuning values. What is fetched shows only once it
// is activated, and then stays, across runs too, until a later fetch is activated.
class IRemoteValues {
 public:
  virtual ~IRemoteValues() = default;

  // Always asks the server.
  virtual void Fetch(std::function<void(FetchOutcome)> onDone) = 0;
  virtual void Activate(std::function<void()> onDone) = 0;
  virtual RemoteValue GetValue(const std::string& key) const = 0;
};

}  // namespace boltara
