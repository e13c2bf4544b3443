#pragma once

#include <expected>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/json/json.h"
#include "platform/ads/ad_network.h"

namespace boltara {

class Node;

// What the formats of the local ad network share: its settings, its journal, its delayed answers,
// and the one place on screen for a full-screen advertisement.
class LocalAdServer {
 public:
  using Answer = std::expected<AdInfo, ErrorInfo>;

  // The unit's own setting, or else the network's.
  static const Json& Setting(const std::string& unit, std::string_view name);
  static void Record(std::string_view call, const Json& details = {});
  static ErrorInfo Failure(const std::string& message);

  // In a later frame, and in the order of asking when the delays are equal.
  void Later(Action answer, double seconds = 0);
  // Journals a load, and answers it after the unit's latency.
  void Request(const std::string& format, const std::string& unit,
               std::function<void(const Answer&)> onAnswer);

  bool isInitialized = false;
  // The advertisement that covers the screen.
  Ref<Node> onScreen;

 private:
  Answer Auction(const std::string& format, const std::string& unit, double latency) const;

  // Owns the waits, so that they end with the scenes.
  Ref<Node> _host;
};

}  // namespace boltara
