#pragma once

#include "board/contracts/hole.h"
#include "ui/theme/element.h"

namespace boltara {

// A box's template, with one to three holes. Its origin is the middle of its face.
void BuildBox(Node& node, int holeCount);

// A hole of a box for the state Box, else one of the temporary row.
Element HoleElement(DovezState state);

// Where a screw sits on a canvas: head towards the player, and scaled to canvas units.
Element DovezSeat();

// The four slots, with the BoxCreator that fills them.
Element BoxRow();

}  // namespace boltara
