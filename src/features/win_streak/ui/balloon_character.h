#pragma once

#include <string_view>

#include "ui/theme/element.h"

namespace boltara {

class ClipPlayer;

// The clips of the win streak's hot-air balloon. It hangs in the air between wins, lifts off and
// climbs as the streak grows, and drops to the ground when the streak is lost.
namespace balloon_clip {
inline constexpr std::string_view kFlyIdle = "Idle_01";
inline constexpr std::string_view kStandIdle = "Idle_02";
inline constexpr std::string_view kFlyUpStart = "Fly_Up_01";
inline constexpr std::string_view kFlyUpLoop = "Fly_Up_Loop";
inline constexpr std::string_view kFlyDownStart = "Fly_Down_01";
inline constexpr std::string_view kFlyDownEnd = "Fly_Down_02";
inline constexpr std::string_view kFlyDownLoop = "Fly_Down_Loop";
}  // namespace balloon_clip

// The balloon with its pilot, and a ClipPlayer on its node that holds the clips above. Its pivot
// is the bottom of the basket, so a screen places it by the height that the basket stands at.
Element BalloonCharacter();

ClipPlayer& MountBalloonCharacter(Node& parent);

}  // namespace boltara
