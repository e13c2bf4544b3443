/*
 * Builds the shop's cards from a SKU: the catalogue gives the product to sell, and the reward
 * dictionary gives the goods to show. PriceButton makes a bare pack, and ProductButton adds a
 * product and analytics to it. OfferCard lays out the wide card around goods and a button made by
 * its caller, which is how BundleCard uses it. CoinPackCard has a layout of its own, with the
 * amount of the first reward as its number.
 */
#include "features/shop/ui/pack_cards.h"
#include "features/rewards/ui/reward_widget.h"
#include "features/shop/catalogue.h"
#include "features/shop/iap_reward_dictionary.h"
#include "features/shop/ui/iap_pack.h"
#include "features/shop/ui/iap_track_bundle_parasite.h"
#include "framework/config/configs.h"
#include "ui/theme/shrink_to_parent.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

constexpr float kGoodsHeight = 216;
// Three rewards of 150 with gaps of 10 take 470 and fit. Four take 630, which is when
// ShrinkToParent in OfferCard is needed.
constexpr float kGoodsWidth = 600;

// A card shows its product's first reward large.
const GameRewardDatasSO& RewardsOf(const std::string& sku) {
  const GameRewardDatasSO* rewards = IIapRewardDictionary::Service().GetRewardData(sku);
  // An empty set is refused like a missing one, because CoinPackCard reads the reward at index 0.
  if (!rewards || rewards->Rewards().empty()) {
    Configs::Refuse(IapRewardDictionary::CONFIG_NAME, "rewardDatas: nothing for '" + sku + "'");
  }
  return *rewards;
}

Element Shining(Sprite picture, float side) {
  // The glow is a quarter larger than the picture, so it shows around it: a side of 196 gets a
  // glow of 245.
  return Stack(Vec2(side), Icon("ui/glow", side * 1.25f).Tint(palette::kGlow.WithAlpha(0.7f)),
               Icon(std::move(picture), side));
}

}  // namespace

Element PriceButton(const ButtonOptions& options) {
  // The options are captured by value, since the lambda may run after the caller's reference has
  // ended.
  return Widget<IapPackBase>("Pack", [options](IapPackBase& pack) {
    return Column({}, Button(FIELD(pack.btnPurchase), "", options));
  });
}

Element ProductButton(const std::string& sku, const ButtonOptions& options) {
  const IIapConfig& product = CatalogueEntry(sku);
  // The product is captured by reference and the pack keeps its address, so the catalogue entry
  // must outlive the button. The tracker gets the tracking id of the product, not the SKU.
  return PriceButton(options)
      .Name(sku)
      .With<IapTrack_BundleParasite>(product.FirebaseTrackingId())
      .Set<IapPackBase>([&product](IapPackBase& pack) { pack.SetIapConfig(product); });
}

Element OfferCard(const OfferCardOptions& options, const Element& goods, const Element& button) {
  return Plate(Toned("card", options.tone))
      .Name("Offer")
      .Size(kOfferCardSize.x, kOfferCardSize.y)
      .BlockTouches()
      .Add(Plate("ui/panel", 0.6f)
               .Size(kOfferCardSize.x - 44, kGoodsHeight)
               .Dock(anchor::kTop, {0, 22})
               .Add(Stack({kGoodsWidth, kGoodsHeight}, Element(goods).With<ShrinkToParent>())
                        .Dock(anchor::kRight, {24, 0})),
           Shining(options.picture, 196).At(anchor::kTopLeft, {168, -130}),
           Heading(options.title, {.size = 58, .outline = palette::Dark(options.tone)})
               .MaxWidth(560)
               .Dock(anchor::kBottomLeft, {44, 58}),
           Element(button).Dock(anchor::kBottomRight, {28, 30}),
           OnlyIf(!options.tag.empty(),
                  Tag(options.tag, Tone::Red, 56).Rotate(8).At(anchor::kTopLeft, {96, -22})));
}

Element CardRewards(const Elements& widgets) { return Row({.gap = 10}, widgets); }

Element BundleCard(const std::string& sku, OfferCardOptions options) {
  const GameRewardDatasSO& set = RewardsOf(sku);
  // Replaces any title the caller put in the options, which are a copy here.
  options.title = set.Title();
  const auto widget = [](GameRewardData reward) { return RewardWidget(reward, kCardRewardSize); };
  return OfferCard(options, CardRewards(ForEach(set.Rewards(), widget)), ProductButton(sku));
}

Element CoinPackCard(const std::string& sku, Sprite picture, std::string tag) {
  return Plate(Toned("card", Tone::Cream))
      .Name("CoinPack")
      .Add(Shining(std::move(picture), 212).At(anchor::kTop, {0, -138}),
           Number(RewardsOf(sku).Rewards().at(0).GetAmount(), {.size = 62})
               .At(anchor::kTop, {0, -284}),
           ProductButton(sku, {.width = 260, .height = 112}).Dock(anchor::kBottom, {0, 34}),
           OnlyIf(!tag.empty(), Tag(tag, Tone::Red, 52).At(anchor::kTop, {0, -6})));
}

}  // namespace boltara
