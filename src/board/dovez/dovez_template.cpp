/*
 * Assembles a screw as a chain of nodes: the outer node, then pivot, root and body. Physics, input
 * shape and logic sit on the outer node, while the visible mesh sits on the innermost one. The
 * animation is handed the three inner nodes, so moving those leaves the collider where it is.
 */
#include "board/dovez/dovez_template.h"

#include <numbers>

#include "board/contracts/layer_mask_config.h"
#include "board/dovez/dovez.h"
#include "board/dovez/dovez_animation.h"
#include "board/dovez/dovez_renderer.h"
#include "board/skins/dovez_meshes.h"
#include "engine/core/global.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// What a finger can hit: a drum a little wider than the head.
struct HeadShape {
  static constexpr int kSides = 10;
  static constexpr float kRadius = kDovezHeadRadius * 1.15f;

  HeadShape() {
    std::vector<Vec3> corners;
    for (int side = 0; side < kSides; ++side) {
      // Ten sides put the corners 36 degrees apart. With a bottom and a top corner for each side,
      // the hull has 20 corners.
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / kSides;
      for (const float y : {0.0f, kDovezHeadHeight}) {
        corners.emplace_back(kRadius * std::cos(angle), y, kRadius * std::sin(angle));
      }
    }
    // The drum is convex already, so its corners go in as a list of one set. The shape is built
    // once and shared by the screws.
    pieces = MakeHulls({&corners, 1});
  }

  ConvexPieces pieces;
};

}  // namespace

Dovez& BuildDovez(Node& node) {
  node.SetLayer(LayerMaskConfig::DOVEZ_LAYER);
  Node& pivot = node.AddChild("pivot");
  Node& root = pivot.AddChild("root");
  Node& body = root.AddChild("body");
  body.Add<MeshRenderer>(MeshPtr(), Material::Glossy());

  node.Add<RigidBody>();
  Dovez& screw = node.Add<Dovez>();
  // The mesh renderer is already on this node, and DovezRenderer::OnCreate looks it up there.
  screw.dovezRenderer = body.Add<DovezRenderer>();
  screw.dovezCollider = node.Add<ConvexCollider>(Global<HeadShape>().pieces);
  // The collider starts switched off, so a screw cannot be hit until other code enables it.
  screw.dovezCollider->SetEnabled(false);
  screw.dovezAnimation = node.Add<DovezAnimation>();
  screw.dovezAnimation->pivot = pivot;
  screw.dovezAnimation->root = root;
  screw.dovezAnimation->body = body;
  return screw;
}

Dovez& CreateDovez(Node& parent, Vec3 localPosition, Quat localRotation) {
  // The pose is set before the parts are added, so a component that reads it on creation finds the
  // final one.
  const Node& made = Instantiate(parent, "Dovez", [&](Node& node) {
    node.SetLocalPosition(localPosition);
    node.SetLocalRotation(localRotation);
    BuildDovez(node);
  });
  return *made.Get<Dovez>();
}

}  // namespace boltara
