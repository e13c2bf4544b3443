#include "board/picking/pick_dovez_handle.h"

#include <cmath>
#include <numbers>

#include "board/contracts/ignore_click.h"
#include "board/contracts/layer_mask_config.h"
#include "board/dovez/dovez.h"
#include "board/picking/pick_dovez_event.h"
#include "engine/canvas/event_system.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

constexpr float kPickReach = 100;
constexpr float kTapSlop = 10;  // Pixels.
// The longest press that is still a tap: a finger's tap lasts about a tenth of a second, while a
// player who holds a part to look through it holds it for longer.
constexpr double kTapSeconds = 0.2;
// A fingertip, some 7 mm, across a phone some 65 mm wide. A touch that misses every head takes the
// nearest screw within its reach, so that dense models' small heads are still easy to hit.
constexpr float kFingertipShareOfWidth = 7.0f / 65.0f;
constexpr float kFingertipRings[] = {0.35f, 0.7f, 1.0f};
constexpr int kFingertipSpokes = 8;

Dovez* FirstClickableOnRay(const Camera& camera, Vec2 screenPoint) {
  std::array<RayHit, 10> buffer;
  for (const RayHit& hit : Physics::RaycastAll(camera.ScreenPointToRay(screenPoint), kPickReach,
                                               LayerMaskConfig::CLICK_LAYER_MASK, buffer)) {
    auto* screw = hit.GetNode().Get<Dovez>();
    if (screw && DovezExtension::IsClickable(*screw)) return screw;
  }
  return nullptr;
}

// The screw whose head is under the point, which a touch-down selects at once.
Dovez* DovezUnder(Vec2 screenPoint) {
  const Camera* camera = Camera::Main();
  return camera ? FirstClickableOnRay(*camera, screenPoint) : nullptr;
}

}  // namespace

void PickDovezHandle::Init(IGameController* gameController, IBoosterService* boosterService,
                           IHolesTempService& holesTemp) {
  _gameController = gameController;
  _boosterService = boosterService;
  _holesTemp = holesTemp;
}

bool PickDovezHandle::CanPick() const {
  if (_gameController && _gameController->State() != GameState::Playing) return false;
  if (_boosterService && _boosterService->IsUsingBooster()) return false;
  return _holesTemp->GetFreeHoleCount() != 0;
}

void PickDovezHandle::OnUpdate() {
  if (Input::TouchCount() == 0 || !CanPick()) return;
  const TouchPhase phase = Input::Touches().front().phase;
  if (phase == TouchPhase::Began) TouchDown();
  if (phase == TouchPhase::Ended) TouchUp();
}

void PickDovezHandle::TouchDown() {
  _lastMousePosition = Input::PointerPosition();
  _lastTouchDownTime = Time::Now();
  _selectDovez = DovezUnder(_lastMousePosition);
  // Announcing a screw that is only near would stop the see-through of the part that is touched.
  _reachDovez = _selectDovez ? nullptr : DovezAt(_lastMousePosition);
  if (_selectDovez) PickDovezEvent::Trigger(*_selectDovez);
}

void PickDovezHandle::TouchUp() {
  const bool isTap = glm::distance(Input::PointerPosition(), _lastMousePosition) < kTapSlop;
  if (!isTap || MouseUtility::IsMouseOverUI()) return;
  // A longer press was a hold, which only looks through the part.
  const bool isShort = Time::Now() - _lastTouchDownTime <= kTapSeconds;
  if (_selectDovez) {
    _selectDovez->TryMove();
  } else if (_reachDovez && isShort) {
    _reachDovez->TryMove();
  }
}

Dovez* PickDovezHandle::DovezAt(Vec2 screenPoint) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  if (Dovez* screw = FirstClickableOnRay(*camera, screenPoint)) return screw;

  const float reach = Screen::Size().x * kFingertipShareOfWidth / 2;
  Dovez* nearest = nullptr;
  float nearestDistance = reach;
  for (const float ring : kFingertipRings) {
    for (int spoke = 0; spoke < kFingertipSpokes; ++spoke) {
      const float angle =
          2 * std::numbers::pi_v<float> * static_cast<float>(spoke) / kFingertipSpokes;
      const Vec2 probe = screenPoint + ring * reach * Vec2(std::cos(angle), std::sin(angle));
      Dovez* screw = FirstClickableOnRay(*camera, probe);
      if (!screw || screw == nearest) continue;
      const float distance =
          glm::distance(Vec2(camera->WorldToScreenPoint(screw->HeadPoint())), screenPoint);
      if (distance <= nearestDistance) {
        nearest = screw;
        nearestDistance = distance;
      }
    }
  }
  return nearest;
}

bool DovezExtension::IsClickable(const Dovez& screw) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec3 eye = camera->GetNode().Position();
  return std::ranges::any_of(screw.ProbePoints(), [&](Vec3 point) {
    const auto hit = Physics::Linecast(eye, point, LayerMaskConfig::CLICK_LAYER_MASK);
    return hit && &hit->GetNode() == &screw.GetNode();
  });
}

std::optional<Vec2> DovezExtension::PickPoint(const Dovez& screw) {
  if (!IsClickable(screw)) return {};
  const Vec3 head = screw.HeadPoint();
  for (const Vec3& probe : screw.ProbePoints()) {
    const Vec3 aim = head + (probe - screw.GetNode().Position()) * 2.0f;
    const Vec2 point = glm::round(Vec2(Camera::Main()->WorldToScreenPoint(aim)));
    if (Rect{Vec2(0), Screen::Size()}.Contains(point) &&
        PickDovezHandle::DovezAt(point) == &screw) {
      return point;
    }
  }
  return {};
}

bool MouseUtility::IsMouseOverUI() { return IsOverUI(Input::PointerPosition()); }

bool MouseUtility::IsOverUI(Vec2 screenPoint) {
  return std::ranges::any_of(EventSystem::HitsAt(screenPoint),
                             [](const Node* node) { return !node->Get<IIgnoreClick>(); });
}

}  // namespace boltara
