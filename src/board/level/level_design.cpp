/*
 * Looks up the markers of a design through the node names that a level's tree uses, and adds screw
 * layers to a level. Each lookup walks the tree afresh, and a missing node gives null or an empty
 * list. The layer helpers take a finished Level instead, whose two containers must exist.
 */
#include "board/level/level_design.h"

#include <fmt/core.h>

#include "board/level/level.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

template <class T>
std::vector<T*> AllBelow(const Node* node) {
  return node ? node->GetAllInChildren<T>() : std::vector<T*>();
}

}  // namespace

Node* LevelDesign::Root() const { return GetNode().Find(Level::kRootName); }

Node* LevelDesign::ObstacleContainer() const {
  const Node* root = Root();
  return root ? root->Find(Level::kObstacleContainerName) : nullptr;
}

std::vector<Node*> LevelDesign::ObstacleContainerList() const {
  const Node* container = ObstacleContainer();
  if (!container) return {};
  return {container->Children().begin(), container->Children().end()};
}

std::vector<DovezDesign*> LevelDesign::DovezDesigns() const {
  return AllBelow<DovezDesign>(Root());
}

std::vector<ObstacleDesign*> LevelDesign::ObstacleDesigns() const {
  return AllBelow<ObstacleDesign>(ObstacleContainer());
}

void GameLayer::OnCreate() {
  // A copy has them already.
  if (!_plankContainer) _plankContainer = GetNode().AddChild("_plankContainer");
  if (!_dovezContainer) _dovezContainer = GetNode().AddChild("_dovezContainer");
}

Node& LevelEditorExtension::CreateNewDovezLayer(Level& level) {
  Node& layers = level.LayerContainer();
  // The children are counted before the new one is added, so an empty container gets "Layer 1".
  return layers.AddChild(fmt::format("Layer {}", layers.Children().size() + 1));
}

void LevelEditorExtension::MakeSureDovezLayerIsEqualCountObstacleLayerCount(Level& level) {
  // Layers are only ever added: three screw layers over two bodies stay three.
  while (level.LayerContainerList().size() < level.ObstacleContainerList().size()) {
    CreateNewDovezLayer(level);
  }
}

}  // namespace boltara
