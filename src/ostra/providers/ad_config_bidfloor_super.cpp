/*
 * Lays remote JSON over the bid floor settings. ParseConfig tidies the object with AsOverride,
 * reads it into a copy and replaces the settings only when all of it was read.
 */
#include "ostra/providers/ad_config_bidfloor_super.h"

namespace boltara::ostra {
namespace {

// Drops the nulls, and spells out the empty list of a record that has none.
Json AsOverride(const Json& remote) {
  if (!remote.IsObject()) throw JsonError("expected an object");
  Json members = Json::Object();
  for (auto [name, value] : remote.Members()) {
    // The explicit empty list replaces the old one: {"interIos": {"DefaultId": "a"}} leaves
    // interIos with no BidfloorIds.
    if (value.IsObject() && value["BidfloorIds"].IsNull()) value.Set("BidfloorIds", Json::Array());
    // An erased DefaultId keeps its present value.
    if (value.IsObject() && value["DefaultId"].IsNull()) value.Erase("DefaultId");
    if (!value.IsNull()) members.Set(name, std::move(value));
  }
  return members;
}

}  // namespace

std::vector<std::string> AdUnitConfig_BidfloorSuper::AllIds() const {
  std::vector<std::string> ids = BidfloorIds;
  // DefaultId comes first, even when it is empty.
  ids.insert(ids.begin(), DefaultId);
  return ids;
}

void AdConfig_BidfloorSuper::ParseConfig(const std::string& rawData) {
  if (rawData.empty()) return Log::Error("Raw data is empty or null.");
  try {
    AdConfig_BidfloorSuper parsed = *this;
    ReadInto(AsOverride(Json::Parse(rawData)), parsed);
    *this = std::move(parsed);
  } catch (const JsonError& error) {
    Log::Error("Failed to parse raw data: {}", error.what());
  }
}

}  // namespace boltara::ostra
