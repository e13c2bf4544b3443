/*
 * Parses the remote price floors once, at construction, and answers lookups from the resulting
 * map.
 */
#include "ostra/providers/ad_unit_ecpm_dictionary.h"

#include <cmath>

#include "engine/core/strings.h"
#include "ostra/bridges/remote_config.h"

namespace boltara::ostra {

AdUnitEcpmDictionary::AdUnitEcpmDictionary() {
  const std::string text =
      RemoteConfigUtility::GetRemoteConfigData(AD_UNIT_BIDFLOOR_DICTIONARY_KEY);
  for (const std::string& line : Split(text, '\n')) {
    const std::vector<std::string> parts = Split(line, ',');
    // "abc, 1.5" gives abc a floor of 1.5, while "abc,1,5" has three parts and is skipped.
    if (parts.size() != 2) continue;
    const std::string id(Trim(parts[0]));
    const std::optional<double> floor = ParseDouble(Trim(parts[1]));
    // NaN is refused because it would break the sorting of units by floor. For a repeated id the
    // last valid line wins.
    if (!id.empty() && floor && !std::isnan(*floor)) _adUnitFloorDictionary[id] = *floor;
  }
}

double AdUnitEcpmDictionary::GetEcpm(const std::string& adUnitId) const {
  const auto found = _adUnitFloorDictionary.find(adUnitId);
  return found == _adUnitFloorDictionary.end() ? 0 : found->second;
}

}  // namespace boltara::ostra
