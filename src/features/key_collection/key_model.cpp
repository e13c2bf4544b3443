#include "features/key_collection/key_model.h"

#include "board/skins/dovez_meshes.h"
#include "engine/core/global.h"
#include "engine/geometry/solids.h"

namespace boltara::KeyCollection {
namespace {

constexpr Rgba kGold = Rgba::Hex(0xffc21f);
constexpr Rgba kDeepGold = Rgba::Hex(0xe08a00);
constexpr float kBevel = 0.012f;
// It floats a little over the head, so that the head's colour shows around it.
constexpr float kHeight = kDovezHeadHeight + 0.05f;

constexpr float kBowRadius = 0.085f, kBowTube = 0.03f, kBowCentre = 0.19f;
constexpr float kShaftRadius = 0.026f, kShaftEnd = -0.2f;

Solid Bow() {
  return solids::Torus(kBowRadius, kBowTube, {.sides = 16, .bevel = 0})
      .Move({0, kHeight, kBowCentre})
      .Paint(kGold);
}

Solid Shaft() {
  const float from = kBowCentre - kBowRadius;
  Solid shaft = solids::Rod({0, kHeight, from}, {0, kHeight, kShaftEnd}, kShaftRadius,
                            {.sides = 8, .bevel = 0});
  // A collar where the shaft leaves the bow.
  shaft.Add(solids::Rod({0, kHeight, from - 0.01f}, {0, kHeight, from - 0.05f}, kShaftRadius * 1.5f,
                        {.sides = 8, .bevel = 0}));
  return shaft.Paint(kGold);
}

// Two teeth of different lengths near the tip.
Solid Teeth() {
  Solid teeth;
  const struct {
    float at, length;
  } bits[] = {{kShaftEnd + 0.02f, 0.09f}, {kShaftEnd + 0.075f, 0.065f}};
  for (const auto& bit : bits) {
    teeth.Add(solids::Box({bit.length, 0.045f, 0.04f}, kBevel)
                  .Move({bit.length / 2 + kShaftRadius * 0.5f, kHeight, bit.at}));
  }
  return teeth.Paint(kDeepGold);
}

// Made once for the run, and shared by every key.
struct KeyMeshes {
  MeshPtr key = Bow().Add(Shaft()).Add(Teeth()).ShareMesh();
};

}  // namespace

MeshPtr KeyModel() { return Global<KeyMeshes>().key; }

}  // namespace boltara::KeyCollection
