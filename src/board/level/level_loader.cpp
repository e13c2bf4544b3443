/*
 * Turns a parsed level file into a tree of nodes with their meshes, colliders, obstacles, screws
 * and mechanics. Both entry points first make the hulls of the bodies and then hand them to one
 * builder, which sets the level's options, adds the bodies in the file's order and adds the screws
 * last. The asynchronous one spreads the hulls over frames, while the other does everything in one
 * call. Hulls, body nodes and file bodies are matched by index throughout, so their order must
 * stay the same.
 */
#include "board/level/level_loader.h"

#include "board/config/difficult_config.h"
#include "board/dovez/dovez.h"
#include "board/dovez/dovez_template.h"
#include "board/level/level.h"
#include "board/level_file/level_file.h"
#include "board/mechanics/game_mechanic_dovez_shape.h"
#include "board/mechanics/game_mechanic_ice.h"
#include "board/mechanics/game_mechanic_lock.h"
#include "board/mechanics/game_mechanic_magnet.h"
#include "board/mechanics/game_mechanic_shutter.h"
#include "board/obstacles/cube.h"
#include "board/obstacles/object_part.h"
#include "board/obstacles/plank.h"
#include "board/obstacles/static_part.h"
#include "board/tutorial/tutorial_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

using Kind = LevelFile::BodyKind;

// Counted rather than timed, so that a level takes the same frames to load on every device.
constexpr size_t kHullFacesPerFrame = 1500;

// The curve is emptied first, so that it holds the file's keys and no others.
std::shared_ptr<DifficultConfig> CurveThrough(const std::vector<Vec2>& keys) {
  auto config = std::make_shared<DifficultConfig>();
  config->difficultCurve = {};
  for (const Vec2& key : keys) config->difficultCurve.AddKey({key.x, key.y});
  return config;
}

// One list of points for each convex piece, so that a hollow body keeps its hollows. The points
// are about the body's position, as its mesh is, so both fit the node without an offset.
ConvexPieces HullsOf(const LevelFile::Body& body) {
  std::vector<std::vector<Vec3>> points;
  for (const Polyhedron& piece : body.solid.pieces) points.push_back(piece.Points());
  return MakeHulls(points);
}

void AddObstacle(Node& node, const LevelFile::Body& body) {
  switch (body.kind) {
    case Kind::Part:
    case Kind::RigidPart:
      node.Add<ObjectPart>().SetParkinson(body.kind == Kind::RigidPart);
      break;
    case Kind::Static:
      node.Add<StaticPart>();
      break;
    case Kind::Plank:
      node.Add<Plank>().paintsItself = body.paintsItself;
      break;
    case Kind::Cube:
      node.Add<Cube>();
      break;
  }
}

void AddMechanics(Node& node, const LevelFile::Screw& screw) {
  using Shutter = GameMechanic_Shutter;
  if (screw.star) node.Add<GameMechanic_DovezShape>();
  if (screw.ice) node.Add<GameMechanic_Ice>();
  if (screw.lock) node.Add<GameMechanic_Lock>();
  if (screw.key) node.Add<GameMechanic_Key>();
  if (screw.shutter) {
    node.Add<Shutter>().initState =
        screw.shutterOpen ? Shutter::EShutterState::Open : Shutter::EShutterState::Close;
  }
}

