#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

// Each bends the Text of its own node. A curve runs from the text's left edge, 0, to its right
// edge, 1; its value times the scale lifts the characters, which lean along it.
namespace boltara {

struct TextGeometry;

// Bends the text during the first second after it is enabled; a later change needs UpdateText.
class CurveTmp : public Component {
 public:
  void UpdateText();

  Curve VertexCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
  float CurveScale = 15;

 protected:
  void OnEnable() override;

 private:
  Task<> BendRepeatedly();
};

// Once started, bends the text again whenever it, the scale or the curve's second key changes.
class CurveText : public Component {
 public:
  // Every start multiplies CurveScale by 10.
  void DoWarpText();
  static Curve CopyAnimationCurve(const Curve& curve) { return curve; }

  Curve VertexCurve{{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}}};
  float CurveScale = 1;

 private:
  Task<> Warp();

  // The text's layout that was bent last.
  int _bentLayout = 0;
};

// Lays the text clockwise round a circle about its node's origin; x = 0 is the top.
class CircularText : public Component {
 public:
  float Radius() const { return m_radius; }
  void SetRadius(float radius);

 protected:
  void OnEnable() override;
  void OnDisable() override { _bending.Cancel(); }

 private:
  void Bend(TextGeometry& geometry) const;

  float m_radius = 10;
  Subscription _bending;
};

}  // namespace boltara
