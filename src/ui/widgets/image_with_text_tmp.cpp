/*
 * Passes a sprite and a text on to two parts, each looked up on first use and then kept in its
 * public Ref.
 */
#include "ui/widgets/image_with_text_tmp.h"

#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace boltara {
namespace {

template <class T>
T& OrFirstUnder(const Node& node, Ref<T>& part) {
  // Hidden parts count too. When the Ref is unset the node must have such a part, since the result
  // is dereferenced.
  if (!part) part = node.GetInChildren<T>(Inactive::Include);
  return *part;
}

}  // namespace

Image& ImageWithTextTMP::Image() { return OrFirstUnder(GetNode(), m_Image); }

Text& ImageWithTextTMP::TextMP() { return OrFirstUnder(GetNode(), m_Text); }

const std::string& ImageWithTextTMP::Text() { return TextMP().GetText(); }

void ImageWithTextTMP::SetText(std::string text) { TextMP().SetText(std::move(text)); }

void ImageWithTextTMP::SetVal(Sprite sprite, std::string text) {
  Image().SetSprite(std::move(sprite));
  SetText(std::move(text));
}

}  // namespace boltara
