/*
 * Bends text by moving the glyphs of its finished layout. CurveTmp and CurveText lift each glyph
 * by a curve that spans the width of the text: the first repeats this for a while after it is
 * enabled, the second whenever it notices a change. CircularText sets the glyphs round a circle
 * each time the text is laid out.
 */
#include "ui/widgets/curved_text.h"

#include "engine/text/text.h"

namespace boltara {
namespace {

constexpr int kBendsAfterEnable = 10;
constexpr float kSecondsBetweenBends = 0.1f;
constexpr float kWarpScaleFactor = 10;
constexpr float kSecondsAfterWarp = 0.025f;
constexpr float kTangentStep = 0.0001f;

Vec2 MidBaseline(const GlyphQuad& quad) {
  // Relies on corners 0 and 2 lying on opposite sides of the glyph.
  return {(quad.corners[0].x + quad.corners[2].x) / 2, quad.baseline};
}

// Turns a glyph anticlockwise about the middle of its baseline, and puts that point at `place`.
void Stand(GlyphQuad& quad, Vec2 place, float radians) {
  const Vec2 foot = MidBaseline(quad);
  const Vec2 right(std::cos(radians), std::sin(radians)), up(-right.y, right.x);
  for (Vec2& corner : quad.corners) {
    corner = place + right * (corner.x - foot.x) + up * (corner.y - foot.y);
  }
}

void BendAlong(Text& text, const Curve& curve, float scale) {
  // Starts from rebuilt geometry, so that repeated bends do not add up.
  TextGeometry& geometry = text.RebuildGeometry();
  const float width = geometry.bounds.Size().x;
  // Without a width there is no place along the curve, and the division below would be by zero.
  if (width <= 0) return;
  for (GlyphQuad& quad : geometry.quads) {
    const Vec2 foot = MidBaseline(quad);
    const float along = (foot.x - geometry.bounds.min.x) / width;
    const float lift = curve.Evaluate(along) * scale;
    // The slope comes from a second point a small step further on. With a width of 200, a scale of
    // 10 and a curve of slope 2, it rises 0.002 over 0.02, which turns the glyph by about 5.7
    // degrees.
    const float rise = curve.Evaluate(along + kTangentStep) * scale - lift;
    Stand(quad, foot + Vec2(0, lift), std::atan2(rise, kTangentStep * width));
  }
}

// Warp compares curves by this value alone; a curve with fewer than two keys counts as 0.
float SecondKey(const Curve& curve) { return curve.keys.size() > 1 ? curve.keys[1].value : 0; }

}  // namespace

void CurveTmp::UpdateText() { BendAlong(Text::Beside(*this), VertexCurve, CurveScale); }

void CurveTmp::OnEnable() { RunWhileActive(BendRepeatedly()); }

Task<> CurveTmp::BendRepeatedly() {
  // Repeated for about a second, so that a layout made anew in that time is bent as well.
  for (int bend = 0; bend < kBendsAfterEnable; ++bend) {
    UpdateText();
    co_await Delay(kSecondsBetweenBends);
  }
}

void CurveText::DoWarpText() {
  CurveScale *= kWarpScaleFactor;
  Run(Warp());
}

Task<> CurveText::Warp() {
  for (const Ref<Text> text = Text::Beside(*this); text;) {
    const float seenScale = CurveScale;
    // A copy, so that later edits to the curve show up as a difference.
    const Curve seenCurve = CopyAnimationCurve(VertexCurve);
    BendAlong(*text, VertexCurve, CurveScale);
    // Noted after the bend, or the rebuild it causes would itself pass for a change.
    _bentLayout = text->LayoutCount();
    co_await Delay(kSecondsAfterWarp);

    const auto hasChanged = [&] {
      text->Geometry();  // Lays out what has changed.
      return text->LayoutCount() != _bentLayout || CurveScale != seenScale ||
             SecondKey(VertexCurve) != SecondKey(seenCurve);
    };
    while (text && !hasChanged()) co_await NextFrame();
  }
}

void CircularText::SetRadius(float radius) {
  m_radius = radius;
  // The rebuild reaches Bend through the subscription. While disabled, the new radius waits for
  // OnEnable.
  if (IsActiveAndEnabled()) Text::Beside(*this).RebuildGeometry();
}

void CircularText::OnEnable() {
  Text& text = Text::Beside(*this);
  // Subscribed before the rebuild, so that the rebuild is already bent.
  _bending = text.onLayout.Subscribe(*this, &CircularText::Bend);
  text.RebuildGeometry();
}

void CircularText::Bend(TextGeometry& geometry) const {
  for (GlyphQuad& quad : geometry.quads) {
    // Each line has a circle of its own. The glyph's x becomes a length of arc from the top: on a
    // radius of 100, x = 50 gives 0.5 radians clockwise, at about (48, 88). A radius of 0 would
    // divide by zero, so its angle is 0.
    const float radius = m_radius + geometry.lineOffsets[quad.line];
    const float fromTop = radius == 0 ? 0 : MidBaseline(quad).x / radius;
    Stand(quad, radius * Vec2(std::sin(fromTop), std::cos(fromTop)), -fromTop);
  }
}

}  // namespace boltara
