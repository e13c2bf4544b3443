#pragma once

#include "engine/canvas/graphic.h"
#include "engine/core/ref.h"

namespace boltara {

class Image;

// A sheet of plain colour with a hole in the shape of an image, wherever that image's node is. Give
// the image a clear colour: it is then only the hole's shape and, if it comes later in the tree
// than the sheet, what a touch in the hole lands on.
class CutOut final : public Graphic {
 public:
  // Gives the hole the place and the size that a UI node has on the screen.
  void FitTo(Node& target);

  void Paint(Painter& painter) override;

  Ref<Image> hole;

 private:
  // False, with nothing painted, when there is no hole to be seen.
  bool PaintWithHole(Painter& painter) const;
};

}  // namespace boltara
