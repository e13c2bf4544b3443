#pragma once

#include <map>
#include <string>

namespace boltara::ostra {

class IAdEcpmProvider {
 public:
  virtual ~IAdEcpmProvider() = default;

  // The unit's price floor; 0 for one that has none.
  virtual double GetEcpm(const std::string& adUnitId) const = 0;
};

// The floors of remote configuration, read once: a line "id,floor" for each unit.
class AdUnitEcpmDictionary final : public IAdEcpmProvider {
 public:
  static constexpr const char* AD_UNIT_BIDFLOOR_DICTIONARY_KEY = "ad_unit_bidfloor_dictionary";

  AdUnitEcpmDictionary();

  double GetEcpm(const std::string& adUnitId) const override;

 private:
  std::map<std::string, double> _adUnitFloorDictionary;
};

}  // namespace boltara::ostra
