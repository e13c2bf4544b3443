#pragma once

namespace boltara {

class Dovez;
class Obstacle;

// Draws a hole on the body wherever the screw, still in its place, goes into it or comes out.
void MarkDovezHole(Obstacle& body, const Dovez& screw);

}  // namespace boltara
