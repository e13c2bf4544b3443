/*
 * Builds a label on an overlay canvas of its own at the start, then blends each frame's real
 * duration into a running average and prints it.
 */
#include "ui/helpers/fps_display.h"

#include <limits>

#include <fmt/core.h>

#include "engine/canvas/canvas.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace boltara {

namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kLinesPerScreen = 25;
constexpr Rgba kYellow{1, 1, 0, 1};

}  // namespace

void FPSDisplay::OnStart() {
  Time::SetTargetFrameRate(Time::kMaxFrameRate);
  Node& overlay = GetNode().AddChild("Overlay");
  overlay.Add<Canvas>(std::numeric_limits<int>::max());
  Node& label = overlay.AddChild("Label");
  label.UiRect().Stretch();
  _label = label.Add<Text>(
      "", TextFormat{.align = TextAlign::Left, .verticalAlign = VerticalAlign::Top});
  _label->color = kYellow;
}

void FPSDisplay::OnUpdate() {
  // Goes a tenth of the way to the newest frame: after an average of 16 ms, a frame of 26 ms gives
  // 17 ms.
  deltaTime = Lerp(deltaTime, Time::RealDelta(), kSmoothing);
  // The average starts at zero, which the rate below cannot divide by.
  if (deltaTime <= 0) return;
  const int fontPixels = Screen::Height() / kLinesPerScreen;
  // Undoes the canvas scale, so that the height in pixels holds: 1000 pixels give 40, which is
  // size 20 at a scale of 2.
  _label->format.size = static_cast<float>(fontPixels) / Canvas::ScaleFactor();
  _label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

void FPSDisplay::ShowLabel(bool shown) {
  // There is no label until OnStart has run.
  if (_label) _label->SetEnabled(shown);
}

}  // namespace boltara
