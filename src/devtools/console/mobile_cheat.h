#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/prefs/vprefs.h"

namespace boltara {

// The hidden opener of the console: a long drag that ends near where it began, in the band across
// the top of the screen, makes the console available on this device for good. After that any
// press in the band does. It reads the fingers without taking them, so the screens under the band
// work as ever.
class MobileCheat final : public Component {
 public:
  static constexpr const char* kPrefKey = "CheatActive";

  // Of the screen's height, from the top.
  float areaHeight = 0.25f;
  // In the pixels of a phone 1080 wide: about two turns of a small circle, and a fingertip.
  float targetDistance = 1600;
  float distanceThreshold = 140;

  bool IsCheatActive() const { return _isCheatActive.Value(); }
  bool IsDragging() const { return _dragging; }

  // Positions are pixels from the bottom left.
  void Press(Vec2 position);
  void Drag(Vec2 delta);
  void Release(Vec2 position);

 protected:
  void OnUpdate() override;

 private:
  bool InArea(Vec2 position) const;
  static void InitConsole();

  Vec2 startDistance{};
  float distance = 0;
  bool _dragging = false;
  int _finger = -1;
  PrefsBool _isCheatActive{kPrefKey, false};
};

}  // namespace boltara
