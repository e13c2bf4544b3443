#pragma once

#include <memory>
#include <vector>

#include "ostra/providers/ad_provider_base.h"

// The units of the provider in use, for the debug panel. There are none until the network starts.
namespace boltara::ostra {

class IDebuggerUnitProvider {
 public:
  virtual ~IDebuggerUnitProvider() = default;

  virtual std::vector<AdUnit*> Ids() const = 0;
};

class IDebuggerInterstitialProvider : public IDebuggerUnitProvider {};
class IDebuggerRewardProvider : public IDebuggerUnitProvider {};

template <class Contract>
class UnitList final : public Object, public Contract {
 public:
  explicit UnitList(const std::unique_ptr<AdProviderBase>& side) : _side(side) {}

  std::vector<AdUnit*> Ids() const override {
    return _side ? _side->AllIds() : std::vector<AdUnit*>();
  }

 private:
  const std::unique_ptr<AdProviderBase>& _side;
};

}  // namespace boltara::ostra
