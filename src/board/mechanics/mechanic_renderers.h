#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boltara {

class ParticleSystem;

// The look of a mechanic, on a node of its own below the screw's.
class MechanicRenderer : public Component {
 public:
  // The answer to a tap that the mechanic refuses.
  void ShakeBlocked();
  // Destroys the whole look.
  void Remove();

  // What flies off when ice cracks or a lock opens. It lies beside the look, which it outlasts.
  Ref<ParticleSystem> burst;
};

class GameMechanic_LockRenderer : public MechanicRenderer {};

class GameMechanic_KeyRender : public MechanicRenderer {};

class GameMechanic_IceRender : public MechanicRenderer {
 public:
  void ShowCount(int layers);

  std::vector<Ref<Node>> ices;  // The innermost first.
};

class GameMechanic_ShutterRenderer : public MechanicRenderer {
 public:
  // Each moves the doors on from wherever they are.
  void Open();
  void Close();

  std::vector<Ref<Node>> doors;

 private:
  void SlideDoors(float share);
};

class GameMechanic_MagnetParticle : public MechanicRenderer {
 public:
  void SetParent(Node& parent);
  // Sends the sparks towards a point of the world. The horseshoe stays flat around the head.
  void Face(Vec3 target);

  Ref<Node> horseshoe, sparks;
};

}  // namespace boltara
