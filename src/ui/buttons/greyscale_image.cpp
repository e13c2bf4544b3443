/*
 * Sets the flag on the node's Image, looked up at each call; without an Image nothing happens.
 */
#include "ui/buttons/greyscale_image.h"

#include "engine/canvas/image.h"
#include "engine/scene/node.h"

namespace boltara {

void GreyscaleImage::GreyScale(bool value) {
  if (Image* image = GetNode().Get<Image>()) image->greyscale = value;
}

}  // namespace boltara
