/*
 * Builds the overlay of difficulty figures and switches it on and off. Build lays four text labels
 * into a dark panel and gives each one the component that refreshes it. ToggleStat creates the
 * overlay under the node that outlives scene changes and remembers it in a global reference; later
 * calls only flip whether it is active.
 */
#include "devtools/overlays/canvas_dda_stat.h"
#include "devtools/overlays/stat_labels.h"
#include "engine/canvas/for_developers.h"
#include "engine/core/global.h"
#include "engine/scene/scenes.h"
#include "ui/sort_order.h"
#include "ui/theme/theme.h"
#include "ui/toolkit.h"

namespace boltara {
namespace {

// Over the board and the pages, under the popups, at the left edge where the level shows nothing.
constexpr int kSortOrder = sort_order::kPage + 1;
constexpr float kWidth = 600;
constexpr float kTextSize = 32;
constexpr Vec2 kMargin{16, 320};

// The 48 is the panel's padding of 24 on both sides, which leaves 552 for the text.
Element StatLabel() {
  return Label("", {.size = kTextSize, .align = TextAlign::Left}).Width(kWidth - 48);
}

}  // namespace

void CanvasDDAStat::Build(Node& root) {
  Node& canvas = AddCanvas(root, "Canvas", kSortOrder);
  canvas.UiRect().Stretch();
  canvas.Add<ForDevelopers>();
  // The component sits on the root, not on the canvas, because ToggleStat asks the instantiated
  // node for it.
  root.Add<CanvasDDAStat>();
  Mount(canvas,
        DarkWell({.gap = 12, .padding = Padding::All(24), .align = ChildAlignment::UpperLeft},
                 StatLabel().Name("TxtDDAStat").Do([](Node& node) {
                   // Without this link to its own node's text, the component's refresh would
                   // return without doing anything.
                   node.Add<TxtDDAStat>().txt = node.Get<Text>();
                 }),
                 StatLabel().Name("TxtLevelDifficult").Do([](Node& node) {
                   node.Add<TxtLevelDifficult>().txt = node.Get<Text>();
                 }),
                 StatLabel().Name("TxtLevelProgress").Do([](Node& node) {
                   node.Add<TxtLevelProgress>().txt = node.Get<Text>();
                 }),
                 StatLabel().Name("TxtDovezPoint").Do([](Node& node) {
                   node.Add<TxtDovezPoint>().txt = node.Get<Text>();
                 }))
            .Width(kWidth)
            .Dock(anchor::kTopLeft, kMargin));
}

void CanvasDDAStat::ToggleStat() {
  Ref<CanvasDDAStat>& instance = Instance();
  if (!instance) {
    instance =
        Instantiate(Scenes::KeepAlive(), kResource, &CanvasDDAStat::Build).Get<CanvasDDAStat>();
    // A new overlay is left as built, so the first toggle shows it.
    return;
  }
  Node& node = instance->GetNode();
  node.SetActive(!node.IsActiveSelf());
}

Ref<CanvasDDAStat>& CanvasDDAStat::Instance() { return Global<Ref<CanvasDDAStat>>(); }

}  // namespace boltara
