/*
 * Builds screens from plain nodes, images and texts. Open makes the canvas and hands its root to
 * the caller's builder; the Add functions then hang pieces on it, with AddNode placing those that
 * have a Place. They return what they added, so that a caller can recolour a text or subscribe to
 * a button.
 */
#include "platform/overlay/overlay.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/for_developers.h"
#include "engine/canvas/view_name.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace boltara::overlay {
namespace {

// Fractions of a button's height. The label sits above the plate's lip.
constexpr float kLabelSize = 0.36f;
constexpr float kLabelRise = 0.06f;
constexpr float kLabelMargin = 0.5f;

}  // namespace

Node& Open(const std::string& name, int sortOrder, const NodeBuilder& build) {
  return Instantiate(Scenes::KeepAlive(), name, [&](Node& root) {
    // Canvas and name are on the root before build runs, so the builder can rely on both.
    root.Add<Canvas>(sortOrder).isSystemOverlay = true;
    root.Add<ViewName>(name);
    build(root);
  });
}

Node& AddNode(Node& parent, std::string name, const Place& place) {
  Node& node = parent.AddChild(std::move(name));
  node.UiRect().SetAnchor(place.anchor).SetSizeDelta(place.size).SetAnchoredPosition(place.offset);
  return node;
}

Image& AddBackdrop(Node& parent, Rgba top, Rgba bottom) {
  Node& node = parent.AddChild("backdrop");
  node.UiRect().Stretch();
  Image& image = node.Add<Image>(Sprite(), top);
  image.bottomColor = bottom;
  return image;
}

// Call it before adding a screen's own pieces, so that the backdrop is the first child.
void CoverGame(Node& canvas, Rgba top, Rgba bottom) {
  AddBackdrop(canvas, top, bottom);
  Input::Capture(canvas);
}

Image& AddPicture(Node& parent, Sprite sprite, const Place& place, Rgba tint) {
  Image& image = AddNode(parent, "picture", place).Add<Image>(std::move(sprite), tint);
  // A picture is decoration and must not take the touch meant for what lies beneath it.
  image.raycastTarget = false;
  return image;
}

Text& AddText(Node& parent, std::string text, float size, const Place& place) {
  const TextFormat format{
      .font = FontWeight::Bold, .size = size, .shrinkToFit = true, .ellipsis = true};
  return AddNode(parent, "label", place).Add<Text>(std::move(text), format);
}

Text& AddHeading(Node& parent, std::string text, float size, const Place& place) {
  Text& heading = AddText(parent, std::move(text), size, place);
  // Only the font of the format changes, so the shrinking and the ellipsis set by AddText stay.
  heading.format.font = FontWeight::Black;
  heading.material = {.outlineColor = kInk, .outlineWidth = 0.1f, .shadowColor = kInk};
  return heading;
}

TapButton& AddButton(Node& parent, std::string name, Sprite plate, std::string label,
                     const Place& place) {
  Node& node = AddNode(parent, std::move(name), place);
  node.Add<Image>(std::move(plate));
  // A 430 by 168 plate gets letters of size 60.48 in a label 430 - 84 = 346 wide, raised by 10.08.
  const float height = place.size.y;
  if (!label.empty()) {
    AddHeading(node, std::move(label), height * kLabelSize,
               {{place.size.x - height * kLabelMargin, height}, {0, height * kLabelRise}});
  }
  return node.Add<TapButton>();
}

Node& AddToolScreen(Node& canvas, std::string title) {
  canvas.Add<ForDevelopers>();
  CoverGame(canvas, Rgba::Hex(0x3a2f96), Rgba::Hex(0x241a56));
  AddHeading(canvas, std::move(title), 68, {{760, 120}, {0, -130}, {0.5f, 1}});
  AddButton(canvas, "btnClose", "ui/close", "", {{112, 118}, {-100, -130}, {1, 1}})
      .onClick.Subscribe(canvas, &Node::Destroy);
  Node& room = canvas.AddChild("room");
  // The title is 120 high and centred 130 below the top, so it ends at 190; the room starts at
  // 220.
  room.UiRect().Stretch().SetOffsets({50, 170}, {-50, -220});
  return room;
}

}  // namespace boltara::overlay
