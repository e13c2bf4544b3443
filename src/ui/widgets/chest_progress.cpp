/*
 * Shows progress at once or by creeping up to it. `current` holds the fraction on the slider
 * between calls, so a creep starts from where the last one ended.
 */
#include "ui/widgets/chest_progress.h"

#include <fmt/core.h>

#include "engine/canvas/slider.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

constexpr float kStepPerFrame = 0.01f;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;

// An end of zero or less counts as no progress instead of dividing by it.
float Fraction(int start, int end) { return end > 0 ? static_cast<float>(start) / end : 0; }

}  // namespace

void ChestProgress::ShowProgress(int start, int end) {
  current = Fraction(start, end);
  txtProgress->SetText(fmt::format("{}/{}", start, end));
  slider->SetValue(current);
}

Task<> ChestProgress::SmoothProgress(int start, int end) {
  // From 0.2 to 0.5 takes about 30 frames. A goal at or below `current` skips the loop.
  while (current < Fraction(start, end)) {
    current += kStepPerFrame;
    slider->SetValue(current);
    co_await NextFrame();
  }
  tween::Scale(txtProgress->GetNode(), 1, kPopSeconds).From(kPopScale).SetEase(Ease::InBack);
  // Sets the exact fraction, which the last step may have passed, and only now the label.
  ShowProgress(start, end);
}

}  // namespace boltara
