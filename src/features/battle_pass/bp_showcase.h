#pragma once

namespace boltara {

struct Showcase;

namespace BattlePass {

// The pass's screens for the gallery, and the ways it pays for the stress tests to interrupt.
void AddPictures(Showcase& showcase);
void AddErrands(Showcase& showcase);

}  // namespace BattlePass
}  // namespace boltara
