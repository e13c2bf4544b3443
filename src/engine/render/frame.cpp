/*
 * Collects what one picture shows: canvases first, then meshes and particles for the main camera,
 * then a stage for each overlay camera. Each stage is begun, filled and ended in that order,
 * because filling needs the viewpoint that Begin sets.
 */
#include "engine/render/frame.h"

#include "engine/render/camera.h"
#include "engine/render/enabled_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

bool IsInFront(const Node& node, DrawStage stage) {
  if (stage == DrawStage::Front) return true;
  // The node itself counts too, so a mesh on a UI node is in front as well.
  for (const Node* above = &node; above; above = above->Parent()) {
    if (above->FindUiRect()) return true;
  }
  return false;
}

void Begin(StageContents& stage, const Camera* camera) {
  stage.viewpoint = camera ? camera->GetViewpoint() : Viewpoint{};
  stage.meshes.Begin(stage.viewpoint.view);
  stage.particles.Clear();
}

// Hands everything to the stage that `choose` names for its node, if any.
void Distribute(auto choose) {
  // A null stage from the callback leaves the renderer out.
  for (const MeshRenderer* renderer : EnabledList<MeshRenderer>::All()) {
    const Node& node = renderer->GetNode();
    if (StageContents* stage = choose(node, renderer->stage)) {
      stage->meshes.Add(renderer->mesh, renderer->material, renderer->color, node.WorldMatrix());
    }
  }
  for (const ParticleSystem* system : EnabledList<ParticleSystem>::All()) {
    if (system->ParticleCount() == 0 || system->onCanvas) continue;
    if (StageContents* stage = choose(system->GetNode(), system->stage)) {
      stage->particles.Add(*system, stage->viewpoint.view);
    }
  }
}

void GatherOverlay(const Camera& camera, StageContents& stage) {
  Begin(stage, &camera);
  Distribute([&](const Node& node, DrawStage) {
    // The stage asked for plays no part here. Main's pass does not leave this layer out, so its
    // meshes can be drawn twice.
    return node.Layer() == camera.overlayLayer ? &stage : nullptr;
  });
  stage.meshes.End();
}

}  // namespace

void Frame::Gather(DrawList::Sharpness sharpness) {
  // This comes first because HidesCamera is asked below.
  canvases.Gather(sharpness);

  camera = Camera::Main();
  // Both stages are begun and ended even if there is no camera or it is hidden, so nothing is left
  // over from the last frame.
  Begin(world, camera);
  Begin(front, camera);
  if (camera && !canvases.HidesCamera()) {
    Distribute([&](const Node& node, DrawStage stage) {
      return IsInFront(node, stage) ? &front : &world;
    });
  }
  world.meshes.End();
  front.meshes.End();

  overlays.clear();
  for (const Camera* other : EnabledList<Camera>::All()) {
    if (other->overlayLayer) GatherOverlay(*other, overlays.emplace_back());
  }
}

}  // namespace boltara
