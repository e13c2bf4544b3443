#pragma once

#include "contracts/segments.h"

namespace boltara {

// The collection of the players' segment documents. One that is missing or unreadable gives a
// warning. Any handler may be empty.
struct SegmentDocuments {
  using FailureHandler = std::function<void(const std::string&)>;

  static void Read(const std::string& id, ICdpSegment::SegmentHandler onRead,
                   FailureHandler onFailed);
  static void Listen(const std::string& id, ICdpSegment::SegmentHandler onChanged);
};

}  // namespace boltara
