/*
 * Moves a falling body in two phases. At first it tumbles in a Bullet world of its own, where
 * nearby colliders stand as static objects; once it has crawled or tumbled long enough, that world
 * is discarded and the body just drops under gravity, touching nothing. The velocities live in the
 * RigidBody: a tumbling step hands them to Bullet and reads them back, and they are limited
 * afterwards, so the next step starts from the limited values. The pose is kept at the centre of
 * mass, and the node is placed from it at the end of the step.
 */
#include <deque>
#include <list>
#include <unordered_set>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/mass.h"
#include "engine/physics/motion.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// Pieces are shrunk by the inset and padded again by the margin, so that bodies which were built
// face to face start a little apart.
constexpr float kInset = 0.035f;
// 0.01 less than the inset, so two pieces built face to face start 0.02 apart.
constexpr float kMargin = 0.025f;
// Something this far inside the body was built into it, or has been spun into it. Forcing the two
// apart would fling the body, so they pass through each other.
constexpr float kEmbeddedDepth = 0.12f;
// The body stops colliding once it has crawled for a moment, or has had time enough to get clear.
constexpr float kCrawlSpeed = 0.9f;
constexpr float kLongestCrawl = 0.2f;
constexpr float kLongestTumble = 1.8f;
constexpr float kMaxSpin = 9;
constexpr int kContactSteps = 2;

btTransform PoseOf(Vec3 position, Quat rotation) {
  return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

Vec3 Limited(Vec3 vector, float length) {
  return glm::length(vector) > length ? Normalized(vector) * length : vector;
}

// Colliders as one Bullet shape, in a frame that has no scale.
class Solid {
 public:
  Solid(std::span<Collider* const> colliders, Vec3 position, Quat rotation) {
    const Mat4 toFrame = glm::inverse(Compose(position, rotation));
    for (const Collider* collider : colliders) {
      // Shared ownership keeps the pieces alive as long as this solid, even if the collider
      // changes to others.
      _keptPieces.push_back(collider->SharedPieces());
      const Mat4 matrix = toFrame * collider->GetNode().WorldMatrix();
      for (const Convex& piece : collider->Pieces()) Add(piece, matrix);
    }
  }

  btCompoundShape* Shape() { return &_compound; }

 private:
  void Add(const Convex& piece, const Mat4& matrix) {
    const Vec3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
    // The floor of 0.105 keeps thin pieces from turning inside out: a side of 0.7 is scaled by 0.9
    // to 0.63, while a flat one gets 1/3 instead of a division by zero.
    const Vec3 size = glm::max(piece.bounds.Size() * scale, 3 * kInset);
    const Vec3 shrink = 1.0f - 2 * kInset / size;
    // Makes up for the shift of the centre, so that the piece shrinks about its own middle and not
    // about the origin.
    const Mat4 inset = Compose(piece.bounds.Center() * (1.0f - shrink), Quat(1, 0, 0, 0), shrink);
    BulletShape& shape = _pieces.emplace_back(piece, Placement(matrix * inset));
    shape.setMargin(kMargin);
    _compound.addChildShape(btTransform::getIdentity(), &shape);
  }

  std::vector<ConvexPieces> _keptPieces;
  // The compound shape points at these, and a deque leaves them in place as it grows.
  std::deque<BulletShape> _pieces;
  btCompoundShape _compound;
};

// Bullet multiplies the values of two surfaces; equal surfaces are to give their own value.
void SetSurface(btCollisionObject& object, const PhysicsMaterial& material) {
  // Values of 0.36 and 0.64 become 0.6 and 0.8, and meet as 0.48; two of 0.36 give 0.36.
  object.setFriction(std::sqrt(material.friction));
  object.setRestitution(std::sqrt(material.bounciness));
}

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 32;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
  return info;
}

struct Pose {
  Vec3 center;
  Quat rotation;
};

