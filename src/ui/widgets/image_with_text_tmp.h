#pragma once

#include <string>

#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"

namespace boltara {

class Image;
class Text;

// A picture and its label. Either, when it is not set, is the first of its kind under the node.
class ImageWithTextTMP : public Component {
 public:
  boltara::Image& Image();
  boltara::Text& TextMP();

  const std::string& Text();
  void SetText(std::string text);
  void SetVal(Sprite sprite, std::string text);

  Ref<boltara::Image> m_Image;
  Ref<boltara::Text> m_Text;
};

}  // namespace boltara
