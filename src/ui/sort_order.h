#pragma once

// The overlay canvases of the game, from the back to the front.
namespace boltara::sort_order {

inline constexpr int kBackground = -100;
inline constexpr int kBoard = 0;
inline constexpr int kPage = 100;
inline constexpr int kPopup = 200;
inline constexpr int kTooltip = 250;
inline constexpr int kFly = 300;
inline constexpr int kTutorial = 400;
inline constexpr int kToast = 500;
inline constexpr int kLoading = 600;
inline constexpr int kAdvertisement = 700;

}  // namespace boltara::sort_order
