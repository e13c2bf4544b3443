/*
 * Repaints the lives counter from the live service, choosing between the normal, full and
 * unlimited looks and writing the count.
 */
#include "features/lives/ui/lives_widgets.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace boltara {

void LiveSystem_BarCurrency::OnStart() {
  if (!_lives->IsEnable()) GetNode().SetActive(false);
}

void LiveSystem_BarCurrency::DoUpdate() {
  const bool isUnlimited = _lives->IsInfinityLive();
  // Unlimited lives count as full whatever the stored number, so the countdown gives way to the
  // unlimited time.
  const bool isFull = isUnlimited || _lives->IsFullLive();
  groupNormal->SetActive(!isUnlimited);
  groupInfinity->SetActive(isUnlimited);
  groupTime->SetActive(!isFull);
  groupFull->SetActive(isFull);
  txtFull->SetActive(!isUnlimited);
  txtUnlimited->SetActive(isUnlimited);
}

void LiveSystem_TextLiveLeft::DoUpdate() {
  Text::Beside(*this).SetText(std::to_string(ILiveService::Service().LiveLeft()));
}

}  // namespace boltara
