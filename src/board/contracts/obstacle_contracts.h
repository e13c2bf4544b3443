#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace boltara {

class Dovez;

using DovezList = std::vector<Ref<Dovez>>;

// A body that screws hold.
class IDovezJoin {
 public:
  virtual ~IDovezJoin() = default;

  virtual void Join(Dovez& screw) = 0;
  // A ghost leaves without a flight, and the body that it frees vanishes instead of falling.
  virtual void UnJoin(Dovez& screw, bool isGhost) = 0;
  virtual int GetInstanceId() const = 0;
  virtual const DovezList& DovezJoints() const = 0;
};

// A body that a screw finds by probing below its head: a plank or a cube.
class IObstacleRaycastJoin : public virtual IDovezJoin {};

// A body that a screw finds among its ancestors: a part of a model.
class IObstacleParentJoin : public virtual IDovezJoin {};

// A body that can lie over a screw's head.
class IBlockableDovez {
 public:
  virtual ~IBlockableDovez() = default;

  virtual const DovezList& LinkedScrews() const = 0;
  virtual int GetInstanceId() const = 0;
};

// A body that a held finger makes see-through.
class ITransparentable {
 public:
  virtual ~ITransparentable() = default;

  virtual bool CanTransparent() const = 0;
  virtual void ShowTransparent() = 0;
  virtual void HideTransparent() = 0;
};

}  // namespace boltara
