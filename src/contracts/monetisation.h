/*
 * Gives each monetisation decision a small contract, so that a caller asks only for the answer it
 * needs. Most are services looked up by their own type and answer with a flag, an amount or a
 * list. Apart from CheckShow(), which has a default body, the members are pure and leave the
 * values to the implementation.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/services/services.h"

namespace boltara {

// What the active set of monetisation parameters says about one offer or button each. One override
// of CanShow would answer for all of a class's contracts, so each needs an object of its own.

class IShowInterstitialOnRetry : public IService<IShowInterstitialOnRetry> {
 public:
  // Callers on the retry path need only this call, since it consults CanShow() itself. An override
  // replaces that check as well.
  virtual void CheckShow(const std::string& position);
  virtual bool CanShow() const = 0;
};

class IBoosterPurchaseConfigProvider : public IService<IBoosterPurchaseConfigProvider> {
 public:
  virtual int PurchaseAmount() const = 0;
  virtual float PriceRate() const = 0;
};

class ICanShowBtnAdsPopupAddBox : public IService<ICanShowBtnAdsPopupAddBox> {
 public:
  virtual bool CanShow() const = 0;
};

class ICanShowBtnAdsPopupBooster : public IService<ICanShowBtnAdsPopupBooster> {
 public:
  virtual bool CanShow() const = 0;
};

class ICanShowPopupAdsAddBox : public IService<ICanShowPopupAdsAddBox> {
 public:
  virtual bool CanShow() const = 0;
};

class ICanShowPopupKeepOffer : public IService<ICanShowPopupKeepOffer> {
 public:
  virtual bool CanShow() const = 0;
};

class ICanShowPopupRemoveAdsAfterShowAdsFirstTime
    : public IService<ICanShowPopupRemoveAdsAfterShowAdsFirstTime> {
 public:
  virtual bool CanShow() const = 0;
};

class ICoinBarEndGameConfig : public IService<ICoinBarEndGameConfig> {
 public:
  virtual bool CanShow() const = 0;
  // Separate from CanShow(), so a caller has to ask both: the list alone does not tell whether the
  // bar is shown.
  virtual std::vector<float> Values() const = 0;
};

class ICoinButtonRightSide : public IService<ICoinButtonRightSide> {
 public:
  virtual bool IsRightSide() const = 0;
};

class IPopupReviveBtnAdsConfig : public IService<IPopupReviveBtnAdsConfig> {
 public:
  virtual bool CanShow() const = 0;
  virtual int DailyReviveCount() const = 0;
};

class IBoosterBonusTut : public IService<IBoosterBonusTut> {
 public:
  virtual int GetBoosterBonusTut() const = 0;
};

// Not an IService, unlike the other contracts here, so it has no service lookup of its own.
class IDailyRewardActiveCondition {
 public:
  virtual ~IDailyRewardActiveCondition() = default;

  virtual bool CanActivate() const = 0;
};

}  // namespace boltara
