#pragma once

#include <functional>
#include <vector>

#include "board/contracts/game_level_component.h"
#include "board/contracts/obstacle_contracts.h"
#include "engine/render/material.h"

namespace boltara {

class Collider;
class MeshRenderer;
class RigidBody;

// A body of the level. It stays in place while screws hold it and falls when the last has left.
class Obstacle : public GameLevelComponent,
                 public virtual IDovezJoin,
                 public IBlockableDovez,
                 public ITransparentable {
 public:
  void InitComponent(Level& level) override;
  void InitCollider();
  void StartGame() override;
  virtual void CheckValid() = 0;
  // The number of the kind's layer.
  virtual int GetObstacleLayerMask() const = 0;

  void Join(Dovez& screw) override;
  void UnJoin(Dovez& screw, bool isGhost) override;
  const DovezList& DovezJoints() const override { return _dovezJoints; }
  const DovezList& LinkedScrews() const override { return _dovezJoints; }
  int GetInstanceId() const override { return InstanceId(); }

  bool CanTransparent() const override { return true; }
  void ShowTransparent() override;
  void HideTransparent() override;

  // The hammer's blow: the body goes, and its screws fly to boxes or to the holding box.
  Task<> Break();
  // Deactivates the body and tells the listeners, once.
  void DestroyObstacle();
  Subscription RegisterOnDestroy(const Object& owner, std::function<void(Obstacle&)> listener);

  bool IsFree() const { return _isFree; }
  RigidBody& Rigidbody() const;
  const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }
  // The body's own, without those of its screws.
  const std::vector<Ref<MeshRenderer>>& Renders() const { return _renderers; }

 protected:
  void OnCreate() override;
  virtual void Free();

 private:
  void PushAway();

  Ref<RigidBody> _rigidbody;
  std::vector<Ref<Collider>> _colliders;
  std::vector<Ref<MeshRenderer>> _renderers;
  std::vector<Material> _originalMaterials;  // One for each renderer.
  DovezList _dovezJoints;
  Vec3 _lastScrewAxis;
  bool _isFree = false;
  bool _isDestroyed = false;
  Signal<Obstacle&> _onDestroy;
};

}  // namespace boltara