// A Bullet world that holds one falling body and, standing still, whatever is near it.
class Tumble {
 public:
  Tumble(RigidBody& body, std::span<Collider* const> colliders, const Pose& pose);
  ~Tumble();

  void Step(float seconds, Pose& pose);

 private:
  struct Neighbour {
    // The scale goes into the shape, so that following the node takes only its position and
    // rotation.
    explicit Neighbour(Collider* source)
        : collider(source),
          solid({&source, 1}, source->GetNode().Position(), source->GetNode().Rotation()) {
      object.setCollisionShape(solid.Shape());
      object.setUserIndex(source->InstanceId());
      SetSurface(object, source->material);
    }

    Ref<Collider> collider;
    Solid solid;
    btCollisionObject object;
  };

  void GatherNeighbours(float seconds);
  void PassThroughEmbedded();

  RigidBody& _body;
  // Declared ahead of the Bullet body, whose initializer already asks for its shape.
  Solid _solid;
  btRigidBody _bulletBody{1, nullptr, _solid.Shape()};
  // A list, since the world keeps pointers to the objects inside.
  std::list<Neighbour> _neighbours;
  std::unordered_set<int> _passedThrough;
  btDefaultCollisionConfiguration _configuration{SmallPools()};
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

Tumble::Tumble(RigidBody& body, std::span<Collider* const> colliders, const Pose& pose)
    : _body(body), _solid(colliders, pose.center, pose.rotation) {
  btVector3 inertia;
  _solid.Shape()->calculateLocalInertia(1, inertia);
  _bulletBody.setMassProps(1, inertia);
  _bulletBody.setCenterOfMassTransform(PoseOf(pose.center, pose.rotation));
  // Otherwise Bullet would put a slow body to sleep; here Fall decides when the tumbling ends.
  _bulletBody.setActivationState(DISABLE_DEACTIVATION);
  SetSurface(_bulletBody, colliders.front()->material);
  // Every overlap is undone by moving the body, never by giving it speed.
  _world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  _world.setGravity(ToBullet(Physics::kGravity * body.gravityScale));
  _world.addRigidBody(&_bulletBody);
}

Tumble::~Tumble() {
  for (Neighbour& neighbour : _neighbours) _world.removeCollisionObject(&neighbour.object);
  _world.removeRigidBody(&_bulletBody);
}

void Tumble::Step(float seconds, Pose& pose) {
  _bulletBody.setLinearVelocity(ToBullet(_body.velocity));
  _bulletBody.setAngularVelocity(ToBullet(_body.angularVelocity));
  GatherNeighbours(seconds);
  const int steps = _neighbours.empty() ? 1 : kContactSteps;
  // With no substeps allowed, Bullet advances by just the time given: 0.02 s near a neighbour
  // becomes two steps of 0.01.
  for (int i = 0; i < steps; ++i) _world.stepSimulation(seconds / steps, 0);
  PassThroughEmbedded();

  _body.velocity = FromBullet(_bulletBody.getLinearVelocity());
  _body.angularVelocity = FromBullet(_bulletBody.getAngularVelocity());
  const btQuaternion rotation = _bulletBody.getOrientation();
  pose = {FromBullet(_bulletBody.getCenterOfMassPosition()),
          Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

void Tumble::GatherNeighbours(float seconds) {
  btVector3 min, max;
  _bulletBody.getAabb(min, max);
  // Widens the box on all sides by the way covered at the present speed: 3 per second over 0.02 s
  // adds 0.06.
  const float travel = glm::length(_body.velocity) * seconds;
  auto near = ColliderSet::Get().Overlapping({FromBullet(min) - travel, FromBullet(max) + travel},
                                             _body.collidesWith);
  std::erase_if(near, [&](const Collider* other) {
    const RigidBody* body = other->AttachedBody();
    return (body && body->IsFalling()) || _passedThrough.contains(other->InstanceId());
  });

  _neighbours.remove_if([&](Neighbour& neighbour) {
    // Erasing those that already have a neighbour leaves only the new ones in the list.
    const bool stays = std::erase(near, neighbour.collider.Get()) > 0;
    if (!stays) _world.removeCollisionObject(&neighbour.object);
    return !stays;
  });
  for (Collider* collider : near) _neighbours.emplace_back(collider);
  for (Neighbour& neighbour : _neighbours) {
    const Node& node = neighbour.collider->GetNode();
    // Set before a new object is added, so that it enters the broadphase in the right place.
    neighbour.object.setWorldTransform(PoseOf(node.Position(), node.Rotation()));
    if (neighbour.object.getBroadphaseHandle()) continue;
    _world.addCollisionObject(&neighbour.object, btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::DefaultFilter);
  }
}

void Tumble::PassThroughEmbedded() {
  for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& contacts = *_dispatcher.getManifoldByIndexInternal(i);
    const auto* other =
        contacts.getBody0() == &_bulletBody ? contacts.getBody1() : contacts.getBody0();
    for (int j = 0; j < contacts.getNumContacts(); ++j) {
      // Overlap counts as negative distance: 0.15 deep is let through, 0.1 is pushed apart. The
      // other object leaves the world at the next gathering and stays out for the rest of this
      // tumble.
      if (contacts.getContactPoint(j).getDistance() < -kEmbeddedDepth) {
        _passedThrough.insert(other->getUserIndex());
      }
    }
  }
}

class Fall : public Motion {
 public:
  explicit Fall(RigidBody& body) : _body(body) {
    const Node& node = body.GetNode();
    const std::vector<Collider*> colliders = body.Colliders();
    _pose = {MassDistribution(colliders, node.Position()).Center(), node.Rotation()};
    _nodeOffset = glm::inverse(_pose.rotation) * (node.Position() - _pose.center);
    if (!colliders.empty()) _tumble = std::make_unique<Tumble>(body, colliders, _pose);
  }

  void Step(float seconds) override {
    if (_tumble) {
      _tumble->Step(seconds, _pose);
      if (HasTumbledEnough(seconds)) _tumble.reset();
    } else {
      Drop(seconds);
    }
    _body.velocity = Limited(_body.velocity, _body.maxSpeed);
    // Dividing by the drag slows the spin without reversing it, however long the step: a drag of 2
    // over 0.02 s divides by 1.04.
    _body.angularVelocity =
        Limited(_body.angularVelocity / (1 + _body.angularDrag * seconds), kMaxSpin);
    _body.GetNode().SetRotation(_pose.rotation);
    _body.GetNode().SetPosition(_pose.center + _pose.rotation * _nodeOffset);
  }

 private:
  bool HasTumbledEnough(float seconds) {
    _age += seconds;
    _crawl = glm::length(_body.velocity) < kCrawlSpeed ? _crawl + seconds : 0;
    return _age > kLongestTumble || _crawl > kLongestCrawl;
  }

  void Drop(float seconds) {
    // Velocity comes first, so the move already uses the new one: from rest, 0.1 s at scale 1
    // gives -0.981 and a drop of 0.0981.
    _body.velocity += Physics::kGravity * _body.gravityScale * seconds;
    _pose.center += _body.velocity * seconds;
    const Vec3 turn = _body.angularVelocity * seconds;
    // A small turn has about half its angle in the vector part: 0.2 radians becomes (1, 0.1), and
    // normalizing brings the length back to 1. It stands on the left because the angular velocity
    // is in world axes.
    _pose.rotation = glm::normalize(Quat(1, turn / 2.0f) * _pose.rotation);
  }

  RigidBody& _body;
  Pose _pose;
  Vec3 _nodeOffset;  // From the centre of mass, in the body's frame.
  std::unique_ptr<Tumble> _tumble;
  float _age = 0;
  float _crawl = 0;
};

}  // namespace

std::unique_ptr<Motion> StartFall(RigidBody& body) { return std::make_unique<Fall>(body); }

}  // namespace boltara
