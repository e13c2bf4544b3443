#pragma once

namespace boltara {

// The places that features may fill with Slots::Add. Sizes are in canvas units.

// Columns of round buttons, 200 wide, down the sides of the home page.
inline constexpr const char* kHomeLeftSlot = "home/left";
inline constexpr const char* kHomeRightSlot = "home/right";
// 150 by 150, at the left end of the home screen's top bar.
inline constexpr const char* kHomeProfileSlot = "home/profile";
// The cards at the top of the shop, each kOfferCardSize, for the sales to fill.
inline constexpr const char* kShopOffersSlot = "shop/offers";
// The season pass's card in the sales carousel, kOfferCardSize.
inline constexpr const char* kBattlePassOfferSlot = "sales/battle_pass_offer";
// The whole page between the top bar and the tab bar.
inline constexpr const char* kShopPageSlot = "home/shop_page";
// The daily page between the top bar and the tab bar, over its "Coming Soon" panel, which shows
// where nothing covers it.
inline constexpr const char* kDailyPageSlot = "home/daily_page";
// The column of the settings dialog, 784 wide, under its own rows.
inline constexpr const char* kSettingsSlot = "home/settings";
// The bottom 300 of the level screen, above the banner.
inline constexpr const char* kBoosterBarSlot = "level/boosters";
// 960 by 400, under the revive offer.
inline constexpr const char* kReviveOffersSlot = "revive/offers";
// Panels of the timed events on the win and lose popups, 860 wide, above their buttons.
inline constexpr const char* kLevelEndEventsSlot = "level/end_events";
// The rows of the revive offer's loss panel, one for each timed event.
inline constexpr const char* kEventLossSlot = "lose/events";

}  // namespace boltara
