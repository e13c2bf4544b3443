#pragma once

#include <optional>
#include <string>

#include "ui/theme/button_id.h"
#include "ui/theme/containers.h"
#include "ui/theme/element.h"
#include "ui/theme/palette.h"

namespace boltara {

class Popup;
class Text;

struct DialogOptions {
  // Without one there is no ribbon.
  std::string title;
  // Without one there is no close button.
  ButtonId close;
  Tone frame = Tone::Blue;
  Tone ribbon = Tone::Orange;
  // The content has kDialogMargins less.
  float width = 940;
  float gap = 40;
  // For a title that changes.
  Ref<Text>* titleField = nullptr;
  // Outside the frame: a picture that peeps over the ribbon, and something underneath.
  std::optional<Element> above, below;
  // Kept free at the top of the screen, for a counter.
  float headroom = 0;
};

inline constexpr float kDialogMargins = 156;

// A close button that needs no listener: it closes the popup that it is in.
ButtonId ClosesPopup(std::string name = "btnClose");

namespace detail {

Element DialogAround(const DialogOptions& options, const Element& content);

}  // namespace detail

// A framed column in the middle of the safe area. It is as high as its content, and shrinks where
// the screen is not.
template <class... Children>
Element DialogBox(const DialogOptions& options, const Children&... children) {
  return detail::DialogAround(options, Element().Add(children...));
}

// Mounts one in a popup.
template <class... Children>
Node& Dialog(Component& popup, const DialogOptions& options, const Children&... children) {
  return Mount(popup.GetNode(), DialogBox(options, children...));
}

// For screens without a frame: the element in the middle of the safe area, shrunk if need be.
Element FitToScreen(Element element, float headroom = 0);

// For a reward or a triumph: the popup covers the game with a wall of its own, and fades in.
void Showcase(Popup& popup, const Element& content);

}  // namespace boltara
