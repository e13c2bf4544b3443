#pragma once

#include <array>
#include <functional>
#include <unordered_set>
#include <vector>

#include "board/contracts/color.h"
#include "board/contracts/game_level_component.h"
#include "board/contracts/hole.h"
#include "board/contracts/obstacle_contracts.h"
#include "engine/core/math.h"

namespace boltara {

class Collider;
class DovezAnimation;
class DovezRenderer;
class IDovezBlocker;
class RigidBody;

// A screw. Its node lies on the surface that it is screwed into, with the up axis pointing out.
class Dovez : public GameLevelComponent, public IColor {
 public:
  using DovezState = boltara::DovezState;
  using Callback = std::function<void(Dovez&)>;
  using BodyList = std::vector<Ref<IBlockableDovez>>;

  // The world scale of every screw on the board.
  static constexpr float DOVEZ_SIZE = 1.1f;

  eColorType Color() const override { return _color; }
  EDovezShape Shape() const override { return _shape; }
  void SetColor(eColorType color);
  // Before the level is built.
  void SetShape(EDovezShape shape) { _shape = shape; }
  void SetDovezIndex(int index);
  DovezState State() const { return _state; }
  // The hole that it sits in or flies to.
  IHole* LinkedHole() const { return _linkedHole.Get(); }
  RigidBody* Rigidbody() const { return _rigidbody.Get(); }
  int GetLayer() const { return 0; }

  // --- The level's build, in order. Each step runs for every screw before the next begins.

  void InitComponent(Level& level) override;
  void InitBrothers();
  void CalculateBlockData();
  void MergeBlockData();
  void InitUnblockDovez();
  void CheckHiddenScore(bool initCheck);
  void InitBlocker();
  void StartGame() override;
  // Logs what is wrong with a placed screw.
  void CheckValid();

  // --- Geometry, in the world

  float DovezRadius() const;
  float DovezHeight() const;
  float BlockDistance() const;
  float JoinDistance() const;
  Vec3 HeadPoint() const;
  Vec3 GetLeftPos() const;
  Vec3 GetRightPos() const;
  Vec3 GetUpPos() const;
  Vec3 GetDownPos() const;
  // Its position, then left, right, up and down.
  std::array<Vec3, 5> ProbePoints() const;

  // --- What it holds, and what holds it back

  bool CreateJoin();
  void UnJoin(bool isGhost);
  bool IsJoinContain(int instanceId) const;
  // A body lies over its head right now.
  bool IsBlocked() const;
  bool CheckBlock(Vec3 point) const;
  // Good until this screw's next probe.
  const BodyList& GetListDovezBlock(Vec3 point) const;
  bool IsBlockedByBlocker() const;
  void FeedbackBlocker();

  // The bodies that lay over its head when the level was built.
  const BodyList& DovezBlocks() const { return _dovezBlocks; }
  // The screws that hold those bodies.
  const DovezList& BlockScrewsDirect() const { return _blockScrewsDirect; }
  // Every screw that must leave first; itself too, where blocking goes round in a circle.
  const DovezList& BlockScrews() const { return _blockScrews; }
  // The earlier screws of the level that block it and are blocked by it.
  const DovezList& ScrewsNeighbor() const { return _screwsNeighbor; }
  // The other screws of its model part.
  const DovezList& ScrewsBrother() const { return _screwsBrother; }
  void ClearBlockList() { _blockScrews.clear(); }
  bool IsNeightborWith(eColorType color) const;

  bool IsHiddenDovez() const { return _isHiddenDovez; }
  float HiddenScore() const;
  // How far it is from being pulled: 0 for one that is free and in sight, or has left the board.
  float DovezScore() const;
  bool IsPublicDovez() const { return DovezScore() == 0; }
  bool IsSoftBlock() const;
  bool IsHardBlock() const;

  // --- Moves

  // The player's request: to a box, or else to the temporary row, unless something holds it.
  bool TryMove();
  bool TryMoveBox();
  bool TryMoveTemp();
  bool CanMoveBox() const;
  // Takes the hole at once, then flies there. A flight in progress ends, and gives up its hole.
  Task<> MoveToHole(Ref<IHole> hole);
  void ForceMoveToBoxHole(IHole& hole);
  void FeedbackPickDovez();
  void FeedbackBlocked();

  // Removal with its closed box.
  void CompleteBox();
  // Removal without a box, for the solvability check.
  void GhostDestroy();

  // When it first leaves the board.
  Subscription RegisterOnFirstMove(const Object& owner, Callback callback);
  void UnRegisterOnFirstMove(Subscription& subscription) { subscription.Cancel(); }
  // When it is removed.
  Subscription RegisterOnCompleted(const Object& owner, Callback callback);

  // How far below the head it looks for planks and cubes.
  float joinDistance = 0.1f;
  // A screw that none of these points can see starts hidden.
  std::array<Vec3, 6> worldCheckPoints{
      {{100, 0, 0}, {-100, 0, 0}, {0, 100, 0}, {0, -100, 0}, {0, 0, 100}, {0, 0, -100}}};
  // A level design's wish, which is carried along; the level's build decides every colour.
  eColorType initializeCreativeColor = eColorType::None;
  Ref<Collider> dovezCollider;
  Ref<DovezRenderer> dovezRenderer;
  Ref<DovezAnimation> dovezAnimation;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  float WorldSize() const;
  void JoinBody(IDovezJoin& body);
  void JoinPartAbove(const Node& node);
  void CollectBlockers(const Dovez& blocked, std::unordered_set<const Dovez*>& seen);
  bool HasFreeBlocker() const;
  bool IsSeenFrom(Vec3 point) const;

  void NoteFirstMove();
  void TakeHole(IHole& hole);
  TaskHandle StartFlight(IHole& hole);
  Task<> Fly(Ref<IHole> hole);
  Task<> Unscrew();
  Task<> GlideTo(Ref<Node> seat);
  Task<> ScrewInto(Ref<Node> seat);
  Vec3 FlightScale() const;

  eColorType _color = eColorType::None;
  EDovezShape _shape = EDovezShape::None;
  DovezState _state = DovezState::Idle;
  Ref<IHole> _linkedHole;
  Ref<RigidBody> _rigidbody;

  std::vector<Ref<IDovezJoin>> _joins;
  Ref<IDovezJoin> _parentJoin;
  BodyList _dovezBlocks;
  DovezList _blockScrewsDirect, _blockScrews, _screwsNeighbor, _screwsBrother;
  std::vector<Ref<IDovezBlocker>> _dovezBlockers;
  mutable BodyList _cacheList;

  TaskHandle _flight;
  bool _isHiddenDovez = false;
  bool _isFirstMove = false;
  bool _isDestroyed = false;
  Signal<Dovez&> _onFirstMove, _onCompleted;
};

}  // namespace boltara
