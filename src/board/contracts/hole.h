#pragma once

#include <boost/describe.hpp>

namespace boltara {

class Dovez;
class Node;

// Where a screw is, or is flying to: the board, the temporary row, the holding box, a colour box.
enum class DovezState { Idle = 0, Temp = 1, AwesomeBox = 2, Box = 3 };
BOOST_DESCRIBE_ENUM(DovezState, Idle, Temp, AwesomeBox, Box)

// Anything that a screw can move into.
class IHole {
 public:
  virtual ~IHole() = default;

  // The parent of an arriving screw.
  virtual Node& GetRootTransform() = 0;
  // The screw takes off towards this hole, which is its own from now on.
  virtual void LinkDovez(Dovez& screw) = 0;
  // The screw leaves for another hole, whether or not it had arrived.
  virtual void UnlinkDovez(Dovez& screw) = 0;
  virtual void EndMove(Dovez& screw) = 0;
  // The state that a screw takes here.
  virtual DovezState GetDovezState() const = 0;
};

}  // namespace boltara
