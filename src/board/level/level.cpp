/*
 * Builds a playable level from its node tree and then reports its two milestones, the first screw
 * moved and the last obstacle gone. InitLevel runs the stages in a fixed order, with frames
 * between them: obstacles, screws and their blocking data, colours, colliders, the drag container,
 * and last the followers that are handed the finished level. Heavy passes over the screws are
 * split across frames.
 */
#include "board/level/level.h"

#include <fmt/core.h>

#include "board/config/boltara_database.h"
#include "board/contracts/view_services.h"
#include "board/dovez/dovez.h"
#include "board/obstacles/dynamic_obstacle_base.h"
#include "board/obstacles/static_obstacle.h"
#include "contracts/board_tools.h"
#include "engine/core/enum_name.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

constexpr float kIntroSeconds = 1.5f;
constexpr float kDefaultBoundsSize = 5;
// Counted rather than timed, so that a level takes the same frames to build on every device. A
// board of up to this many screws takes one frame for each pass; a larger one takes more.
constexpr size_t kScrewsPerFrame = 300;

Node& Require(Node* node, std::string_view name) {
  if (!node) throw std::runtime_error(fmt::format("The level has no \"{}\"", name));
  return *node;
}

// Returns a copy of the list, so a caller can move or remove children while walking it.
std::vector<Node*> ChildrenOf(const Node& node) {
  return {node.Children().begin(), node.Children().end()};
}

}  // namespace

void Level::OnCreate() { Services::Set(*this); }

Node& Level::Root() const { return Require(GetNode().Find(kRootName), kRootName); }
Node& Level::LayerContainer() const { return Container(kLayerContainerName); }
Node& Level::ObstacleContainer() const { return Container(kObstacleContainerName); }
std::vector<Node*> Level::LayerContainerList() const { return ChildrenOf(LayerContainer()); }
std::vector<Node*> Level::ObstacleContainerList() const { return ChildrenOf(ObstacleContainer()); }

Node& Level::Container(std::string_view name) const {
  // InitRoot moves both containers below the drag container, so the place to look changes once
  // that is set.
  return Require((_dragContainer ? *_dragContainer : Root()).Find(name), name);
}

Bounds Level::LevelBounds() const {
  if (boundsCollider) return boundsCollider->WorldBounds();
  // Without a collider the level counts as a box of fixed size around its root.
  return Bounds::Around(Root().Position(), Vec3(kDefaultBoundsSize));
}

Task<> Level::InitLevel() {
  co_await NextFrame();
  InitObstacle();
  co_await NextFrame();
  co_await InitDovez();
  co_await NextFrame();
  for (const Ref<Obstacle>& obstacle : _obstacles) obstacle->InitCollider();
  InitRoot();
  co_await NextFrame();
  _gameComponents.assign(_obstacles.begin(), _obstacles.end());
  _gameComponents.insert(_gameComponents.end(), _screws.begin(), _screws.end());
  co_await NextFrame();
  // Followers come last, because they may read colours, obstacles and the drag container as soon
  // as they get the level.
  for (ILevelImplement* follower : Scenes::FindAll<ILevelImplement>()) follower->SetLevel(*this);
  co_await NextFrame();
}

void Level::InitObstacle() {
  for (Obstacle* body : Root().GetAllInChildren<DynamicObstacleBase>())
    _obstacles.emplace_back(body);
  for (Obstacle* body : ObstacleContainer().GetAllInChildren<StaticObstacle>()) {
    _obstacles.emplace_back(body);
  }
  for (const Ref<Obstacle>& obstacle : _obstacles) {
    obstacle->InitComponent(*this);
    // Subscribed for each obstacle, as the level counts as cleared once the list built here has
    // run empty.
    obstacle->RegisterOnDestroy(*this, [this](Obstacle& gone) { OnObstacleDestroy(gone); });
  }
}

Task<> Level::InitDovez() {
  for (Dovez* screw : Root().GetAllInChildren<Dovez>()) _screws.emplace_back(screw);
  co_await EachScrew([this](Dovez& screw) {
    screw.InitComponent(*this);
    _firstMoveSubscriptions.push_back(
        screw.RegisterOnFirstMove(*this, [this](Dovez&) { OnDovezFirstMove(); }));
  });
  co_await NextFrame();
  co_await EachScrew(&Dovez::InitBrothers);
  co_await NextFrame();
  co_await EachScrew(&Dovez::CalculateBlockData);
  co_await NextFrame();
  co_await EachScrew(&Dovez::MergeBlockData);
  co_await NextFrame();
  co_await EachScrew(&Dovez::InitUnblockDovez);
  co_await EachScrew([](Dovez& screw) { screw.CheckHiddenScore(true); });
  co_await EachScrew(&Dovez::InitBlocker);
  co_await NextFrame();
  // Colours wait for all the passes above, since they are dealt out by score.
  InitDovezColor();
}

