/*
 * Strikes a target with the hammer: the node flies and turns to it while the clip swings the
 * model, and the clip's "OnHit" ends the wait in UseHammer. TintSplinters has to be called before
 * the blow, because the splinters start with the colour set by then.
 */
#include "features/boosters/tools/hammer.h"

#include "board/contracts/booster_hooks.h"
#include "board/contracts/view_services.h"
#include "board/obstacles/obstacle.h"
#include "engine/clip/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

// A blow along the normal would mostly be seen end on. This one slants in from above and from the
// middle of the screen, so that the whole swing shows.
Quat SlantingBlow(Vec3 target, Vec3 normal) {
  // For a target at x = 2 with the normal (0, 0, -1) this gives (-1, 0.55, -0.6): from the left,
  // which is towards the middle, and from above.
  const Vec3 from = normal * 0.4f + Vec3(std::copysign(1.0f, -target.x), 0.55f, -0.2f);
  return LookRotation(-from);
}

}  // namespace

void Hammer::OnCreate() {
  anim->On("OnHit", *this, [this] { OnHit(); });
  anim->On("OnEnd", *this, [this] { GetNode().SetActive(false); });
}

Task<> Hammer::UseHammer(Vec2 startScreenPoint, Vec3 targetPosition, Vec3 targetNormal) {
  Node& node = GetNode();
  isHit = false;
  node.SetPosition(ToolStart(startScreenPoint));
  node.SetRotation(Euler(Vec3(0)));
  node.SetActive(true);
  anim->Play();
  tween::Move(node, targetPosition, kFlightSeconds).SetEase(Ease::InOutSine);
  const Quat facing = FromToRotation(-kForward, targetNormal);
  tween::Rotate(node, facing, kFlightSeconds).SetEase(Ease::InOutSine);
  // The lean hangs below the node, so the node's final turn is taken out first. Once the node has
  // reached it, facing * inverse(facing) cancels and just the slanting blow remains.
  lean->SetLocalRotation(glm::inverse(facing) * SlantingBlow(targetPosition, targetNormal));
  co_await WaitUntil([this] { return isHit; });
}

void Hammer::TintSplinters(const Obstacle& target) {
  const MeshRenderer* look = target.Renders().empty() ? nullptr : target.Renders().front().Get();
  // Without a mesh to go by, the splinters keep their last colour.
  if (!look || !look->mesh) return;
  const std::vector<Rgba>& paint = look->mesh->colors;
  // The first vertex speaks for the whole mesh.
  vfxHit->settings.startColor = paint.empty() ? look->color : look->color * paint.front();
}

void Hammer::OnHit() {
  isHit = true;
  PlaySound(clipHit);
  IGameCamera::Service().Shake();
  vfxHit->Play();
}

}  // namespace boltara
