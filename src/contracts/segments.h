/*
 * Defines the player's segments in two forms: the stored document with its audiences, and the
 * enums that sum them up. ICdpSegment delivers documents through callbacks, either for one request
 * or to a change listener, while ICdpSegmentProvider returns an enum directly. How a document
 * becomes an enum is left to the implementations.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "framework/services/services.h"

namespace boltara {

// Counting resumes after each given value: only_inter is 0, ad_whale 3, iap_minnow 100 and
// iap_whale 102. A new enumerator in the middle of a run shifts those after it.
enum class ECdpSegment {
  // Must be chosen by name, because ECdpSegment{} gives only_inter.
  no_value = -1,
  only_inter,
  ad_minnow,
  ad_dolphin,
  ad_whale,
  iap_minnow = 100,
  iap_dolphin,
  iap_whale
};
BOOST_DESCRIBE_ENUM(ECdpSegment, no_value, only_inter, ad_minnow, ad_dolphin, ad_whale, iap_minnow,
                    iap_dolphin, iap_whale)

enum class EUserSegment { high, medium, low };
BOOST_DESCRIBE_ENUM(EUserSegment, high, medium, low)

// One audience that the player belongs to.
struct CdpSegmentCategory {
  std::string audience_id;
  std::string audience_name;
  std::string category;
};
BOOST_DESCRIBE_STRUCT(CdpSegmentCategory, (), (audience_id, audience_name, category))

struct DocumentTimestamp {
  std::int64_t seconds = 0;
  int nanoseconds = 0;
};
BOOST_DESCRIBE_STRUCT(DocumentTimestamp, (), (seconds, nanoseconds))

// A device's document in the collection "cdp_segments".
struct CdpSegmentData {
  std::string cdp_created_timestamp;
  DocumentTimestamp created_at;
  std::string refresh_id;
  std::vector<CdpSegmentCategory> segments;
  std::string user_id;
};
BOOST_DESCRIBE_STRUCT(CdpSegmentData, (),
                      (cdp_created_timestamp, created_at, refresh_id, segments, user_id))

class ICdpSegment : public IService<ICdpSegment> {
 public:
  using SegmentHandler = std::function<void(const CdpSegmentData&)>;

  virtual void GetSpecificCdpSegment(const std::string& documentId, SegmentHandler onSuccess,
                                     std::function<void(const std::string&)> onFailed) = 0;
  // Takes no failure handler, unlike the call above, so silence does not tell a caller whether
  // listening works.
  virtual void ListenToCdpSegment(const std::string& documentId,
                                  SegmentHandler onCdpSegmentChanged) = 0;
};

class ICdpSegmentProvider {
 public:
  virtual ~ICdpSegmentProvider() = default;

  virtual ECdpSegment GetCdpSegment() const = 0;
  virtual EUserSegment GetUserSegment() const = 0;
};

}  // namespace boltara
