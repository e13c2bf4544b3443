#pragma once

#include "engine/canvas/sprite.h"
#include "ui/theme/buttons.h"
#include "ui/theme/element.h"

namespace boltara {

inline constexpr Vec2 kOfferCardSize{960, 400};
inline constexpr ButtonOptions kCardButton{.width = 290, .height = 124};

// A button that is an IapPackBase, whose owner gives it a product.
Element PriceButton(const ButtonOptions& options);
// One for a product of the catalogue, which reports its purchases to analytics.
Element ProductButton(const std::string& sku, const ButtonOptions& options = kCardButton);

struct OfferCardOptions {
  std::string title;
  Sprite picture;
  Tone tone = Tone::Blue;
  // A few words across its corner.
  std::string tag;
};

// A wide card: the picture beside the goods, over the title and the button.
Element OfferCard(const OfferCardOptions& options, const Element& goods, const Element& button);
// Room for the rewards of such a card, each a RewardWidget of kCardRewardSize.
inline constexpr float kCardRewardSize = 150;
Element CardRewards(const Elements& widgets);

// Each shows what the product grants. A bundle's title is that of its rewards.
Element BundleCard(const std::string& sku, OfferCardOptions options);
Element CoinPackCard(const std::string& sku, Sprite picture, std::string tag = {});

}  // namespace boltara
