#pragma once

#include <vector>

#include "contracts/board_colors.h"
#include "engine/scene/component.h"

// Markers for laying a level out as a tree of nodes, which a converter then makes playable.
namespace boltara {

class Level;

// Stands where a screw is to be.
class DovezDesign : public Component {
 public:
  eColorType StartColor() const { return startColor; }

  eColorType startColor = eColorType::None;
};

// Says what kind of body its node is to be.
class ObstacleDesign : public Component {
 public:
  enum class EObstacleType { None = 0, Static = 1, DynamicNormal = 2, DynamicParkinson = 3 };

  EObstacleType Type() const { return type; }

  EObstacleType type = EObstacleType::DynamicNormal;
};

// The top of a design, whose tree is shaped like a level's.
class LevelDesign : public Component {
 public:
  // Null when the tree lacks the node; the lists are then empty.
  Node* Root() const;
  Node* ObstacleContainer() const;
  std::vector<Node*> ObstacleContainerList() const;
  std::vector<DovezDesign*> DovezDesigns() const;
  std::vector<ObstacleDesign*> ObstacleDesigns() const;

  // It has screws and bodies.
  bool CheckLevelValid() const { return !DovezDesigns().empty() && !ObstacleDesigns().empty(); }

  std::vector<eColorType> IgnoreDovezColors;
  std::vector<eColorType> StartBoxColor;
};

// Marks the scene in which designs are made.
class LevelDesignSceneController : public Component {};

// One layer of planks and their screws.
class GameLayer : public Component {
 public:
  Node* PlankContainer() const { return _plankContainer.Get(); }
  Node* DovezContainer() const { return _dovezContainer.Get(); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

 protected:
  void OnCreate() override;

 private:
  Ref<Node> _plankContainer, _dovezContainer;
  int _layer = 0;
};

struct LevelEditorExtension {
  static Node& CreateNewDovezLayer(Level& level);
  static void MakeSureDovezLayerIsEqualCountObstacleLayerCount(Level& level);
};

}  // namespace boltara
