#include "engine/canvas/draw_list.h"

#include <limits>

#include "engine/canvas/atlas.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/pictures_ahead.h"
#include "engine/core/global.h"

namespace boltara {
namespace {

// A few milliseconds of rasterising.
constexpr std::int64_t kPixelsPerFrame = 50'000;
constexpr std::int64_t kUnlimited = std::numeric_limits<std::int64_t>::max();

// Meshes may come between two sort orders before a camera, but never between overlays.
bool ShareBatch(const VisibleGraphic& a, const VisibleGraphic& b) {
  if (a.canvas == b.canvas && a.sortOrder == b.sortOrder) return true;
  return !a.canvas->WorldCamera() && !b.canvas->WorldCamera();
}

}  // namespace

void DrawList::Gather(Sharpness sharpness) {
  CollectVisibleGraphics(_graphics);
  Atlas& atlas = Global<Atlas>();
  atlas.BeginFrame(sharpness == Sharpness::Full ? kUnlimited : kPixelsPerFrame);
  PaintAll();
  if (!atlas.HasOverflowed()) return Global<PicturesAhead>().Make();

  atlas.EmptyOldestPage();
  PaintAll();
  if (!atlas.HasOverflowed()) return;

  // Only a huge screen comes to this. One long frame is better than all of it turning blurred.
  atlas.Clear();
  atlas.BeginFrame(kUnlimited);
  PaintAll();
}

void DrawList::PaintAll() {
  _vertices.clear();
  _batches.clear();
  _hidesCamera = false;
  const auto quadCount = [this] { return static_cast<int>(_vertices.size() / 4); };
  const VisibleGraphic* previous = nullptr;
  for (const VisibleGraphic& visible : _graphics) {
    if (!visible.IsDrawn()) continue;
    // What it covers has been painted all the same, to be sharp when it comes to light.
    if (visible.CoversScreen()) {
      _vertices.clear();
      _batches.clear();
      _hidesCamera = !visible.canvas->WorldCamera();
    }
    if (_batches.empty() || !ShareBatch(*previous, visible)) {
      _batches.push_back({visible.canvas->WorldCamera(), visible.canvas->ScreenToWorld(),
                          visible.sortOrder, quadCount(), 0});
    }
    previous = &visible;
    Painter painter(visible, _vertices);
    visible.graphic->Paint(painter);
    _batches.back().quadCount = quadCount() - _batches.back().firstQuad;
  }
}

}  // namespace boltara
