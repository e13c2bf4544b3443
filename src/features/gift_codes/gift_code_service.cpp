/*
 * Redeems gift codes against a parsed list and remembers the used ones in a preference. The list
 * is read at start and replaced whole when its text changes. A redeemed code is recorded before
 * its rewards are claimed.
 */
#include "features/gift_codes/gift_code_service.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "features/gift_codes/ui/popup_gift_code.h"

namespace boltara {

void GiftCodeService::Init(IGameRewardService& rewards, IPopupContainer& popups) {
  _gameRewardService = &rewards;
  _popupContainer = popups;
}

void GiftCodeService::OnStart() {
  const auto readList = [this](const std::string& text) { _giftCodeDicts = ParseGiftCodes(text); };
  giftCodeCollectionData->RegisterOnValueChanged(*this, readList);
  readList(giftCodeCollectionData->Value());
}

GiftCodeResult GiftCodeService::TryCollectGiftCodeData(const std::string& code) {
  // Tested before the list, so a used code is still reported as used after it has left the list.
  if (IsCollectedCode(code)) return {false, "Gift code has been used"};
  const auto entry = _giftCodeDicts.find(code);
  if (entry == _giftCodeDicts.end()) return {false, "Gift code is invalid"};

  MarkCodeAsCollected(code);
  _gameRewardService->ClaimReward("Redeem Code", entry->second.Rewards(), "gift_code");
  return {true, "Congratulations! You have received the gift"};
}

void GiftCodeService::ShowPopup() { Run(_popupContainer->Push<PopupGiftCode>()); }

bool GiftCodeService::IsCollectedCode(const std::string& code) const {
  // The stored text ends with a separator, so splitting it can yield an empty piece that an empty
  // code would match.
  return !code.empty() &&
         std::ranges::count(Split(_collectedGiftCodes.Value(), kGiftCodeSeparator), code) > 0;
}

void GiftCodeService::MarkCodeAsCollected(const std::string& code) {
  // With "A|" stored, adding B gives "A|B|".
  _collectedGiftCodes.SetValue(_collectedGiftCodes.Value() + code + kGiftCodeSeparator);
}

}  // namespace boltara
