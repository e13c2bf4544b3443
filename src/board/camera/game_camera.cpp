#include "board/camera/game_camera.h"

#include "board/level/level.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_animation.h"
#include "ui/helpers/canvas_bounder.h"

namespace boltara {
namespace {

constexpr Vec3 kDefaultPosition{0, 1, -20};
constexpr float kPlayPitch = 12;
constexpr float kMoveSeconds = 0.5f;
// A play zone that has moved less than this is not framed again.
constexpr float kSameZone = 0.2f;

Quat PlayRotation() { return AngleAxis(kPlayPitch, kRight); }

Tween Jolt(Node& camera) { return tween::Shake(camera, 0.25f, {0.05f, 0.07f, 0}, 24); }

// The upright cylinder round the middle of the bounds that holds every mesh of the level: the model
// turns about the upright axis by itself, and stays inside it.
Bounds UprightReach(const Level& level) {
  const Vec3 center = level.LevelBounds().Center();
  float radius = 0;
  float bottom = center.y, top = center.y;
  for (const MeshRenderer* renderer : level.Root().GetAllInChildren<MeshRenderer>()) {
    if (!renderer->mesh) continue;
    const Mat4& toWorld = renderer->GetNode().WorldMatrix();
    for (const Vec3& local : renderer->mesh->positions) {
      const Vec3 point = toWorld * Vec4(local, 1);
      radius = std::max(radius, glm::length(Vec2(point.x - center.x, point.z - center.z)));
      bottom = std::min(bottom, point.y);
      top = std::max(top, point.y);
    }
  }
  return {{center.x - radius, bottom, center.z - radius},
          {center.x + radius, top, center.z + radius}};
}

}  // namespace

void GameCamera::Init(IBoosterService* boosterService, IZoomHandle& zoom) {
  _boosterService = boosterService;
  zoom.OnZoom().Subscribe(*this, &GameCamera::OnZoom);
}

void GameCamera::OnCreate() {
  _cam = GetNode().Get<Camera>();
  if (!shakeAnimation) shakeAnimation = GetNode().Add<TweenAnimation>("Shake", Jolt);
}

void GameCamera::OnZoom(float value) {
  if (!_cam || (_boosterService && _boosterService->IsUsingBooster())) return;
  _zoomValue = value;
  _cam->SetFieldOfView(_baseFoV / value);
}

void GameCamera::OnLateUpdate() {
  if (!_isTrackingCamera || _framedScreen == Screen::Size()) return;
  _framedScreen = Screen::Size();
  _reframing.Cancel();
  _reframing = Run(FrameAgain());
}

// For a window that has been resized. The play zone stands before the camera and follows it a frame
// later, and position and field of view depend on each other, so it takes a few rounds.
Task<> GameCamera::FrameAgain() {
  constexpr int kRounds = 3;
  _cam->SetFieldOfView(_baseFoV);
  for (int round = 0; round < kRounds; ++round) {
    co_await NextFrame();
    _lastPlayZoneCenter = {};
    UpdateCamera(false);
  }
  _cam->SetFieldOfView(_baseFoV / _zoomValue);
}

void GameCamera::SetLevel(Level& level) {
  _level = level;
  _levelReach = UprightReach(level);
  _framedScreen = Screen::Size();
  UpdateCamera(false);
}

void GameCamera::StartCameraFollowLevel() {
  _isTrackingCamera = true;
  UpdateCamera(true);
}

void GameCamera::UpdateCamera(bool smooth) {
  if (!_level || !playZone) return;
  const Vec3 zoneCenter = playZone->GetCenterPosition();
  if (glm::distance(zoneCenter, _lastPlayZoneCenter) < kSameZone) return;
  _lastPlayZoneCenter = zoneCenter;

  Node& node = GetNode();
  const Bounds bounds = FramedBounds();
  const Vec3 center = bounds.Center();
  _playPosition = node.Position() - kUp * (Project(zoneCenter, center.z).y - center.y);
  if (smooth) {
    tween::Move(node, _playPosition, kMoveSeconds).SetEase(Ease::InOutSine);
    _baseFoV = FieldOfViewFor(bounds);
    tween::Value(*_cam, _cam->FieldOfView(), _baseFoV, kMoveSeconds, [this](float degrees) {
      _cam->SetFieldOfView(degrees);
    }).SetEase(Ease::InOutSine);
  } else {
    node.SetPosition(_playPosition);
    _baseFoV = FieldOfViewFor(bounds);
    _cam->SetFieldOfView(_baseFoV);
  }
}

// What the model takes up, within the level's bounds, so that a model smaller than its bounds
// fills the play zone.
Bounds GameCamera::FramedBounds() const {
  const Bounds bounds = _level->LevelBounds();
  if (_levelReach.Size().y <= 0) return bounds;
  return {glm::max(bounds.min, _levelReach.min), glm::min(bounds.max, _levelReach.max)};
}

float GameCamera::FieldOfViewFor(const Bounds& level) const {
  const float z = level.Center().z;
  const Vec2 zone(
      Project(playZone->GetRightPosition(), z).x - Project(playZone->GetLeftPosition(), z).x,
      Project(playZone->GetTopPosition(), z).y - Project(playZone->GetBotPosition(), z).y);
  const Vec2 ratio = Vec2(level.Size()) / zone;
  return std::max(std::max(ratio.x, ratio.y) * _cam->FieldOfView(), MinSize);
}

// Where the camera's line of sight through the point meets the plane.
Vec3 GameCamera::Project(Vec3 point, float planeZ) const {
  const Vec3 eye = GetNode().Position();
  return eye + (point - eye) * (std::abs(planeZ - eye.z) / (point.z - eye.z));
}

void GameCamera::PrepareIntro() {
  GetNode().SetPosition(kDefaultPosition);
  GetNode().SetRotation(Quat());
}

Task<> GameCamera::PlayIntro() {
  co_await WhenAll(tween::Move(GetNode(), _playPosition, kMoveSeconds).SetEase(Ease::InOutSine),
                   tween::Rotate(GetNode(), PlayRotation(), kMoveSeconds).SetEase(Ease::InOutSine));
}

void GameCamera::ForceIntro() {
  GetNode().SetPosition(_playPosition);
  GetNode().SetRotation(PlayRotation());
}

void GameCamera::Shake() {
  // A shake that is cut short would leave the camera off its place.
  shakeAnimation->Complete();
  shakeAnimation->Restart();
}

}  // namespace boltara
