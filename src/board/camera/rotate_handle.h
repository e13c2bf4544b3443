/*
 * Declares a component that turns the node given by SetRoot. Init takes the tuning values, the
 * drag source and two services as pointers, and the velocity and idle time are state kept from
 * frame to frame.
 */
#pragma once

#include "board/camera/drag_handle.h"
#include "board/camera/rotate_handle_config.h"
#include "board/contracts/view_services.h"
#include "contracts/boosters.h"
#include "contracts/game_controller.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"

namespace boltara {

// Turns the model: with the player's drags, on by inertia, and slowly by itself when left alone.
class RotateHandle
    : public Component,
      public IRotateService,
      public Needs<RotateHandleConfig, IDragHandle, IBoosterService*, IGameController*> {
 public:
  void Init(RotateHandleConfig& config, IDragHandle& drag, IBoosterService* boosterService,
            IGameController* gameController) override;

  void SetRoot(Node& root) override { _root = root; }
  // Leaves _idleTime alone, so idle seconds gathered before the switch are kept.
  void SetAutoRotate(bool enabled) override { _canAutoRotate = enabled; }
  void Rotate(Vec2 velocity) override;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  bool IsHeldStill() const;
  void OnDeltaDrag(Vec2 delta);
  void ApplyVelocity();
  void AutoRotate();

  const RotateHandleConfig* _config = nullptr;
  Ref<IBoosterService> _boosterService;
  Ref<IGameController> _gameController;
  Ref<Node> _root;
  // At the default sensitivity of 0.03, 100 pixels stand for 3 degrees, and the default
  // maxVelocity of 15 degrees for 500 pixels.
  Vec2 _currentVelocity;  // Pixels.
  float _idleTime = 0;
  bool _canAutoRotate = true;
};

}  // namespace boltara
