#pragma once

#include "features/boosters/tools/booster_tool.h"

namespace boltara {

class Obstacle;
class ParticleSystem;

// Flies to a body and strikes it. Its clip raises "OnHit" and "OnEnd".
class Hammer : public BoosterTool {
 public:
  // Over at the moment of the blow.
  Task<> UseHammer(Vec2 startScreenPoint, Vec3 targetPosition, Vec3 targetNormal);
  void TintSplinters(const Obstacle& target);

  // Holds the model, which strikes along this node's forward axis.
  Ref<Node> lean;
  SoundClip clipHit;
  // The splinters, with the rest of the burst below them.
  Ref<ParticleSystem> vfxHit;
  bool isHit = false;

 protected:
  void OnCreate() override;

 private:
  void OnHit();
};

}  // namespace boltara
