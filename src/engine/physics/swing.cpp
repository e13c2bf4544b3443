#include <limits>
#include <unordered_map>

#include "engine/physics/bullet_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/joints.h"
#include "engine/physics/mass.h"
#include "engine/physics/motion.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// Solids may sink this far into each other, so that faces which touch slide freely.
constexpr float kSkin = 0.02f;
constexpr float kPassesThrough = std::numeric_limits<float>::infinity();
// Of the body's farthest point: slow enough not to jump over anything in one step.
constexpr float kMaxTipSpeed = 12;
// Radians a second. The first keeps a body from balancing on its hinge.
constexpr float kStartSpeed = 0.06f;
constexpr float kRestSpeed = 0.02f;
constexpr float kSlowestBounce = 0.6f;
constexpr float kRestAcceleration = 0.1f;

std::vector<BulletShape> ShapesOf(const Collider& collider, const Placement& placement) {
  std::vector<BulletShape> shapes;
  shapes.reserve(collider.Pieces().size());
  for (const Convex& piece : collider.Pieces()) shapes.emplace_back(piece, placement);
  return shapes;
}

bool IsKinematic(const Collider& collider) {
  const RigidBody* body = collider.AttachedBody();
  return !body || body->IsKinematic();
}

// A pendulum in the connected body's frame: that body's turning only turns gravity.
class Swing : public Motion {
 public:
  Swing(RigidBody& body, HingeJoint& joint);
  void Step(float seconds) override;

 private:
  // The body as it would stand at some angle.
  struct Trial {
    std::vector<BulletShape> shapes;
    Bounds bounds;
  };

  // Kinematic bodies are taken to be fixed to the mount, so they need looking at only once: up to
  // this angle none is in the way. A body at rest, or swinging to and fro, then costs no tests.
  struct Limit {
    float angle = 0;
    Ref<Collider> stop;  // What lies right beyond, once the body has met it.
    Vec3 stopPlace;
  };
  struct Progress {
    float turn = 0;
    Collider* stop = nullptr;
  };
  enum class Among { Kinematic, Swinging };

  Node& Mount() const { return _joint.connectedBody->GetNode(); }
  Vec3 Pivot() const { return Mount().TransformPoint(_joint.connectedAnchor); }
  Vec3 Axis() const { return Mount().Rotation() * _axis; }
  Quat RotationAt(float angle) const;
  void Place();
  void Advance(float turn);
  Trial Turned(float turn) const;
  std::vector<Collider*> Neighbours(const Bounds& bounds) const;
  Vec3 PlaceOf(const Collider& other) const;
  bool StillHolds(const Limit& limit) const;
  Progress Sweep(float turn, Among among) const;
  Collider* FindStop(float turn, Among among) const;
  bool Stops(const Collider& other, const Trial& trial) const;
  float Depth(const Trial& trial, const Collider& other, float ignorable) const;
  void NoteStartingOverlaps();
  bool IsKeptOutOf(const Collider& other) const;
  int OverlapKey(const Collider& other) const;

  RigidBody& _body;
  HingeJoint& _joint;
  std::vector<Ref<Collider>> _colliders;
  Vec3 _scale;
  Quat _restRotation;  // These two in the mount's frame.
  Vec3 _axis;
  Vec3 _lever;  // From the pivot to the centre of mass, in the body's frame.
  float _inertia = 1;
  float _reach = 1;
  float _angle = 0;
  float _speed = kStartSpeed;
  std::array<Limit, 2> _limits;  // Backwards and forwards.
  // How deep the body may be in those that it overlapped from the start.
  std::unordered_map<int, float> _allowedDepths;
};

