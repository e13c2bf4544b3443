#pragma once

#include "board/camera/zoom_handle.h"
#include "board/contracts/view_services.h"
#include "contracts/boosters.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"

namespace boltara {

class Camera;
class CanvasBounder;
class TweenAnimation;

// Steers the Camera of its node: flies in, frames the level in the room that the UI leaves, zooms
// and shakes.
class GameCamera : public Component,
                   public IGameCamera,
                   public Needs<IBoosterService*, IZoomHandle> {
 public:
  // The narrowest field of view that the framing sets.
  static constexpr float MinSize = 37;

  void Init(IBoosterService* boosterService, IZoomHandle& zoom) override;

  void SetLevel(Level& level) override;
  void StartCameraFollowLevel() override;
  void Shake() override;

  void PrepareIntro() override;
  Task<> PlayIntro() override;
  void ForceIntro() override;

  Ref<CanvasBounder> playZone;
  // Without one, the camera gets a short jolt of its own.
  Ref<TweenAnimation> shakeAnimation;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  void OnZoom(float value);
  void UpdateCamera(bool smooth);
  Task<> FrameAgain();
  float FieldOfViewFor(const Bounds& level) const;
  Bounds FramedBounds() const;
  Vec3 Project(Vec3 point, float planeZ) const;

  Ref<Camera> _cam;
  Ref<IBoosterService> _boosterService;
  Ref<Level> _level;
  // The room that the level's meshes take up as the model turns.
  Bounds _levelReach;
  float _baseFoV = 40;
  Vec3 _playPosition{0, 4, -16.5f};
  Vec3 _lastPlayZoneCenter;
  float _zoomValue = 1;
  bool _isTrackingCamera = false;
  // The size of the screen that the level was framed for.
  Vec2 _framedScreen;
  TaskHandle _reframing;
};

}  // namespace boltara
