/*
 * Turns a count into a fill width and a label, at once or over a second. Each step of the tween
 * stores the amount and count on show, so a call that interrupts it goes on from there. Both ways
 * end in the same closure, which sets the final values and calls back.
 */
#include "ui/widgets/ui_progress_bar_tmp.h"

#include <fmt/core.h>

#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace boltara {
namespace {

constexpr float kFillSeconds = 1;
constexpr float kNextToNothing = 0.01f;

}  // namespace

float UIProgressBarTMP::GetWidthMax() const {
  return m_ProgressBar->GetNode().UiRect().Size().x - m_PaddingRight - m_PaddingLeft;
}

void UIProgressBarTMP::SetProgress(int currentVal, int maxVal, std::function<void(bool)> onComplete,
                                   bool animate) {
  tween::Kill(*this);
  // The inner max keeps the clamp's bounds in order when maxVal is negative.
  currentVal = std::clamp(currentVal, 0, std::max(maxVal, 0));
  m_Amount = maxVal > 0 ? static_cast<float>(currentVal) / maxVal : 0;

  const float width = (animate ? m_Amount : VisibleAmount(m_Amount)) * GetWidthMax();
  const auto finish = [=, this] {
    m_AmountCache = m_Amount;
    SetFillWidth(width);
    ShowCount(currentVal, maxVal);
    if (onComplete) onComplete(currentVal >= maxVal);
  };
  if (animate) {
    AnimateTo(currentVal, maxVal).OnComplete(finish);
  } else {
    finish();
  }
}

Tween UIProgressBarTMP::AnimateTo(int currentVal, int maxVal) {
  const float from = m_AmountCache, distance = m_Amount - from, fullWidth = GetWidthMax();
  // Copied, because ShowCount overwrites m_CurrentVal at each step and would shift the starting
  // point.
  const int startCount = m_CurrentVal;
  const auto step = [=, this](float amount) {
    if (m_TextValue) {
      // From 0.25 to 0.75 the amount 0.5 gives 0.5, so a count going from 2 to 6 shows 4. With no
      // distance the fraction is 1, which avoids dividing by zero.
      const float fraction = distance == 0 ? 1 : Clamp01(std::abs((amount - from) / distance));
      ShowCount(static_cast<int>(startCount + (currentVal - startCount) * fraction), maxVal);
    }
    m_AmountCache = VisibleAmount(amount);
    SetFillWidth(m_AmountCache * fullWidth);
  };
  return tween::Value(*this, from, m_Amount, kFillSeconds, step).SetEase(Ease::OutQuad);
}

float UIProgressBarTMP::VisibleAmount(float amount) const {
  // With a least fill of 0.1, an amount of 0.05 shows as 0.1, 0.005 as 0, and 0.3 as it is.
  if (amount >= m_MinValue) return amount;
  return amount < kNextToNothing ? 0 : m_MinValue;
}

void UIProgressBarTMP::ShowCount(int count, int maxVal) {
  m_CurrentVal = count;
  if (m_TextValue) m_TextValue->SetText(fmt::format("{}/{}", count, maxVal));
}

void UIProgressBarTMP::SetFillWidth(float width) { m_FillBar->GetNode().UiRect().SetWidth(width); }

}  // namespace boltara