Swing::Swing(RigidBody& body, HingeJoint& joint) : _body(body), _joint(joint) {
  const Node& node = body.GetNode();
  _scale = node.WorldScale();
  _restRotation = glm::inverse(Mount().Rotation()) * node.Rotation();
  _axis = _restRotation * Normalized(joint.axis);
  Place();

  const std::vector<Collider*> colliders = body.Colliders();
  for (Collider* collider : colliders) _colliders.emplace_back(collider);
  const MassDistribution mass(colliders, node.Position());
  _lever = glm::inverse(node.Rotation()) * (mass.Center() - Pivot());
  _inertia = mass.InertiaAbout(Pivot(), Axis());
  const Bounds bounds = Turned(0).bounds;
  _reach = std::max(_reach, glm::length(glm::max(bounds.max - Pivot(), Pivot() - bounds.min)));
  NoteStartingOverlaps();
}

void Swing::Step(float seconds) {
  const Vec3 axis = Axis();
  const Vec3 torque = glm::cross(RotationAt(_angle) * _lever, Physics::kGravity);
  const float acceleration = glm::dot(torque, axis) * _body.gravityScale / _inertia;
  const float maxSpeed = kMaxTipSpeed / _reach;
  _speed = (_speed + acceleration * seconds) / (1 + _body.angularDrag * seconds);
  _speed = std::clamp(_speed, -maxSpeed, maxSpeed);
  if (std::abs(_speed) < kRestSpeed && std::abs(acceleration) < kRestAcceleration) _speed = 0;

  if (_speed != 0) Advance(_speed * seconds);
  Place();
  _body.angularVelocity = axis * _speed;
  _body.velocity = glm::cross(_body.angularVelocity, RotationAt(_angle) * _lever);
}

Quat Swing::RotationAt(float angle) const {
  return glm::normalize(Mount().Rotation() * glm::angleAxis(angle, _axis) * _restRotation);
}

void Swing::Place() {
  const Quat rotation = RotationAt(_angle);
  Node& node = _body.GetNode();
  node.SetRotation(rotation);
  node.SetPosition(Pivot() - rotation * (_joint.anchor * _scale));
}

// Turns as far as there is room, and bounces off what is in the way.
void Swing::Advance(float turn) {
  const float direction = turn > 0 ? 1 : -1;
  Limit& limit = _limits[turn > 0];
  const auto room = [&] { return (limit.angle - _angle) * direction; };
  if (limit.stop && !StillHolds(limit)) limit.stop = nullptr;
  if (!limit.stop && room() < std::abs(turn)) {
    const auto [free, stop] = Sweep(turn, Among::Kinematic);
    if (std::abs(free) > room()) limit.angle = _angle + free;
    limit.stop = stop;
    if (stop) limit.stopPlace = PlaceOf(*stop);
  }

  Collider* stop = nullptr;
  if (limit.stop && room() < std::abs(turn)) {
    turn = std::max(room(), 0.0f) * direction;
    stop = limit.stop.Get();
  }
  if (turn != 0) {
    const auto [free, swinging] = Sweep(turn, Among::Swinging);
    _angle += free;
    if (swinging) stop = swinging;
  }
  if (stop) _speed *= std::abs(_speed) > kSlowestBounce ? -stop->material.bounciness : 0;
}

Vec3 Swing::PlaceOf(const Collider& other) const {
  return glm::conjugate(Mount().Rotation()) * (other.GetNode().Position() - Pivot());
}

bool Swing::StillHolds(const Limit& limit) const {
  return limit.stop->IsActiveAndEnabled() && IsKinematic(*limit.stop) &&
         glm::distance(PlaceOf(*limit.stop), limit.stopPlace) < kSkin;
}

Swing::Progress Swing::Sweep(float turn, Among among) const {
  Collider* stop = FindStop(turn, among);
  if (!stop) return {turn};
  float free = 0;
  for (turn /= 2; std::abs(turn) * _reach > kSkin / 2; turn /= 2) {
    if (!FindStop(free + turn, among)) free += turn;
  }
  return {free, stop};
}

