#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace boltara {

// Points of a parent's rectangle.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

class Element;
using Elements = std::vector<Element>;

namespace detail {

// The node itself for an empty name, else the first of that name below it. Throws without one.
Node& ElementPart(Node& node, std::string_view part);
[[noreturn]] void ThrowNoComponent(const Node& node, const std::type_info& type);

template <class T>
T& FindInElement(Node& node, std::string_view part) {
  Node& root = ElementPart(node, part);
  if constexpr (std::is_same_v<T, Node>) {
    return root;
  } else {
    T* found = root.GetInChildren<T>(Inactive::Include);
    if (!found) ThrowNoComponent(root, typeid(T));
    return *found;
  }
}

}  // namespace detail

// The recipe for a UI node and all below it; Mount makes the nodes. It starts centred in its
// parent. Lengths are canvas units and y points up. See docs/screens.md.
class Element {
 public:
  using Step = std::function<void(Node&)>;

  explicit Element(std::string name = "Element");
  Element(const Element&);
  Element& operator=(const Element&);
  ~Element();

  // Children, each an Element or a list of them. Later ones are drawn on top.
  template <class... Children>
  Element& Add(const Children&... children) {
    (AddChild(children), ...);
    return *this;
  }

  // A fixed size, in place of one that follows the content.
  Element& Size(float width, float height);
  Element& Size(float side) { return Size(side, side); }
  Element& Width(float width);
  Element& Height(float height);
  // Limits for a size that follows the content.
  Element& MinSize(float width, float height);
  Element& MaxWidth(float width);
  // In a row or column: a share of the spare room along it, or the whole breadth across it.
  Element& FillWidth(float share = 1);
  Element& FillHeight(float share = 1);

  // These take the element out of the flow of a row, column or grid.
  // Its centre at a point of the parent, plus an offset.
  Element& At(Vec2 anchor, Vec2 offset = {});
  // Inside the parent, `margin` away from the sides that the anchor lies on.
  Element& Dock(Vec2 anchor, Vec2 margin = {});
  // Over the whole parent, or along one axis of it.
  Element& Stretch(Padding margins = {});
  Element& StretchX(float left = 0, float right = 0);
  Element& StretchY(float top = 0, float bottom = 0);

  Element& Pivot(Vec2 pivot);
  // Counter-clockwise.
  Element& Rotate(float degrees);
  Element& Scale(float scale);
  Element& FlipX();
  Element& Hidden(bool hidden = true);
  Element& Name(std::string name);
  // Of the element's own picture or text.
  Element& Tint(Rgba color);
  // Of the element and all below it, by a CanvasGroup.
  Element& Alpha(float alpha);
  // Touches on it reach nothing behind it.
  Element& BlockTouches();

  // Endless idle motions, on top of whatever else moves the node.
  Element& Pulse(float growth = 0.05f, float period = 1.2f);
  Element& Bob(float height = 12, float period = 2.4f);
  Element& Sway(float degrees = 5, float period = 2.8f);
  Element& Spin(float secondsPerTurn = 24);

  // Adds a component to the element's node.
  template <class T, class... Args>
  Element& With(Args... args) {
    return Do([args...](Node& node) { node.Add<T>(args...); });
  }
  // Runs on the node, in order with the other modifiers.
  Element& Do(Step step);
  // Runs once the element is complete, before it is activated.
  Element& Finally(Step step);

  // Points a field at the element's node, or at its first component of the field's type, on itself
  // or below. `part` narrows the search to the node of that name. Mounting throws if there is none.
  template <class T>
  Element& Bind(Ref<T>& field, const char* part = "") {
    return Finally([&field, part](Node& node) { field = detail::FindInElement<T>(node, part); });
  }
  // Appends.
  template <class T>
  Element& Bind(std::vector<Ref<T>>& list, const char* part = "") {
    return Finally(
        [&list, part](Node& node) { list.emplace_back(detail::FindInElement<T>(node, part)); });
  }
  // Hands `configure` the component that Bind would find.
  template <class T, class Configure>
  Element& Set(Configure configure, const char* part = "") {
    return Finally([=](Node& node) { configure(detail::FindInElement<T>(node, part)); });
  }
  // A listener for the element's button.
  Element& OnClick(Action action);

  // Makes an existing node into this element; the node keeps its name and its activity.
  void ApplyTo(Node& node) const;

 private:
  friend Node& Mount(Node& parent, const Element& element);

  void AddChild(const Element& child);
  void AddChild(const Elements& children);
  Element& Length(Axis axis, float length);
  Element& Fill(Axis axis, float share);
  Element& StretchAxis(Axis axis, float low, float high);
  Element& LeaveFlow();

  std::string _name;
  std::vector<Step> _steps;
  std::vector<Step> _lastSteps;
  bool _hidden = false;
};

// Builds the element as the parent's last child, gives its components their services, and then
// activates it.
Node& Mount(Node& parent, const Element& element);

// A component together with the element that it drives, on one node. `layout` takes the component,
// so that it can bind its fields, and returns the element.
template <class T, class Layout>
Element Widget(std::string name, Layout layout) {
  return Element(std::move(name)).Do([layout](Node& node) { layout(node.Add<T>()).ApplyTo(node); });
}

// make(0) to make(count - 1).
Elements Repeat(int count, const std::function<Element(int)>& make);

template <class Range, class Make>
Elements ForEach(const Range& items, Make make) {
  Elements elements;
  for (const auto& item : items) elements.push_back(make(item));
  return elements;
}

// The element, or nothing.
Elements OnlyIf(bool condition, const Element& element);

}  // namespace boltara
