#pragma once

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "ui/theme/element.h"

// Elements that arrange their children and draw nothing. Each takes its options, if any, and then
// any number of elements or lists of elements.
namespace boltara {

struct LineOptions {
  float gap = 24;
  Padding padding;
  ChildAlignment align = ChildAlignment::MiddleCenter;
};

struct GridOptions {
  int columns = 3;
  Vec2 cell{220};
  Vec2 gap{24};
  Padding padding;
  ChildAlignment align = ChildAlignment::UpperCenter;
};

struct ScrollOptions {
  float gap = 24;
  Padding padding = Padding::All(16);
  Axis direction = kAxisY;
};

namespace detail {

Element Line(Axis direction, const LineOptions& options);
Element EmptyGrid(const GridOptions& options);
Element EmptySafeRoot();
Element Scroller(const ScrollOptions& options, Element::Step addView, const Element& items);

}  // namespace detail

// Rows, columns and grids are as large as their content unless they are given a size.
template <class... Children>
Element Column(const LineOptions& options, const Children&... children) {
  return detail::Line(kAxisY, options).Add(children...);
}

template <class... Children>
Element Row(const LineOptions& options, const Children&... children) {
  return detail::Line(kAxisX, options).Add(children...);
}

template <class... Children>
Element Grid(const GridOptions& options, const Children&... children) {
  return detail::EmptyGrid(options).Add(children...);
}

// Children on top of each other in a rectangle, centred unless they are placed.
template <class... Children>
Element Stack(Vec2 size, const Children&... children) {
  return Element("Stack").Size(size.x, size.y).Add(children...);
}

// The same over the whole parent.
template <class... Children>
Element Overlay(const Children&... children) {
  return Element("Overlay").Stretch().Add(children...);
}

// The same over the part of the screen that the notch and the banner leave free. Its parent must
// cover the screen.
template <class... Children>
Element SafeRoot(const Children&... children) {
  return detail::EmptySafeRoot().Add(children...);
}

// Empty room in a row or column: so much, or all that is spare.
Element Spacer(float length);
Element Spacer();

// A clipped, scrolling line of children, which fills its row or column unless it is given a size.
// The children's parent is the part "content". View may be a subclass of ScrollView.
template <class View = ScrollView, class... Children>
Element ScrollList(const ScrollOptions& options, const Children&... children) {
  return detail::Scroller(
      options, [](Node& node) { node.Add<View>(); }, Element().Add(children...));
}

}  // namespace boltara
