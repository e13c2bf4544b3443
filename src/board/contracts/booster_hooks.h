#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/task/task.h"
#include "framework/services/services.h"

// What the board needs of the boosters, which are built on top of it. Points are in the world
// unless they are named screen points.
namespace boltara {

class Node;

// Where a tool sets off from a button at that screen point: before the board's canvas.
Vec3 ToolStart(Vec2 screenPoint);

class IBroom {
 public:
  virtual ~IBroom() = default;

  // Shows itself, sweeps the row and hands each parked screw that it touches to the holding box.
  virtual Task<> Use(Vec3 start, Vec3 left, Vec3 right) = 0;
};

class IDrill {
 public:
  virtual ~IDrill() = default;

  // Shows itself and flies to the target; completes when the hole is through.
  virtual Task<> UseDrill(Vec3 start, Vec3 target) = 0;
};

class IMagnet {
 public:
  virtual ~IMagnet() = default;

  virtual void UseMagnet(Vec2 screenPoint) = 0;
  virtual void DisableMagnet() = 0;
};

// Makes the tools, hidden, as components below a node of the board's canvas: a broom and a drill
// on the temporary row's first frame, a magnet for each new box. A board without this service
// drills and sweeps at once.
class IBoosterVisuals : public IService<IBoosterVisuals> {
 public:
  virtual IBroom& CreateBroom(Node& parent) = 0;
  virtual IDrill& CreateDrill(Node& parent) = 0;
  virtual IMagnet& CreateMagnet(Node& parent) = 0;
};

// Offers a locked box slot for coins or an advertisement.
class IAddBoxOffer : public IService<IAddBoxOffer> {
 public:
  virtual void ShowPopupAddBox(Action onClaim) = 0;
};

}  // namespace boltara
