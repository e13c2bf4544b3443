#pragma once

#include "board/contracts/level_implement.h"
#include "contracts/game_intro.h"
#include "engine/core/math.h"
#include "framework/services/services.h"

// How the level is shown. These services exist only while a level's scene is loaded.
namespace boltara {

class Node;

class IGameCamera : public IService<IGameCamera>, public IGameIntro, public ILevelImplement {
 public:
  virtual void Shake() = 0;
  virtual void StartCameraFollowLevel() = 0;
};

class IRotateService : public IService<IRotateService> {
 public:
  virtual void SetRoot(Node& root) = 0;
  virtual void SetAutoRotate(bool enabled) = 0;
  virtual void Rotate(Vec2 velocity) = 0;
};

class IGameVfxService : public IService<IGameVfxService> {
 public:
  // A puff at the node's place, along its up axis.
  virtual void PlayDovezPlugOutVfx(const Node& position, Rgba color) = 0;
};

// The counter of completed screws.
class IDovezCounterService : public IService<IDovezCounterService>, public IGameIntro {};

}  // namespace boltara
