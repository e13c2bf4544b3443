/*
 * Declares the home screen's button for the installer to mount.
 */
#pragma once

#include "ui/theme/element.h"

namespace boltara::DailyReward {

Element DailyRewardHomeButton();

}  // namespace boltara::DailyReward
