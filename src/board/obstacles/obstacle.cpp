/*
 * Keeps a body kinematic while screws are joined to it, and hands it to physics once the last one
 * leaves. Join and UnJoin maintain the list of screws; when UnJoin finds it empty, it calls Free,
 * or DestroyObstacle for a ghost. Free and DestroyObstacle each set a flag, so that a second call
 * does nothing. InitComponent has to run before Rigidbody() is used, because it stores the
 * reference that is dereferenced there. The see-through look swaps the materials of the renderers
 * gathered in OnCreate and later puts the saved ones back.
 */
#include "board/obstacles/obstacle.h"

#include "board/config/boltara_database.h"
#include "board/contracts/box_services.h"
#include "board/contracts/layer_mask_config.h"
#include "board/dovez/dovez.h"
#include "board/dovez/dovez_renderer.h"
#include "board/level/level.h"
#include "board/obstacles/dovez_clearance.h"
#include "board/obstacles/dovez_hole_mark.h"
#include "board/obstacles/material_config.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// The models are toys a hand wide: under plain gravity they would seem to float.
constexpr float kGravityScale = 2.2f;
constexpr float kAngularDrag = 1.3f;
// What a freed body sets off with: along its last screw, away from the model, and a little spin.
constexpr float kPopSpeed = 1.6f;
constexpr float kOutwardSpeed = 2;
constexpr float kTopplingSpin = 1.2f;

// A model part's screws are its children until the level is built.
template <class T>
std::vector<Ref<T>> OwnComponents(const Node& body) {
  std::vector<Ref<T>> own;
  for (T* component : body.GetAllInChildren<T>()) {
    // A component with a Dovez among its parents belongs to a screw, and must not change material
    // or layer with the body.
    if (!component->GetNode().template GetInParents<Dovez>()) own.emplace_back(component);
  }
  return own;
}

void SetOutlined(const DovezList& screws, bool outlined) {
  for (const Ref<Dovez>& screw : screws) {
    if (!screw || !screw->dovezRenderer) continue;
    outlined ? screw->dovezRenderer->OutLine() : screw->dovezRenderer->UnOutLine();
  }
}

}  // namespace

void Obstacle::OnCreate() {
  _renderers = OwnComponents<MeshRenderer>(GetNode());
  _originalMaterials.clear();
  // HideTransparent restores these by index, so both lists have to be filled together and keep the
  // same order.
  for (const auto& renderer : _renderers) _originalMaterials.push_back(renderer->material);
}

void Obstacle::InitComponent(Level& level) {
  GameLevelComponent::InitComponent(level);
  RigidBody& body = GetNode().GetOrAdd<RigidBody>();
  body.SetKinematic(true);
  body.gravityScale = kGravityScale;
  body.angularDrag = kAngularDrag;
  body.collidesWith = LayerMaskConfig::OBSTACLE_LAYER_MASK;
  _rigidbody = body;
  GetNode().SetLayer(GetObstacleLayerMask());
}

void Obstacle::InitCollider() {
  const PhysicsMaterial material = Services::Get<BoltaraDatabase>().ObstaclePhysicsMaterial();
  _colliders = OwnComponents<Collider>(GetNode());
  for (const Ref<Collider>& collider : _colliders) {
    collider->material = material;
    collider->GetNode().SetLayer(GetObstacleLayerMask());
  }
}

void Obstacle::StartGame() { Rigidbody().SetKinematic(true); }

RigidBody& Obstacle::Rigidbody() const { return *_rigidbody; }

void Obstacle::Join(Dovez& screw) {
  // A repeated Join changes nothing, so the clearance is reserved once and Break meets each screw
  // once.
  if (std::ranges::find(_dovezJoints, Ref(screw)) != _dovezJoints.end()) return;
  _dovezJoints.emplace_back(screw);
  ReserveClearance(screw);
}

