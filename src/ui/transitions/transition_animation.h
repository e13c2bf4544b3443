#pragma once

#include "engine/task/task.h"

namespace boltara {

class Node;

// How a view comes or goes. The three calls follow each other at once for every play.
class ITransitionAnimation {
 public:
  virtual ~ITransitionAnimation() = default;

  virtual void SetUp(Node& target) = 0;
  // Puts the target at the start of the animation.
  virtual void Prepare() = 0;
  virtual Task<> PlayAsync() = 0;
};

}  // namespace boltara
