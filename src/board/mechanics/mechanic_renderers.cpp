/*
 * Animates and removes the looks that the mechanics hold. The shake and the door slide run as
 * tweens on nodes, and each kills the node's running tween first, so quick repeats replace one
 * another. Ice layers are switched on and off, and a magnet look is turned towards its partner.
 */
#include "board/mechanics/mechanic_renderers.h"

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {

void MechanicRenderer::ShakeBlocked() {
  constexpr float kSeconds = 0.25f;
  constexpr Vec3 kStrength{0.015f, 0, 0.015f};
  constexpr int kVibrato = 20;
  Node& node = GetNode();
  tween::Kill(node);
  tween::Shake(node, kSeconds, kStrength, kVibrato).OnComplete([&node] {
    // A look rests at its parent's origin. Returning there means that a shake begun in the middle
    // of another leaves no lasting offset.
    node.SetLocalPosition(Vec3(0));
  });
}

void MechanicRenderer::Remove() { GetNode().Destroy(); }

void GameMechanic_IceRender::ShowCount(int layers) {
  // With layers = 2, the nodes at 0 and 1 stay on and the outer ones go off.
  for (int i = 0; i < std::ssize(ices); ++i) ices[i]->SetActive(i < layers);
}

// A sliver of each door stays in view when open.
void GameMechanic_ShutterRenderer::Open() { SlideDoors(0.08f); }
void GameMechanic_ShutterRenderer::Close() { SlideDoors(1); }

void GameMechanic_ShutterRenderer::SlideDoors(float share) {
  constexpr float kSeconds = 0.25f;
  for (const Ref<Node>& door : doors) {
    tween::Kill(*door);
    tween::ScaleX(*door, share, kSeconds).SetEase(Ease::InOutQuad);
  }
}

void GameMechanic_MagnetParticle::SetParent(Node& parent) { GetNode().SetParent(parent); }

void GameMechanic_MagnetParticle::Face(Vec3 target) {
  constexpr float kSparkHeight = 0.2f;
  Node& node = GetNode();
  const Node& screw = *node.Parent();
  const Vec3 local = screw.InverseTransformPoint(target);
  node.SetRotation(FromToRotation(kForward, Normalized(target - node.Position())));
  // Only x and z of the local target count, so a height difference doesn't tilt the horseshoe. The
  // angle is measured from +z, its open side: a target at local +x gives 90 degrees.
  horseshoe->SetRotation(screw.Rotation() *
                         AngleAxis(glm::degrees(std::atan2(local.x, local.z)), kUp));
  sparks->SetPosition(node.Position() + screw.Up() * kSparkHeight);
}

}  // namespace boltara