// Needs the body nodes to be in place, since a screw finds its part by index. Screws on planks and
// cubes go to one shared layer instead.
void AddScrews(Level& level, const LevelFile& file) {
  const std::vector<Node*> bodies = level.ObstacleContainerList();
  Node& looseScrews = level.LayerContainer().AddChild("Layer 1");
  std::vector<Dovez*> screws;
  for (const LevelFile::Screw& screw : file.screws) {
    Node& parent = file.bodies[screw.body].IsModelPart() ? *bodies[screw.body] : looseScrews;
    const Quat toParent = glm::inverse(parent.LocalRotation());
    // Undoes the parent's own turn and position, so that a screw ends up where the view puts it
    // under either parent. For a model part the view cancels out: a screw at (1, 2, 0) on a part
    // at (1, 0, 0) gets the local position (0, 2, 0).
    Dovez& made =
        CreateDovez(parent, toParent * (file.view * screw.position - parent.LocalPosition()),
                    toParent * file.view * FromToRotation(kUp, screw.normal));
    made.joinDistance = screw.joinDistance;
    AddMechanics(made.GetNode(), screw);
    screws.push_back(&made);
  }
  // Done in a second pass, because the target is the later screw of a pair and does not exist
  // while the earlier one is made.
  for (size_t i = 0; i < screws.size(); ++i) {
    if (const std::optional<size_t> target = file.screws[i].magnetTarget) {
      screws[i]->GetNode().Add<GameMechanic_Magnet>().initTarget = *screws[*target];
    }
  }
  // This tests whether there is an index, not its value, so screw 0 can be the tutorial's.
  if (file.tutorialScrew) BuildTutorial(level.GetNode(), screws[*file.tutorialScrew]);
}

void ApplySettings(Level& level, const LevelFile& file) {
  level.levelType = file.isCubeBuild ? ELevelType::Cube : ELevelType::Model;
  level.ignoreColors = file.ignoreColors;
  level.startBoxColors = file.startBoxColors;
  // A file without a curve leaves the config null.
  if (!file.difficulty.empty()) level.difficultConfig = CurveThrough(file.difficulty);
  if (!file.colorDistribution.empty()) {
    auto& entries = level.colorDistributionConfig.emplace().colorDistributions;
    for (const auto& [slot, weight] : file.colorDistribution) entries.push_back({slot, weight});
  }
  // It is only ever measured.
  level.boundsCollider = level.GetNode().Add<BoxCollider>(file.boundsSize);
  level.boundsCollider->SetEnabled(false);
}

Level& BuildTree(Node& parent, const LevelFile& file, const std::vector<ConvexPieces>& hulls) {
  const Node& top = Instantiate(parent, file.id, [&](Node& node) {
    Level& level = BuildEmptyLevel(node);
    ApplySettings(level, file);
    for (size_t i = 0; i < file.bodies.size(); ++i) {
      const LevelFile::Body& body = file.bodies[i];
      Node& child = level.ObstacleContainer().AddChild(body.name);
      // Position and rotation both take the view, which turns the whole model about the origin
      // rather than each body in place.
      child.SetLocalPosition(file.view * body.position);
      child.SetLocalRotation(file.view);
      child.Add<MeshRenderer>(body.solid.ShareMesh());
      child.Add<ConvexCollider>(hulls[i]);
      AddObstacle(child, body);
    }
    AddScrews(level, file);
  });
  return *top.Get<Level>();
}

}  // namespace

// The parameters are taken by value because the coroutine goes on after the caller's expression
// has ended, when a reference to a temporary would dangle.
Task<Ref<Level>> LoadLevelAsset(Ref<Node> parent, std::string address) {
  // Read before a node is made, so a bad file throws with the parent untouched.
  const LevelFile file = LoadLevelFile(address);
  co_await NextFrame();
  std::vector<ConvexPieces> hulls;
  size_t faces = 0;
  for (const LevelFile::Body& body : file.bodies) {
    hulls.push_back(HullsOf(body));
    for (const Polyhedron& piece : body.solid.pieces) faces += piece.Faces().size();
    // Checked after a whole body, which is never split. Bodies of 700, 900 and 100 faces reach
    // 1600 at the second, wait there, and start the third from zero.
    if (faces < kHullFacesPerFrame) continue;
    faces = 0;
    co_await NextFrame();
  }
  co_await NextFrame();
  // The tree is built in one go, so no frame sees half of it.
  co_return Ref(BuildTree(*parent, file, hulls));
}

Level& InstantiateLevel(Node& parent, const LevelFile& file) {
  std::vector<ConvexPieces> hulls;
  for (const LevelFile::Body& body : file.bodies) hulls.push_back(HullsOf(body));
  return BuildTree(parent, file, hulls);
}

}  // namespace boltara
