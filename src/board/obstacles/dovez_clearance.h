#pragma once

namespace boltara {

class Dovez;

// No ray of the game looks at this layer.
inline constexpr int kDovezClearanceLayer = 23;

// Keeps swinging bodies out of the room that the screw needs to come out, for as long as it is on
// the board. So a body never comes to block a screw that it did not block when the level was
// built, and a level that could be solved stays so.
void ReserveClearance(Dovez& screw);

}  // namespace boltara
