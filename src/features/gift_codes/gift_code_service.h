/*
 * Declares the service that turns a typed code into rewards: the list of valid codes comes from a
 * scriptable string, and the used ones are kept in preferences.
 */
#pragma once

#include "contracts/game_rewards.h"
#include "contracts/gift_codes.h"
#include "features/gift_codes/gift_code_data.h"
#include "framework/config/scriptable_values.h"
#include "framework/prefs/vprefs.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

// Pays each code of the operators' list once on this device.
class GiftCodeService final : public Component,
                              public IGiftCodeService,
                              public Needs<IGameRewardService, IPopupContainer> {
 public:
  void Init(IGameRewardService& rewards, IPopupContainer& popups) override;

  // Returns false with a message for a used or unknown code, and pays nothing then.
  GiftCodeResult TryCollectGiftCodeData(const std::string& code) override;
  void ShowPopup() override;

  Ref<ScriptableString> giftCodeCollectionData;

 protected:
  void OnStart() override;

 private:
  bool IsCollectedCode(const std::string& code) const;
  void MarkCodeAsCollected(const std::string& code);

  // The used codes in one text, each followed by kGiftCodeSeparator.
  PrefsString _collectedGiftCodes{"collected_gift_codes"};
  // Parsed from giftCodeCollectionData and keyed by code.
  std::map<std::string, GiftCodeData> _giftCodeDicts;
  IGameRewardService* _gameRewardService = nullptr;
  Ref<IPopupContainer> _popupContainer;
};

}  // namespace boltara
