/*
 * When the buttons start, moves the coin button last in the row if IsRightSide holds, otherwise
 * the ads button.
 */
#include "features/monetisation/diversity_layout.h"

#include "contracts/monetisation.h"
#include "engine/scene/node.h"

namespace boltara {

void ContainerButtonCoinAdsPositioner::OnStart() {
  (ICoinButtonRightSide::Service().IsRightSide() ? btnCoin : btnAds)->SetAsLastSibling();
}

}  // namespace boltara
