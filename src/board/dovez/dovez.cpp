/*
 * Sets a screw up on its level, measures it and removes it. InitComponent finds what the screw
 * holds and brings it to the common size; the probe points and distances are then derived from its
 * world scale, so they follow any later change of size. Removal goes through CompleteBox or
 * GhostDestroy, which share the _isDestroyed flag, so the completed signal is raised once
 * whichever comes first.
 */
#include "board/dovez/dovez.h"

#include "board/contracts/dovez_blocker.h"
#include "board/dovez/dovez_animation.h"
#include "board/dovez/dovez_renderer.h"
#include "board/level/level.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

// A screw's life and measures. See also dovez_blocking.cpp and dovez_moves.cpp.
namespace boltara {
namespace {

// Each times the screw's world scale.
constexpr float kProbeRadius = 0.06f;
constexpr float kProbeHeight = 0.05f;
constexpr float kBlockReach = 0.25f;

constexpr int kHiddenCheckFrames = 45;
constexpr float kRendererTolerance = 0.03f;

}  // namespace

void Dovez::OnCreate() { _rigidbody = GetNode().Get<RigidBody>(); }

void Dovez::OnUpdate() {
  // Only a hidden screw pays for this line of sight test, and only on every 45th frame. The call
  // can clear the flag but not set it.
  if (_isHiddenDovez && Time::Frame() % kHiddenCheckFrames == 0) CheckHiddenScore(false);
}

void Dovez::InitComponent(Level& level) {
  GameLevelComponent::InitComponent(level);
  if (dovezRenderer) dovezRenderer->Init(level, *this);
  _state = DovezState::Idle;
  // The join must be sought before SetParent, because it searches the screw's ancestors for a
  // model part and the new parent replaces them.
  CreateJoin();

  Node& node = GetNode();
  node.SetParent(level.LayerContainer());
  // WorldSize is read under the new parent. With a parent scale of 0.5 and a local scale of 1.1 it
  // is 0.55, so the local scale becomes 1.1 * 1.1 / 0.55 = 2.2 and the world scale 1.1.
  node.SetLocalScale(node.LocalScale() * DOVEZ_SIZE / WorldSize());
}

void Dovez::InitBlocker() {
  const std::vector<IDovezBlocker*> blockers = GetNode().GetAll<IDovezBlocker>();
  _dovezBlockers.assign(blockers.begin(), blockers.end());
  for (IDovezBlocker* blocker : blockers) blocker->Init(*this);
}

void Dovez::StartGame() { dovezCollider->SetEnabled(true); }

void Dovez::CheckValid() {
  if (!dovezRenderer) {
    Log::Error("Renderer is null");
  } else if (glm::distance(dovezRenderer->GetNode().Position(), GetNode().Position()) >
             kRendererTolerance) {
    Log::Error("Renderer position not match");
  }
  if (!dovezAnimation) Log::Error("Animation is null");
  // This check is not read-only: CreateJoin rebuilds the join list and calls Join on the bodies
  // that it finds.
  if (!CreateJoin()) Log::Error("CreateJoin is null");
}

void Dovez::SetColor(eColorType color) {
  _color = color;
  if (dovezRenderer) {
    dovezRenderer->SetColor(color);
  } else {
    Log::Error("Renderer is null");
  }
}

void Dovez::SetDovezIndex(int index) { GetNode().SetName(fmt::format("Dovez {}", index)); }

float Dovez::WorldSize() const { return GetNode().WorldScale().x; }
float Dovez::DovezRadius() const { return kProbeRadius * WorldSize(); }
float Dovez::DovezHeight() const { return kProbeHeight * WorldSize(); }
float Dovez::BlockDistance() const { return kBlockReach * WorldSize(); }
float Dovez::JoinDistance() const { return joinDistance * WorldSize(); }

Vec3 Dovez::HeadPoint() const { return GetNode().Position() + GetNode().Up() * DovezHeight(); }
Vec3 Dovez::GetLeftPos() const { return GetNode().Position() - GetNode().Right() * DovezRadius(); }
Vec3 Dovez::GetRightPos() const { return GetNode().Position() + GetNode().Right() * DovezRadius(); }
// Up and down lie along the forward axis, in the plane of the surface, since the node's own up
// axis points out of it.
Vec3 Dovez::GetUpPos() const { return GetNode().Position() + GetNode().Forward() * DovezRadius(); }
Vec3 Dovez::GetDownPos() const {
  return GetNode().Position() - GetNode().Forward() * DovezRadius();
}

std::array<Vec3, 5> Dovez::ProbePoints() const {
  return {GetNode().Position(), GetLeftPos(), GetRightPos(), GetUpPos(), GetDownPos()};
}

void Dovez::NoteFirstMove() {
  // The flag is set before the signal goes out, so a subscriber that moves the screw again cannot
  // raise it twice.
  if (!std::exchange(_isFirstMove, true)) _onFirstMove.Raise(*this);
}

void Dovez::CompleteBox() {
  if (std::exchange(_isDestroyed, true)) return;
  GetNode().Destroy();
  _onCompleted.Raise(*this);
}

void Dovez::GhostDestroy() {
  if (std::exchange(_isDestroyed, true)) return;
  // A ghost may never have moved, so its first move is announced here; that is what takes it off
  // the lists of the screws it was blocking.
  NoteFirstMove();
  ClearBlockList();
  UnJoin(true);
  GetNode().Destroy();
  _onCompleted.Raise(*this);
}

Subscription Dovez::RegisterOnFirstMove(const Object& owner, Callback callback) {
  return _onFirstMove.Subscribe(owner, std::move(callback));
}

Subscription Dovez::RegisterOnCompleted(const Object& owner, Callback callback) {
  return _onCompleted.Subscribe(owner, std::move(callback));
}

}  // namespace boltara
