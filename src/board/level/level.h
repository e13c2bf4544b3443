#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "board/colors/color_distribution.h"
#include "board/contracts/obstacle_contracts.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boltara {

class Collider;
class GameLevelComponent;
class IDifficultConfig;
class Obstacle;
enum class ELevelType;

// The top of a level's tree; it is the service `Level` from its creation on.
//
//   Level
//     Root
//       DragContainer         what the player turns; added by the build
//         _obstacleContainer  the bodies; a model part's screws start below their part
//         _layerContainer     every screw, once built
class Level : public Component {
 public:
  static constexpr std::string_view kRootName = "Root";
  static constexpr std::string_view kLayerContainerName = "_layerContainer";
  static constexpr std::string_view kObstacleContainerName = "_obstacleContainer";

  // Finds the bodies and the screws, works out what blocks what, colours the screws and hands the
  // level to every ILevelImplement: one pass of work a frame, or a share of a pass on a large
  // board.
  Task<> InitLevel();
  void StartGame();
  Task<> PlayIntroLevel();

  // The first screw of that colour and shape that is still on the board, or null.
  Dovez* GetRandomDovez(eColorType color, EDovezShape shape = EDovezShape::Any) const;

  // Each is called at most once.
  void SetOnFirstMove(Action action) { _onFirstMove = std::move(action); }
  void SetOnClearObstacles(Action action) { _onClearObstacles = std::move(action); }

  ELevelType LevelType() const { return levelType; }
  IDifficultConfig* StaticCurve() const { return difficultConfig.get(); }
  void SetIgnoreColors(std::vector<eColorType> colors) { ignoreColors = std::move(colors); }
  const std::vector<eColorType>& GetStartBoxColors() const { return startBoxColors; }
  void SetStartBoxColors(std::vector<eColorType> colors) { startBoxColors = std::move(colors); }

  // Each of these three fails when the tree lacks the node.
  Node& Root() const;
  Node& LayerContainer() const;
  Node& ObstacleContainer() const;
  std::vector<Node*> LayerContainerList() const;
  std::vector<Node*> ObstacleContainerList() const;
  // Null before the build.
  Node* DragContainer() const { return _dragContainer.Get(); }
  Bounds LevelBounds() const;

  // Those that have not been destroyed.
  const std::vector<Ref<Obstacle>>& Obstacles() const { return _obstacles; }
  // Fixed by the build; a removed screw leaves an empty entry.
  const DovezList& Screws() const { return _screws; }
  const std::vector<Ref<GameLevelComponent>>& GameComponents() const { return _gameComponents; }

  ELevelType levelType{};
  // Without one, the build takes the database's.
  std::optional<ColorDistributionConfig> colorDistributionConfig;
  std::vector<eColorType> ignoreColors;
  std::shared_ptr<IDifficultConfig> difficultConfig;
  Ref<Collider> boundsCollider;
  std::vector<eColorType> startBoxColors;

 protected:
  void OnCreate() override;

 private:
  Node& Container(std::string_view name) const;
  void InitObstacle();
  Task<> InitDovez();
  // A step over every screw, so many a frame.
  Task<> EachScrew(std::function<void(Dovez&)> step);
  void InitDovezColor();
  void InitRoot();
  void OnDovezFirstMove();
  void OnObstacleDestroy(Obstacle& obstacle);

  Ref<Node> _dragContainer;
  std::vector<Ref<Obstacle>> _obstacles;
  DovezList _screws;
  std::vector<Ref<GameLevelComponent>> _gameComponents;
  std::vector<Subscription> _firstMoveSubscriptions;
  bool _isCleared = false;
  Action _onFirstMove, _onClearObstacles;
};

// The template of a level with nothing in it: the component, "Root" and the two containers.
Level& BuildEmptyLevel(Node& node);

}  // namespace boltara
