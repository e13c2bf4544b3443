#pragma once

#include "engine/task/task.h"

namespace boltara {

// A piece of the level screen that makes an entrance.
class IGameIntro {
 public:
  virtual ~IGameIntro() = default;

  // Takes the look from before the entrance.
  virtual void PrepareIntro() = 0;
  virtual Task<> PlayIntro() = 0;
  // Jumps to the look from after the entrance.
  virtual void ForceIntro() = 0;
};

}  // namespace boltara
