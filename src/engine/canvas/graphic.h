#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boltara {

class Painter;

// Something that a canvas draws in its node's rectangle: parents first, siblings in order.
class Graphic : public Component {
 public:
  // Fades a factor of the opacity that is kept apart from the colour's own alpha.
  void CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale = false);
  float CrossFadedAlpha() const;

  // The size that a layout gives it when nothing else has a say.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight(float /*width*/) const { return 0; }

  // Hands over its quads, in the node's own space. It must not change the tree.
  virtual void Paint(Painter& painter) = 0;
  virtual bool IsClear() const { return color.a <= 0; }
  // Whether nothing shows through anywhere in its rectangle.
  virtual bool IsOpaque() const { return false; }
  // Whether it may be skipped once its rectangle is out of sight.
  virtual bool StaysInsideRect() const { return true; }

  Rgba color;
  // Whether it takes the touches on its rectangle, however transparent it is.
  bool raycastTarget = true;
  bool greyscale = false;

 private:
  struct CrossFade {
    float from = 1, to = 1;
    double start = 0;
    float seconds = 0;
    bool inRealTime = false;
  };

  CrossFade _crossFade;
};

}  // namespace boltara