// Each pass is over before the next begins, as each reads what the one before left on every screw.
Task<> Level::EachScrew(std::function<void(Dovez&)> step) {
  for (size_t i = 0; i < _screws.size(); ++i) {
    // 650 screws pause before number 300 and number 600, counted from 0, so the pass spreads over
    // three frames.
    if (i > 0 && i % kScrewsPerFrame == 0) co_await NextFrame();
    step(*_screws[i]);
  }
}

void Level::InitDovezColor() {
  if (!colorDistributionConfig) {
    colorDistributionConfig = Services::Get<BoltaraDatabase>().DefaultColorDistributionConfig();
  }
  const int count = static_cast<int>(_screws.size());
  const std::vector<eColorType> colors = colorDistributionConfig->GetColors(count, ignoreColors);

  // A sorted copy, so that _screws keeps the order of the node tree.
  DovezList order = _screws;
  std::ranges::sort(order, {}, [](const Ref<Dovez>& screw) {
    // The instance id breaks ties, so equal scores do not leave the order to the sort.
    return std::pair(screw->DovezScore(), screw->InstanceId());
  });
  auto* debug = IBoltaraDebug::TryGet();
  for (int i = 0; i < count; ++i) {
    // A list that came out short starts again: the odd screws end in a smaller box.
    const eColorType color = colors[i % colors.size()];
    order[i]->SetColor(color);
    order[i]->SetDovezIndex(i);
    if (debug) debug->Debug("Set color: " + EnumName(color));
  }
}

void Level::InitRoot() {
  Node& drag = Root().AddChild("DragContainer");
  ObstacleContainer().SetParent(drag);
  LayerContainer().SetParent(drag);
  // Set only after both moves. Container looks below the drag container once this is set, and
  // would throw while that is still empty.
  _dragContainer = drag;
  // The player turns the drag container and the intro turns the root above it, so the two
  // rotations do not overwrite each other.
  if (auto* rotation = IRotateService::TryGet()) rotation->SetRoot(drag);
}

void Level::StartGame() {
  for (const Ref<GameLevelComponent>& component : _gameComponents) {
    // Obstacles or screws may have been destroyed since the list was made, so empty references are
    // skipped.
    if (component) component->StartGame();
  }
}

Task<> Level::PlayIntroLevel() {
  co_await tween::Turn(Root(), kUp, 360, kIntroSeconds).SetEase(Ease::InOutQuad);
}

Dovez* Level::GetRandomDovez(eColorType color, EDovezShape shape) const {
  // Gives the first match in list order, not a drawn one, and null when no active idle screw fits.
  // The shape Any matches every head.
  const auto found = std::ranges::find_if(_screws, [color, shape](const Ref<Dovez>& screw) {
    return screw && screw->GetNode().IsActiveSelf() && screw->State() == DovezState::Idle &&
           screw->Color() == color && (shape == EDovezShape::Any || screw->Shape() == shape);
  });
  return found == _screws.end() ? nullptr : found->Get();
}

void Level::OnDovezFirstMove() {
  CallOnce(_onFirstMove);
  // The first move of one screw ends the watch on all of them. The list is emptied before the
  // cancelling starts, so the loop works on its own copy.
  for (Subscription& subscription : std::exchange(_firstMoveSubscriptions, {})) {
    subscription.Cancel();
  }
}

void Level::OnObstacleDestroy(Obstacle& obstacle) {
  std::erase(_obstacles, &obstacle);
  // The flag is set in the same step as it is read, so the event goes out once at most.
  if (_obstacles.empty() && !std::exchange(_isCleared, true)) CallOnce(_onClearObstacles);
}

Level& BuildEmptyLevel(Node& node) {
  // The named nodes are made before the component is added, so its lookups find them from the
  // start.
  Node& root = node.AddChild(std::string(Level::kRootName));
  root.AddChild(std::string(Level::kLayerContainerName));
  root.AddChild(std::string(Level::kObstacleContainerName));
  return node.Add<Level>();
}

}  // namespace boltara
