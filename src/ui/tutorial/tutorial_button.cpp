/*
 * Shapes the spotlight after its target: the hole takes the outline of the target's own image, or
 * that of the fallback sprite when the target has no image or an empty one.
 */
#include "ui/tutorial/tutorial_button.h"

#include "engine/canvas/cut_out.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"

namespace boltara {

void TutorialButton::SetTarget(Node& target) {
  _unMask->FitTo(target);
  const Image circle(circleSprite);
  const Image* own = target.Get<Image>();
  const Image& shape = own && !own->GetSprite().IsEmpty() ? *own : circle;

  Image& hole = *_unMask->hole;
  hole.SetSprite(shape.GetSprite());
  hole.type = shape.type;
  hole.preserveAspect = shape.preserveAspect;
  hole.borderScale = shape.borderScale;
}

}  // namespace boltara
