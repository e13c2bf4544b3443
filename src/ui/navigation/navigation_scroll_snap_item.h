#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boltara {

struct FAScrollSnapItemSettings {
  // The content's place along the axis when the page is in view, and the way to the next page.
  float Position = 0;
  float Difference = 0;
  bool IsHorisontal = true;
};

// One page of a pager. With a ClipPlayer beside it, it shows the clip `animatorParam` from its
// start, a page away, to its end, when the page is in the middle.
class NavigationScrollSnapItem final : public Component {
 public:
  void Setup(const FAScrollSnapItemSettings& settings);
  void SetSelected();
  void SetDeselected() { _isSelected = false; }
  void OnScrollHandler(Vec2 position);

  float ItemAnchoredPosition() const { return _settings.Position; }
  bool IsSelected() const { return _isSelected; }

  bool hasAnimations = true;
  std::string animatorParam = "State";

 private:
  void ShowState(float state);

  FAScrollSnapItemSettings _settings;
  bool _isSelected = false;
};

}  // namespace boltara
