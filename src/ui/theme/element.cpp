/*
 * Keeps a UI element as lists of steps and runs them on a node when it is mounted. A modifier such
 * as Width or At only appends a step, while the name and the hidden flag are plain fields that
 * Mount reads. Do steps run in the order of the calls, with the mounting of children among them;
 * Finally steps follow, so they can rely on the sizes and children being there. Because the steps
 * are kept, one element can be copied and mounted many times.
 */
#include "ui/theme/element.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "ui/buttons/v_button.h"
#include "ui/theme/idle_motion.h"
#include "ui/theme/palette.h"

namespace boltara {
namespace {

// Searches depth first, so a match deep inside an earlier child wins over a direct child that
// comes later. The start node itself is not tested.
Node* FindBelow(Node& node, std::string_view name) {
  for (Node* child : node.Children()) {
    if (child->Name() == name) return child;
    if (Node* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

Vec2 WithAxis(Vec2 vector, Axis axis, float value) {
  vector[axis] = value;
  return vector;
}

// Acts only on a ContentSize that is already on the node, so the step that adds one has to come
// before Width, Fill or Stretch.
void StopFollowingContent(Node& node, Axis axis) {
  if (auto* content = node.Get<ContentSize>()) {
    (axis == kAxisX ? content->fitWidth : content->fitHeight) = false;
  }
}

// Multiplies rather than sets, so Scale and FlipX combine in either order. The button has to learn
// the new scale as its rest scale, or its press animation would work from the old one.
void MultiplyScale(Node& node, Vec3 factor) {
  node.SetLocalScale(node.LocalScale() * factor);
  if (auto* button = node.Get<Pressable>()) button->SetRestScale(node.LocalScale());
}

bool IsStretched(const RectTransform& rect, Axis axis) {
  return rect.AnchorMin()[axis] != rect.AnchorMax()[axis];
}

// Changes one axis and keeps the anchors and offset of the other, so that an element can be
// stretched along one axis and placed along the other.
void Pin(RectTransform& rect, Axis axis, float anchor, float offset) {
  const Vec2 position = WithAxis(rect.AnchoredPosition(), axis, offset);
  rect.SetAnchors(WithAxis(rect.AnchorMin(), axis, anchor),
                  WithAxis(rect.AnchorMax(), axis, anchor));
  rect.SetAnchoredPosition(position);
}

// Where the size is known the pivot stays, so that a docked button still shrinks to its centre.
void DockAxis(Node& node, Axis axis, float anchor, float margin) {
  RectTransform& rect = node.UiRect();
  const auto* content = node.Get<ContentSize>();
  // A size that follows the content may still change. With the pivot on the anchor the size term
  // below is zero, and the docked edge stays put whatever the size becomes.
  if (content && content->Fits(axis)) rect.SetPivot(WithAxis(rect.Pivot(), axis, anchor));
  const float inwards = anchor == 1 ? -margin : margin;
  // With anchor 1, margin 10, size 100 and pivot 0.5 this gives -10 + (0.5 - 1) * 100 = -60: the
  // centre is 60 below the parent's top, and the edge 10 below it.
  Pin(rect, axis, anchor, inwards + (rect.Pivot()[axis] - anchor) * rect.SizeDelta()[axis]);
}

}  // namespace

Node& detail::ElementPart(Node& node, std::string_view part) {
  if (part.empty()) return node;
  if (Node* found = FindBelow(node, part)) return *found;
  throw std::logic_error("The element " + node.Name() + " has no part " + std::string(part));
}

void detail::ThrowNoComponent(const Node& node, const std::type_info& type) {
  throw std::logic_error("The element " + node.Name() + " has no " + TypeName(type));
}

Element::Element(std::string name) : _name(std::move(name)) {}
Element::Element(const Element&) = default;
Element& Element::operator=(const Element&) = default;
Element::~Element() = default;

// Takes a copy of the child now, so later changes to the caller's element do not reach it. Copies
// of the parent share that one constant child.
void Element::AddChild(const Element& child) {
  Do([child = std::make_shared<const Element>(child)](Node& parent) { Mount(parent, *child); });
}

void Element::AddChild(const Elements& children) {
  for (const Element& child : children) AddChild(child);
}

Element& Element::Do(Step step) {
  _steps.push_back(std::move(step));
  return *this;
}

Element& Element::Finally(Step step) {
  _lastSteps.push_back(std::move(step));
  return *this;
}

Element& Element::Length(Axis axis, float length) {
  return Do([=](Node& node) {
    StopFollowingContent(node, axis);
    // Undoes an earlier Fill on this axis, which would otherwise still claim spare room.
    if (auto* element = node.Get<LayoutElement>()) element->flexible[axis] = 0;
    node.UiRect().SetSizeDelta(WithAxis(node.UiRect().SizeDelta(), axis, length));
  });
}

Element& Element::Size(float width, float height) { return Width(width).Height(height); }
Element& Element::Width(float width) { return Length(kAxisX, width); }
Element& Element::Height(float height) { return Length(kAxisY, height); }

// Looks for the ContentSize on the node or below it, and mounting throws if there is none.
Element& Element::MinSize(float width, float height) {
  return Set<ContentSize>([=](ContentSize& content) { content.min = {width, height}; });
}

Element& Element::MaxWidth(float width) {
  return Set<ContentSize>([=](ContentSize& content) { content.max.x = width; });
}

Element& Element::Fill(Axis axis, float share) {
  return Do([=](Node& node) {
    StopFollowingContent(node, axis);
    node.GetOrAdd<LayoutElement>().flexible[axis] = share;
  });
}

Element& Element::FillWidth(float share) { return Fill(kAxisX, share); }
Element& Element::FillHeight(float share) { return Fill(kAxisY, share); }

Element& Element::LeaveFlow() {
  return Do([](Node& node) { node.GetOrAdd<LayoutElement>().ignoreLayout = true; });
}

Element& Element::At(Vec2 anchor, Vec2 offset) {
  // Runs last, so a stretched axis is recognised and left alone even if the Stretch call comes
  // after this one.
  return LeaveFlow().Finally([=](Node& node) {
    for (const Axis axis : {kAxisX, kAxisY}) {
      if (!IsStretched(node.UiRect(), axis)) Pin(node.UiRect(), axis, anchor[axis], offset[axis]);
    }
  });
}

Element& Element::Dock(Vec2 anchor, Vec2 margin) {
  // Needs the final size and pivot, hence a last step: a Width called after Dock still counts.
  return LeaveFlow().Finally([=](Node& node) {
    for (const Axis axis : {kAxisX, kAxisY}) {
      if (!IsStretched(node.UiRect(), axis)) DockAxis(node, axis, anchor[axis], margin[axis]);
    }
  });
}

Element& Element::StretchAxis(Axis axis, float low, float high) {
  return LeaveFlow().Do([=](Node& node) {
    StopFollowingContent(node, axis);
    RectTransform& rect = node.UiRect();
    // Margins of 10 low and 30 high at pivot 0.5 give a size delta of -40 and a position of -10.
    // In a parent 100 wide the element then runs from 10 to 70. The pivot is read when this step
    // runs, so a Pivot that should count has to be called earlier.
    const Vec2 size = WithAxis(rect.SizeDelta(), axis, -low - high);
    const Vec2 position =
        WithAxis(rect.AnchoredPosition(), axis, Lerp(low, -high, rect.Pivot()[axis]));
    rect.SetAnchors(WithAxis(rect.AnchorMin(), axis, 0), WithAxis(rect.AnchorMax(), axis, 1));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
  });
}

Element& Element::Stretch(Padding margins) {
  return StretchX(margins.left, margins.right).StretchY(margins.top, margins.bottom);
}

Element& Element::StretchX(float left, float right) { return StretchAxis(kAxisX, left, right); }
// The bottom is the low side, because y points up.
Element& Element::StretchY(float top, float bottom) { return StretchAxis(kAxisY, bottom, top); }

Element& Element::Pivot(Vec2 pivot) {
  return Do([=](Node& node) { node.UiRect().SetPivot(pivot); });
}

Element& Element::Rotate(float degrees) {
  return Do([=](Node& node) { node.SetLocalRotation(AngleAxis(degrees, kForward)); });
}

Element& Element::Scale(float scale) {
  return Do([=](Node& node) { MultiplyScale(node, {scale, scale, 1}); });
}

Element& Element::FlipX() {
  return Do([](Node& node) { MultiplyScale(node, {-1, 1, 1}); });
}

Element& Element::Hidden(bool hidden) {
  _hidden = hidden;
  return *this;
}

Element& Element::Name(std::string name) {
  _name = std::move(name);
  return *this;
}

Element& Element::Tint(Rgba color) {
  return Set<Graphic>([=](Graphic& graphic) { graphic.color = color; });
}

Element& Element::Alpha(float alpha) {
  return Do([=](Node& node) { node.GetOrAdd<CanvasGroup>().alpha = alpha; });
}

Element& Element::BlockTouches() {
  return Do([](Node& node) {
    // A touch needs a graphic to land on, so a node without one gets a clear image. Call this
    // after the step that adds the node's own picture, or the node gets both.
    if (!node.Get<Graphic>()) node.Add<Image>(Sprite(), palette::kClear);
    node.Get<Graphic>()->raycastTarget = true;
  });
}

Element& Element::Pulse(float growth, float period) { return With<PulseMotion>(growth, period); }
Element& Element::Bob(float height, float period) { return With<BobMotion>(height, period); }
Element& Element::Sway(float degrees, float period) { return With<SwayMotion>(degrees, period); }
Element& Element::Spin(float secondsPerTurn) { return With<SpinMotion>(secondsPerTurn); }

Element& Element::OnClick(Action action) {
  return Set<VButton>([action](VButton& button) { button.RegisterOnClick(action); });
}

// A child is mounted whole within one of its parent's steps, so its last steps run before the
// parent's last steps.
void Element::ApplyTo(Node& node) const {
  node.UiRect();
  for (const Step& step : _steps) step(node);
  for (const Step& step : _lastSteps) step(node);
}

Node& Mount(Node& parent, const Element& element) {
  return Instantiate(
      parent, element._name, [&](Node& node) { element.ApplyTo(node); }, !element._hidden);
}

// A count of zero or less gives an empty list.
Elements Repeat(int count, const std::function<Element(int)>& make) {
  Elements elements;
  for (int i = 0; i < count; ++i) elements.push_back(make(i));
  return elements;
}

// The caller builds the element even when the condition is false, so its arguments must be valid
// in both cases.
Elements OnlyIf(bool condition, const Element& element) {
  return condition ? Elements{element} : Elements{};
}

}  // namespace boltara