void Obstacle::UnJoin(Dovez& screw, bool isGhost) {
  // DestroyObstacle deactivates the body, so screws that leave after Break's blow neither mark
  // holes nor set it free.
  if (!GetNode().IsActiveSelf()) return;
  if (std::erase(_dovezJoints, Ref(screw)) > 0 && !isGhost) {
    // Nothing else would take the outline off a screw that leaves a see-through body.
    SetOutlined({screw}, false);
    MarkDovezHole(*this, screw);
  }
  if (!_dovezJoints.empty()) return;
  // Has to be stored before Free, since PushAway reads it for the direction of the pop.
  _lastScrewAxis = screw.GetNode().Up();
  isGhost ? DestroyObstacle() : Free();
}

void Obstacle::Free() {
  if (std::exchange(_isFree, true)) return;
  GetNode().SetParent(LevelContainer().Root());
  Rigidbody().SetKinematic(false);
  PushAway();
}

void Obstacle::PushAway() {
  constexpr Vec3 kLevelPlane{1, 0, 1};
  // Decides for a body in the very middle, which then comes towards the player.
  constexpr Vec3 kLean{0.04f, 0, -0.08f};
  const Vec3 offset = GetNode().Position() - LevelContainer().Root().Position();
  // The product drops the height, and the lean keeps the vector from being zero. For a body at the
  // root's position with the axis (0, 1, 0), only the lean (0.04, 0, -0.08) is left, which
  // normalizes to about (0.45, 0, -0.89).
  const Vec3 outward = Normalized((offset + _lastScrewAxis) * kLevelPlane + kLean);
  Rigidbody().velocity += _lastScrewAxis * kPopSpeed + outward * kOutwardSpeed;
  // The axis is level and at right angles to outward, so the top of the body tips the way it
  // flies.
  Rigidbody().angularVelocity += glm::cross(kUp, outward) * kTopplingSpin;
}

void Obstacle::ShowTransparent() {
  // A freed body no longer turns see-through, but HideTransparent has no such test, so one freed
  // in that state can still get its materials back.
  if (!CanTransparent() || _isFree || _renderers.empty()) return;
  for (const Ref<MeshRenderer>& renderer : _renderers) {
    if (!renderer) continue;
    if (const Material* twin = GetTransparentMaterial(renderer->material)) {
      renderer->material = *twin;
    }
  }
  SetOutlined(_dovezJoints, true);
}

void Obstacle::HideTransparent() {
  if (!CanTransparent() || _renderers.empty()) return;
  for (size_t i = 0; i < _renderers.size(); ++i) {
    if (_renderers[i]) _renderers[i]->material = _originalMaterials[i];
  }
  SetOutlined(_dovezJoints, false);
}

Task<> Obstacle::Break() {
  Log::Info("Break");
  if (_isDestroyed) co_return;
  // A copy, so that the filter leaves the body's own list alone. Screws that are not idle are not
  // sent off again.
  DovezList screws = _dovezJoints;
  std::erase_if(screws, [](const auto& s) { return !s || s->State() != DovezState::Idle; });
  DestroyObstacle();

  // Each takes its hole before the next one asks, so that no hole is promised twice.
  DovezList overflow;
  for (const Ref<Dovez>& screw : screws) {
    // DestroyObstacle has run its listeners since the filter, so the reference is tested again. A
    // screw that finds no box goes to the second pass.
    if (screw && !screw->TryMoveBox()) overflow.push_back(screw);
  }
  TaskHandle lastHandOver;
  for (const Ref<Dovez>& screw : overflow) {
    lastHandOver = Run(IAwesomeBoxService::Service().CollectDovez(screw));
  }
  co_await lastHandOver;
}

void Obstacle::DestroyObstacle() {
  if (std::exchange(_isDestroyed, true)) return;
  GetNode().SetActive(false);
  _onDestroy.Raise(*this);
}

Subscription Obstacle::RegisterOnDestroy(const Object& owner,
                                         std::function<void(Obstacle&)> listener) {
  return _onDestroy.Subscribe(owner, std::move(listener));
}

}  // namespace boltara
