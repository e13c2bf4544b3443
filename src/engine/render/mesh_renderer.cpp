/*
 * Keeps a mesh renderer in the list of enabled ones from OnEnable to OnDisable, and moves whole
 * subtrees between draw stages.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/enabled_list.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace boltara {

MeshRenderer::MeshRenderer(MeshPtr mesh, Material material, Rgba color)
    : mesh(std::move(mesh)), material(std::move(material)), color(color) {}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->bounds : Bounds{}).Transformed(GetNode().WorldMatrix());
}

void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Add(*this); }

void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Remove(*this); }

// The stage is written once into what is found now, so a child added later keeps its own.
void SetDrawStage(Node& root, DrawStage stage) {
  for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include))
    renderer->stage = stage;
  for (ParticleSystem* system : root.GetAllInChildren<ParticleSystem>(Inactive::Include))
    system->stage = stage;
}

}  // namespace boltara
