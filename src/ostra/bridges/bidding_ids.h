#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boltara::ostra {

// The network placements that are bought by bidding.
class IAdmobBiddingIdsProvider {
 public:
  virtual ~IAdmobBiddingIdsProvider() = default;

  virtual const std::vector<std::string>& Ids() = 0;
  // In any letter case.
  virtual bool ContainsId(std::string_view id) = 0;
};

// Reads the remote list anew for every question.
class AdmobBiddingIdsProvider final : public IAdmobBiddingIdsProvider {
 public:
  static constexpr const char* KEY_ADMOB_BIDDING_IDS = "id_Admob_Bidding";

  const std::vector<std::string>& Ids() override;
  bool ContainsId(std::string_view id) override;

 private:
  std::vector<std::string> _admobBiddingIds;
};

}  // namespace boltara::ostra
