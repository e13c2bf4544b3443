/*
 * Builds the node recipes for lines, grids, safe roots, scroll lists and spacers. Options are
 * captured by value in steps that run only at mounting, so the caller's structs need not live that
 * long. Rows, columns and grids get their children from the header's templates after these steps,
 * so the layout component is on the node before the first child is mounted.
 */
#include "ui/theme/containers.h"

#include <utility>

#include "engine/canvas/grid_layout_group.h"
#include "ui/layout/safe_area.h"
#include "ui/theme/fitting_layout.h"

namespace boltara {
namespace {

void AddLine(Node& node, Axis direction, const LineOptions& options) {
  auto& line = node.Add<FittingLayout>(direction, options.gap);
  line.padding = options.padding;
  line.childAlignment = options.align;
}

}  // namespace

Element detail::Line(Axis direction, const LineOptions& options) {
  return Element(direction == kAxisX ? "Row" : "Column")
      .Do([=](Node& node) { AddLine(node, direction, options); })
      .With<ContentSize>();
}

Element detail::EmptyGrid(const GridOptions& options) {
  return Element("Grid").With<ContentSize>().Do([=](Node& node) {
    auto& grid = node.Add<GridLayoutGroup>();
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = options.columns;
    grid.cellSize = options.cell;
    grid.spacing = options.gap;
    grid.padding = options.padding;
    grid.childAlignment = options.align;
  });
}

Element detail::EmptySafeRoot() { return Element("SafeRoot").Stretch().With<SafeArea>(); }

Element detail::Scroller(const ScrollOptions& options, Element::Step addView,
                         const Element& items) {
  // The view goes on first, because the next step looks it up to build the content node. The
  // items' steps then run on that node itself, so no extra node lies between it and the children.
  return Element("ScrollList").FillWidth().FillHeight().Do(std::move(addView)).Do([=](Node& node) {
    const Axis direction = options.direction;
    Node& content = node.Get<ScrollView>()->BuildContent(direction);
    content.SetName("content");
    AddLine(content, direction, {.gap = options.gap, .padding = options.padding});
    content.Add<ContentSize>(direction == kAxisX, direction == kAxisY);
    items.ApplyTo(content);
  });
}

Element Spacer(float length) {
  return Element("Spacer").Do([=](Node& node) {
    // Without a linear layout on the parent the length becomes a height.
    const auto* line = node.Parent()->Get<LinearLayout>();
    node.UiRect().SetSize(line && line->direction == kAxisX ? Vec2(length, 0) : Vec2(0, length));
  });
}

Element Spacer() { return Element("Spacer").FillWidth().FillHeight(); }

}  // namespace boltara
