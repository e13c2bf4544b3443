#include "ostra/bridges/bidding_ids.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "ostra/bridges/remote_config.h"

namespace boltara::ostra {

// The reference is to the member, which the next call may rewrite; without a remote config the
// last list stays.
const std::vector<std::string>& AdmobBiddingIdsProvider::Ids() {
  if (const IRemoteConfig* remote = IGlobalService<IRemoteConfig>::Global()) {
    const std::string text = remote->GetRemoteConfigData(KEY_ADMOB_BIDDING_IDS, "");
    // "a1 | B2||" ends as {"a1", "B2"}: spaces go before the split, empty pieces after it.
    _admobBiddingIds = Split(ReplaceAll(text, " ", ""), '|');
    std::erase(_admobBiddingIds, "");
  }
  return _admobBiddingIds;
}

bool AdmobBiddingIdsProvider::ContainsId(std::string_view id) {
  return std::ranges::count(Ids(), ToLower(id), &ToLower) > 0;
}

}  // namespace boltara::ostra
