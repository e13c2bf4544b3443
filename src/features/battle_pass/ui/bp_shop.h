#pragma once

#include "contracts/battle_pass.h"
#include "contracts/purchases.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"
#include "ui/theme/element.h"

namespace boltara {

class AvatarFrameUI;
class IBundleScroll;
class Text;
class VButton;

namespace BattlePass {

// The shop's place for the pass: its bundle, while a season runs without premium.
class BPInShop final : public Component, public Needs<IBattlePassService, IPopupContainer> {
 public:
  void Init(IBattlePassService& service, IPopupContainer& popups) override {
    _Service = &service;
    _PopupContainer = &popups;
  }

  void OnStartBp();
  void OnActivateBP();

  Ref<Node> _BundleParent;

 protected:
  void OnCreate() override;

 private:
  Task<> Build();

  IBattlePassService* _Service = nullptr;
  IPopupContainer* _PopupContainer = nullptr;
};

// The pass's bundle in the shop: the premium avatar and frame, and the price of pack 1.
class BPBundle final : public Component, public Needs<IBattlePassService, IIapService> {
 public:
  void Init(IBattlePassService& service, IIapService& iap) override {
    _Service = &service;
    _Iap = &iap;
  }

  Ref<VButton> _BtnActivate;
  Ref<AvatarFrameUI> avatarFrameUI;
  Ref<Text> _TextPrice;

 protected:
  void OnCreate() override;

 private:
  IBattlePassService* _Service = nullptr;
  IIapService* _Iap = nullptr;
};

// The carousel's page for the pass.
class BPOfferController final : public Component {
 public:
  Ref<Node> _OfferParent;

 protected:
  void OnCreate() override;

 private:
  Task<> Build();
};

// The pass's page in the sales carousel, which lays its pages out again after a purchase.
class BPOffer final : public Component, public Needs<IBattlePassService> {
 public:
  void Init(IBattlePassService& service) override { _Service = &service; }
  void OnPurchase();

  Ref<VButton> _BtnActivate;
  Ref<AvatarFrameUI> _AvatarFrameUI;

 protected:
  void OnCreate() override;

 private:
  IBattlePassService* _Service = nullptr;
};

Element BattlePassShopHolder();
Element BattlePassCarouselPage();
struct SeasonLook;

Element BundleLook(const SeasonLook& look);
Element OfferLook(const SeasonLook& look);

}  // namespace BattlePass
}  // namespace boltara
