/*
 * Follows one finger from its press in the top band until it lifts, adding up the length of its
 * path. Press, Drag and Release must come in that order, since a drag or release without a press
 * is ignored.
 */
#include "devtools/console/mobile_cheat.h"

#include "devtools/console/options_console.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace boltara {

void MobileCheat::OnUpdate() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      // While one finger is followed, presses by others are ignored; -1 means none is.
      if (_finger < 0 && InArea(touch.position)) {
        _finger = touch.finger;
        Press(touch.position);
      }
      continue;
    }
    if (touch.finger != _finger) continue;
    if (touch.IsOver()) {
      _finger = -1;
      if (touch.phase == TouchPhase::Ended) {
        // The last movement is added before the release is judged, so it counts towards the
        // distance.
        Drag(touch.delta);
        Release(touch.position);
      } else {
        // A cancelled touch ends the gesture without judging it.
        _dragging = false;
      }
    } else {
      Drag(touch.delta);
    }
  }
}

bool MobileCheat::InArea(Vec2 position) const {
  // Positions grow upwards: on a screen 2400 high the band starts at 1800.
  return position.y >= Screen::Size().y * (1 - areaHeight);
}

void MobileCheat::Press(Vec2 position) {
  if (IsCheatActive()) {
    InitConsole();
    return;
  }
  _dragging = true;
  startDistance = position;
  distance = 0;
}

void MobileCheat::Drag(Vec2 delta) {
  if (!_dragging || IsCheatActive()) return;
  distance += Screen::ToPhonePixels(glm::length(delta));
}

void MobileCheat::Release(Vec2 position) {
  // The flag is cleared on every release, so a failed attempt leaves nothing behind.
  if (!std::exchange(_dragging, false) || IsCheatActive()) return;
  const float fromStart = Screen::ToPhonePixels(glm::distance(position, startDistance));
  // A path of 1700 that ends 100 from its start passes; ending 200 away fails, as does a path of
  // 1500.
  if (fromStart > distanceThreshold || distance < targetDistance) return;
  _isCheatActive.SetValue(true);
  InitConsole();
}

void MobileCheat::InitConsole() {
  if (OptionsConsole* console = OptionsConsole::TryGet()) console->Init();
}

}  // namespace boltara
