/*
 * Lays out the pass's cards for the shop and the sales carousel. The two holders give their
 * component an empty parent node, and the two looks fill an offer card from a SeasonLook, binding
 * the parts that the component works with later.
 */
#include "engine/text/text.h"
#include "features/battle_pass/ui/bp_look.h"
#include "features/battle_pass/ui/bp_shop.h"
#include "features/profile/ui/avatar_frame_ui.h"
#include "features/shop/ui/pack_cards.h"
#include "ui/theme/theme.h"

namespace boltara::BattlePass {
namespace {

constexpr float kPortraitSide = 200;

// The portrait goes into the caller's Ref, so both cards share this row and each component still
// reaches its own frame.
Element Goods(Ref<AvatarFrameUI>& portrait) {
  return Row({.gap = 20}, Portrait(kPortraitSide).Bind(portrait),
             Column({.gap = 8}, Label("Premium rewards", {.size = 38}),
                    Label("Avatar & frame", {.size = 38}), Label("Max lives 8", {.size = 38})));
}

}  // namespace

Element BattlePassShopHolder() {
  return Widget<BPInShop>("BattlePassShop", [](BPInShop& shop) {
    // The bound parent is nested in a second stack of the same size; the carousel page binds its
    // outer stack itself.
    return Stack(kOfferCardSize, Stack(kOfferCardSize).Bind(shop._BundleParent));
  });
}

Element BattlePassCarouselPage() {
  return Widget<BPOfferController>("BPOfferController", [](BPOfferController& offer) {
    return Stack(kOfferCardSize).Bind(offer._OfferParent);
  });
}

Element BundleLook(const SeasonLook& look) {
  return Widget<BPBundle>("BPBundle", [&look](BPBundle& bundle) {
    return OfferCard(
        {.title = look.name, .picture = look.ticket, .tone = look.premium, .tag = "Premium"},
        Goods(bundle.avatarFrameUI),
        Button(FIELD(bundle._BtnActivate), "", kCardButton).Bind(bundle._TextPrice));
  });
}

Element OfferLook(const SeasonLook& look) {
  return Widget<BPOffer>("BPOffer", [&look](BPOffer& offer) {
    return OfferCard(
        {.title = look.name, .picture = look.ticket, .tone = look.premium, .tag = "Premium"},
        Goods(offer._AvatarFrameUI), Button(FIELD(offer._BtnActivate), "See", kCardButton));
  });
}

}  // namespace boltara::BattlePass
