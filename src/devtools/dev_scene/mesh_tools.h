#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

// Re-point a level's meshes to replacements of the same name, to try new models on a level. A
// mesh is known by the name of the object that shows it, since meshes carry no names of their own.
namespace boltara {

class MeshRenderer;
class Node;

struct NamedMesh {
  std::string name;
  MeshPtr mesh;
};

// The object's own mesh and those of its active descendants, in the order of the tree.
std::vector<MeshRenderer*> MeshesOf(Node& node);

// The bodies of a level's file as it reads now, as a model: a mesh for each, named for its body.
// Throws for a file that cannot be read.
Node& ModelFromLevelFile(Node& parent, const std::string& address);

class MeshPool final : public Component {
 public:
  std::vector<Ref<Node>> meshContainers;
  std::vector<NamedMesh> meshes;
  // Never cleared: the first mesh of a name stays.
  std::map<std::string, MeshPtr> meshDict;

  void InitMesh();
  void InitMeshDict();
  // Null when the pool has none of that name.
  MeshPtr GetMesh(const std::string& name) const;
};

class LevelMeshReplacer final : public Component {
 public:
  Ref<Node> levelContainer;
  // A model whose meshes replace the level's; where several share a name, the last one wins.
  Ref<Node> fbxAsset;
  Ref<MeshPool> pool;

  void Replace1();
  void Replace2();
};

}  // namespace boltara
