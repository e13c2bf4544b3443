#pragma once

#include "contracts/booster_types.h"
#include "ui/popups/popup.h"

namespace boltara {

class Image;
class Text;
class VButton;

// What a booster of that price costs at a price rate: halves go to the even coin, and it is never
// less than nothing.
int BoosterCoinPrice(int price, float rate);

// Sells boosters for coins, or one use right now for an advertisement.
class PopupBooster : public PopupT<eBoosterType> {
 public:
  Ref<Text> txtTitle, txtBoosterDesc, txtBoosterAmount, txtCoinPrice;
  Ref<Image> imgIcon;
  Ref<VButton> btnAds, btnCoin;

 protected:
  void OnAwake() override;
  void StartEnter() override;

 private:
  void BuyWithCoins();
  void BuyWithAdvertisement();
  Task<> ExitAndUse();

  int _earnAmount = 1;
  int _boosterCoinPrice = 100;
};

// Sells the opening of one box slot; its data opens the slot.
class PopupAddBox : public PopupT<Action> {
 public:
  Ref<Text> txtPrice;
  Ref<VButton> btnAds, btnCoin;

 protected:
  void OnAwake() override;

 private:
  void BuyWithCoins();
  void BuyWithAdvertisement();
  Task<> Finish();

  int _price = 100;
};

}  // namespace boltara
