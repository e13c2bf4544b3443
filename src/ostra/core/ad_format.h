/*
 * Names the advertisement formats and describes them for Boost's reflection.
 */
#pragma once

#include <boost/describe.hpp>

namespace boltara::ostra {

// None is -1 so that the real formats count from 0, Interstitial, to 3, AppOpen.
enum class EAdFormat { None = -1, Interstitial, RewardedVideo, Banner, AppOpen };
BOOST_DESCRIBE_ENUM(EAdFormat, None, Interstitial, RewardedVideo, Banner, AppOpen)

}  // namespace boltara::ostra
