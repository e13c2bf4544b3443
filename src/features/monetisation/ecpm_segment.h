#pragma once

#include "contracts/diversity.h"
#include "framework/config/scriptable_values.h"

namespace boltara {

// The value assets by which the revenue of the first loaded advertisement is judged.

template <class Contract>
struct EcpmThreshold : ScriptableFloat, Contract {
  double GetAdRevThreshold() const override { return Value(); }
};

// Its entries are the lower bounds of the bins, highest first.
template <class Contract>
struct EcpmBinTable : ScriptableFloatArray, Contract {
  static constexpr int kNoBin = 9999;

  int GetBin(double adRevenue) const override {
    for (int bin = 0; bin < std::ssize(Value()); ++bin) {
      if (adRevenue >= Value()[bin]) return bin;
    }
    return kNoBin;
  }
};

using EcpmSegmentAdsSwitchToIapThreshold = EcpmThreshold<IAdsSwitchToIapEcpmThresholdProvider>;
using EcpmSegmentBlendedSwitchToAdsThreshold =
    EcpmThreshold<IBlendedSwitchToAdsEcpmThresholdProvider>;
using EcpmSegmentBinDataAdsCampaignData = EcpmBinTable<IEcpmSegmentBinDataAdsCampaignProvider>;
using EcpmSegmentBinDataBldCampaignData = EcpmBinTable<IEcpmSegmentBinDataBldCampaignProvider>;

struct EcpmSegmentPermission : ScriptableBool, IEcpmSegmentSwitchPermission {
  bool CanSwitch() const override { return Value(); }
};

}  // namespace boltara