Swing::Trial Swing::Turned(float turn) const {
  const Quat rotation = glm::angleAxis(turn, Axis());
  const Vec3 pivot = Pivot();
  const Mat4 move = Compose(pivot - rotation * pivot, rotation);
  Trial trial{.bounds = {pivot, pivot}};
  for (const Ref<Collider>& collider : _colliders) {
    if (!collider) continue;
    const Placement placement(move * collider->GetNode().WorldMatrix());
    for (const Convex& piece : collider->Pieces()) {
      trial.bounds.Enclose(trial.shapes.emplace_back(piece, placement).GetBounds());
    }
  }
  return trial;
}

std::vector<Collider*> Swing::Neighbours(const Bounds& bounds) const {
  auto found = ColliderSet::Get().Overlapping(bounds, _body.collidesWith | _joint.keepsOutOf);
  std::erase_if(found, [&](const Collider* other) {
    const RigidBody* body = other->AttachedBody();
    return body && (body == &_body || _joint.connectedBody == body || body->IsFalling());
  });
  return found;
}

Collider* Swing::FindStop(float turn, Among among) const {
  const Trial trial = Turned(turn);
  for (Collider* other : Neighbours(trial.bounds)) {
    if (IsKinematic(*other) == (among == Among::Kinematic) && Stops(*other, trial)) return other;
  }
  return nullptr;
}

bool Swing::Stops(const Collider& other, const Trial& trial) const {
  const auto noted = _allowedDepths.find(OverlapKey(other));
  const float allowed = noted == _allowedDepths.end() ? kSkin : noted->second;
  if (allowed == kPassesThrough) return false;
  const float depth = Depth(trial, other, allowed);
  // Backing out of something that has come in from outside is always allowed.
  return depth > allowed && depth >= Depth(Turned(0), other, allowed);
}

// The deepest overlap, leaving out pairs that plainly stay within the ignorable depth.
float Swing::Depth(const Trial& trial, const Collider& other, float ignorable) const {
  const Vec3 axis = Axis();
  float depth = 0;
  for (const BulletShape& theirs : ShapesOf(other, other.GetPlacement())) {
    if (!Overlap(theirs.GetBounds(), trial.bounds)) continue;
    for (const BulletShape& ours : trial.shapes) {
      if (!Overlap(ours.GetBounds(), theirs.GetBounds())) continue;
      const Vec3 apart = Normalized(theirs.GetBounds().Center() - ours.GetBounds().Center());
      if (apart != Vec3(0) && ours.OverlapAlong(apart, theirs) <= ignorable) continue;
      if (ours.OverlapAlong(glm::dot(axis, apart) < 0 ? -axis : axis, theirs) <= ignorable)
        continue;
      depth = std::max(depth, ours.Penetration(theirs));
    }
  }
  return depth;
}

void Swing::NoteStartingOverlaps() {
  constexpr float kTouching = kSkin / 2;
  const Trial rest = Turned(0);
  for (const Collider* other : Neighbours(rest.bounds)) {
    const float depth = Depth(rest, *other, kTouching);
    if (depth <= kTouching) continue;
    float& allowed = _allowedDepths[OverlapKey(*other)];
    allowed = IsKeptOutOf(*other) ? kPassesThrough : std::max(allowed, depth + kSkin);
  }
}

bool Swing::IsKeptOutOf(const Collider& other) const {
  return (MaskOf(other.GetNode().Layer()) & _joint.keepsOutOf) != 0;
}

// The colliders of one body share their allowance, so that their seams catch nothing.
int Swing::OverlapKey(const Collider& other) const {
  const RigidBody* body = IsKeptOutOf(other) ? nullptr : other.AttachedBody();
  return body ? body->InstanceId() : other.InstanceId();
}

}  // namespace

std::unique_ptr<Motion> StartSwing(RigidBody& body, HingeJoint& joint) {
  return std::make_unique<Swing>(body, joint);
}

}  // namespace boltara
