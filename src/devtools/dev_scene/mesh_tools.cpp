/*
 * Swaps the meshes of a level's renderers for others that are found under the same object name.
 * MeshesOf flattens a tree into a list of renderers, and every replacement step is built on it.
 * Replace1 compares the level directly with one model, while Replace2 first fills a MeshPool from
 * its containers and then looks each name up. A renderer whose name has no match keeps its mesh.
 */
#include "devtools/dev_scene/mesh_tools.h"

#include "board/level_file/level_file.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace boltara {

std::vector<MeshRenderer*> MeshesOf(Node& node) {
  std::vector<MeshRenderer*> renderers;
  // An inactive node cuts off its whole subtree, so active children below it are not listed
  // either.
  if (!node.IsActiveInHierarchy()) return renderers;
  if (auto* own = node.Get<MeshRenderer>()) renderers.push_back(own);
  for (Node* child : node.Children()) {
    for (MeshRenderer* below : MeshesOf(*child)) renderers.push_back(below);
  }
  return renderers;
}

Node& ModelFromLevelFile(Node& parent, const std::string& address) {
  // Reading comes before the child is added, so a file that throws leaves the parent as it was.
  const LevelFile file = LoadLevelFile(address);
  Node& model = parent.AddChild(address);
  for (const LevelFile::Body& body : file.bodies) {
    model.AddChild(body.name).Add<MeshRenderer>(body.solid.ShareMesh());
  }
  return model;
}

void MeshPool::InitMesh() {
  meshes.clear();
  for (const Ref<Node>& container : meshContainers) {
    if (!container) continue;
    for (MeshRenderer* renderer : MeshesOf(*container)) {
      meshes.push_back({renderer->GetNode().Name(), renderer->mesh});
    }
  }
}

void MeshPool::InitMeshDict() {
  for (const NamedMesh& named : meshes) meshDict.try_emplace(named.name, named.mesh);
}

MeshPtr MeshPool::GetMesh(const std::string& name) const {
  const auto found = meshDict.find(name);
  return found == meshDict.end() ? nullptr : found->second;
}

void LevelMeshReplacer::Replace1() {
  if (!levelContainer || !fbxAsset) return;
  const std::vector<MeshRenderer*> replacements = MeshesOf(*fbxAsset);
  for (MeshRenderer* renderer : MeshesOf(*levelContainer)) {
    for (const MeshRenderer* replacement : replacements) {
      if (replacement->GetNode().Name() == renderer->GetNode().Name()) {
        renderer->mesh = replacement->mesh;
      }
    }
  }
}

void LevelMeshReplacer::Replace2() {
  if (!levelContainer || !pool) return;
  // The order matters: the dictionary is filled from the list that InitMesh has just rebuilt.
  pool->InitMesh();
  pool->InitMeshDict();
  for (MeshRenderer* renderer : MeshesOf(*levelContainer)) {
    if (MeshPtr mesh = pool->GetMesh(renderer->GetNode().Name())) renderer->mesh = std::move(mesh);
  }
}

}  // namespace boltara
