/*
 * Declares the service through which mechanics obtain their visible parts. A mechanic passes in
 * the node it sits on, gets back a renderer, keeps it in a Ref, and later shakes, updates or
 * removes the look through it. Mechanics talk only to the interface, so they don't depend on the
 * component that builds the looks.
 */
#pragma once

#include "board/mechanics/mechanic_renderers.h"
#include "engine/scene/component.h"
#include "framework/services/services.h"

namespace boltara {

// Each makes a mechanic's look as a child of a screw's node.
class IGameFactory : public IService<IGameFactory> {
 public:
  virtual GameMechanic_LockRenderer& CreateLock(Node& parent) = 0;
  virtual GameMechanic_KeyRender& CreateKey(Node& parent) = 0;
  virtual GameMechanic_IceRender& CreateIce(Node& parent) = 0;
  virtual GameMechanic_ShutterRenderer& CreateShutter(Node& parent) = 0;
  // The magnet that has a target takes the positive look and gives its twin this one.
  virtual GameMechanic_MagnetParticle& CreateMagnetParticleNegative(Node& parent) = 0;
  virtual GameMechanic_MagnetParticle& CreateMagnetParticlePositive(Node& parent) = 0;
};

class GameFactory : public Component, public IGameFactory {
 public:
  GameMechanic_LockRenderer& CreateLock(Node& parent) override;
  GameMechanic_KeyRender& CreateKey(Node& parent) override;
  GameMechanic_IceRender& CreateIce(Node& parent) override;
  GameMechanic_ShutterRenderer& CreateShutter(Node& parent) override;
  GameMechanic_MagnetParticle& CreateMagnetParticleNegative(Node& parent) override;
  GameMechanic_MagnetParticle& CreateMagnetParticlePositive(Node& parent) override;
};

}  // namespace boltara
