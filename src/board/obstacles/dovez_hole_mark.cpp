/*
 * Marks a body where a screw's axis meets it, using two casts over the same stretch: one down from
 * the head, and one back up from the far end. Each cast adds at most one mark, as a child of the
 * body, so the mark moves with it.
 */
#include "board/obstacles/dovez_hole_mark.h"

#include "board/dovez/dovez.h"
#include "board/obstacles/obstacle.h"
#include "board/skins/dovez_meshes.h"
#include "engine/core/global.h"
#include "engine/physics/cast.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

constexpr float kLift = 0.006f;
// A body no thicker than this has been drilled right through.
constexpr float kDrillDepth = 0.32f;

struct SharedMesh {
  MeshPtr hole = MakeDovezHoleMesh();
};

void MarkWhereHit(Obstacle& body, const Cast& cast) {
  for (const Ref<Collider>& collider : body.Colliders()) {
    if (!collider) continue;
    const auto hit = CastAgainst(collider->Pieces(), collider->GetPlacement(), cast);
    if (!hit) continue;
    Node& mark = body.GetNode().AddChild("Hole");
    // Lifted slightly along the normal, so that the decal doesn't flicker against the surface it
    // lies on.
    mark.SetPosition(cast.ray.At(hit->distance) + hit->normal * kLift);
    mark.SetRotation(FromToRotation(kUp, hit->normal));
    mark.Add<MeshRenderer>(Global<SharedMesh>().hole, Material::Decal());
    // Stops at the first collider in list order that is hit.
    return;
  }
}

}  // namespace

void MarkDovezHole(Obstacle& body, const Dovez& screw) {
  const Vec3 up = screw.GetNode().Up();
  // A join distance of 0.2 is raised to 0.32, and the screw's height is added because the ray
  // starts at its head.
  const float depth = std::max(screw.JoinDistance(), kDrillDepth) + screw.DovezHeight();
  const Ray down{screw.HeadPoint(), -up};
  MarkWhereHit(body, {.ray = down, .maxDistance = depth});
  MarkWhereHit(body, {.ray = {down.At(depth), up}, .maxDistance = depth});
}

}  // namespace boltara
