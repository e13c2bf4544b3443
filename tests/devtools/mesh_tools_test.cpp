/*
 * Swaps the meshes of a small level for those of the same name, once from a model and once through
 * a pool, and checks which mesh wins when a name occurs twice. The fixture's level has a lid and a
 * base, and the node's name is the key that links them to their replacements.
 */
#include "devtools/dev_scene/mesh_tools.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

class MeshToolsTest : public EngineTest {
 protected:
  // The meshes are empty, so the checks are about which object is used, not about its contents.
  MeshPtr NewMesh() { return std::make_shared<const Mesh>(); }
  MeshRenderer& Shown(Node& parent, const std::string& name, MeshPtr mesh) {
    return parent.AddChild(name).Add<MeshRenderer>(std::move(mesh));
  }

  Node& root = Scenes::KeepAlive().AddChild("Tools");
  Node& level = root.AddChild("Level");
  MeshRenderer& lid = Shown(level, "lid", NewMesh());
  MeshRenderer& base = Shown(level, "base", NewMesh());
};

TEST_F(MeshToolsTest, AModelGivesItsMeshesByNameAndTheLastOfANameWins) {
  Node& model = root.AddChild("Model");
  const MeshPtr first = NewMesh();
  const MeshPtr last = NewMesh();
  Shown(model, "lid", first);
  Shown(model, "lid", last);
  const MeshPtr ownBase = base.mesh;
  auto& replacer = root.Add<LevelMeshReplacer>();
  replacer.levelContainer = level;
  replacer.fbxAsset = model;
  replacer.Replace1();
  EXPECT_EQ(lid.mesh, last);
  // The model has no base, so the level keeps its own.
  EXPECT_EQ(base.mesh, ownBase);
}

TEST_F(MeshToolsTest, APoolKeepsTheFirstMeshOfANameAcrossRuns) {
  Node& one = root.AddChild("One");
  const MeshPtr firstLid = NewMesh();
  Shown(one, "lid", firstLid);
  Node& hidden = root.AddChild("Hidden");
  Shown(hidden, "base", NewMesh());
  // An inactive container adds nothing to the pool, so base stays as it was.
  hidden.SetActive(false);
  auto& pool = root.Add<MeshPool>();
  pool.meshContainers = {one, hidden};
  auto& replacer = root.Add<LevelMeshReplacer>();
  replacer.levelContainer = level;
  replacer.pool = pool;
  const MeshPtr ownBase = base.mesh;
  replacer.Replace2();
  EXPECT_EQ(lid.mesh, firstLid);
  EXPECT_EQ(base.mesh, ownBase);

  Node& two = root.AddChild("Two");
  Shown(two, "lid", NewMesh());
  // The pool still holds the lid of the first run, and that one wins over this.
  pool.meshContainers = {two};
  replacer.Replace2();
  EXPECT_EQ(lid.mesh, firstLid);
}

}  // namespace
}  // namespace boltara
