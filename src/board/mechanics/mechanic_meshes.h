#pragma once

#include "engine/render/mesh.h"

namespace boltara {

// The mechanics' models, in a screw's own space. Each leaves enough of the head bare to show its
// colour, and the models of screws that can be taken leave its mark in sight. The top of a model is
// towards +z.
struct MechanicMeshes {
  static constexpr float kShutterHalfWidth = 0.2f;

  MechanicMeshes();

  MeshPtr iceBlock, iceFrost, iceSpikes;
  MeshPtr lock, key;
  MeshPtr shutterFrame;
  MeshPtr shutterDoor;                     // From its side of the frame, at x = 0, to the middle.
  MeshPtr magnetPositive, magnetNegative;  // Horseshoes around the head, open towards +z.
};

}  // namespace boltara
