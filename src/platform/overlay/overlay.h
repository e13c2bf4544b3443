#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

// Pieces for the screens that belong to the phone or to an SDK, and so cannot use the game's theme.
namespace boltara::overlay {

inline constexpr Rgba kInk = Rgba::Hex(0x2a1b5e);

// Above all of the game's canvases.
inline constexpr int kDebuggerOrder = 680;
inline constexpr int kBannerOrder = 690;
inline constexpr int kAdvertisementOrder = 700;
inline constexpr int kStoreOrder = 720;

// A rectangle of a given size, centred at an offset from a point of its parent.
struct Place {
  Vec2 size;
  Vec2 offset;
  Vec2 anchor{0.5f};
};

class TapButton final : public Component, public IClickHandler {
 public:
  void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }

  Signal<> onClick;
};

// A canvas that stays across scene changes, and is known to tools by its name.
Node& Open(const std::string& name, int sortOrder, const NodeBuilder& build);

Node& AddNode(Node& parent, std::string name, const Place& place);
// Covers its parent and swallows the touches there.
Image& AddBackdrop(Node& parent, Rgba top, Rgba bottom);
// The same for a whole canvas: until that is destroyed, the game under it sees no touch at all.
void CoverGame(Node& canvas, Rgba top, Rgba bottom);
Image& AddPicture(Node& parent, Sprite sprite, const Place& place, Rgba tint = {});
// White, and shrunk to fit its place.
Text& AddText(Node& parent, std::string text, float size, const Place& place);
// The same in heavy outlined letters.
Text& AddHeading(Node& parent, std::string text, float size, const Place& place);
// The label may be empty.
TapButton& AddButton(Node& parent, std::string name, Sprite plate, std::string label,
                     const Place& place);
// Makes a canvas a developer's screen, with a title and a btnClose that destroys it. Gives the room
// that is left between the title and the banner.
Node& AddToolScreen(Node& canvas, std::string title);

}  // namespace boltara::overlay
