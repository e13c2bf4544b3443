#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace boltara {

class Image;
class Text;

// A bar whose fill grows in width inside its background, while an optional label counts along.
class UIProgressBarTMP : public Component {
 public:
  float Amount() const { return m_Amount; }
  float GetWidthMax() const;
  // The callback is told whether the bar is full. A call cuts short the one before it, which then
  // does not call back.
  void SetProgress(int currentVal, int maxVal, std::function<void(bool)> onComplete = {},
                   bool animate = false);

  Ref<Text> m_TextValue;
  // Anchor it at its left edge.
  Ref<Image> m_FillBar;
  Ref<Image> m_ProgressBar;
  // The least fill shown for a small amount that is not next to nothing.
  float m_MinValue = 0;
  float m_PaddingLeft = 0;
  float m_PaddingRight = 0;

 private:
  Tween AnimateTo(int currentVal, int maxVal);
  float VisibleAmount(float amount) const;
  void ShowCount(int count, int maxVal);
  void SetFillWidth(float width);

  float m_Amount = 0;
  float m_AmountCache = 0;
  int m_CurrentVal = 0;
};

}  // namespace boltara
