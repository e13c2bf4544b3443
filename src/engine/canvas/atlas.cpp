/*
 * Packs pictures onto shelves, strips of a page filled from left to right, and queues their padded
 * pixels for upload. BeginFrame marks the oldest page as leaving once the last in the ring is in
 * use, which keeps new pictures off it. EmptyOldestPage frees that page and makes it the last.
 * Slots carry their page's generation, so emptying a page invalidates them without a list of
 * holders.
 */
#include "engine/canvas/atlas.h"

#include <utility>

namespace boltara {
namespace {

constexpr int kShelfStep = 8;
// A picture takes a shelf up to this much taller than itself.
constexpr float kShelfSlack = 1.4f;

Pixmap Padded(const Pixmap& source) {
  constexpr int pad = Atlas::kPadding;
  Pixmap padded{source.width + 2 * pad, source.height + 2 * pad};
  padded.pixels.reserve(static_cast<std::size_t>(padded.width) * padded.height);
  for (int y = -pad; y < source.height + pad; ++y) {
    const auto row = source.pixels.begin() + std::clamp(y, 0, source.height - 1) * source.width;
    padded.pixels.insert(padded.pixels.end(), pad, row[0]);
    padded.pixels.insert(padded.pixels.end(), row, row + source.width);
    padded.pixels.insert(padded.pixels.end(), pad, row[source.width - 1]);
  }
  return padded;
}

}  // namespace

AtlasSlot Atlas::Add(const Pixmap& pixmap) {
  Shelf* shelf = FindShelf(pixmap.width + 2 * kPadding, pixmap.height + 2 * kPadding);
  if (!shelf) {
    _overflowed = true;
    // Generation 0 matches no page, as pages start at 1 and count up, so this slot is not held.
    return {};
  }
  const Vec2 topLeft(shelf->usedWidth + kPadding, shelf->y + kPadding);
  // Rows run down the page, so the picture's bottom has the larger v and `min` takes the height.
  const Rect uv{(topLeft + Vec2(0, pixmap.height)) / float{kPageSize},
                (topLeft + Vec2(pixmap.width, 0)) / float{kPageSize}};

  _uploads.push_back({shelf->page, shelf->usedWidth, shelf->y, Padded(pixmap)});
  shelf->usedWidth += _uploads.back().pixmap.width;
  return {{uv, shelf->page}, _pages[shelf->page].generation};
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
  Shelf* lowest = nullptr;
  for (Shelf& shelf : _shelves) {
    if (IsLeaving(shelf.page)) continue;
    const bool hasRoom = shelf.height >= height && shelf.usedWidth + width <= kPageSize;
    if (hasRoom && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
  }
  // Rounds up to whole steps: a height of 30 gives 32, and 32 * 1.4 = 44.8, so a shelf of 40 is
  // shared but one of 48 is passed over while a new one fits.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  if (lowest && lowest->height <= shelfHeight * kShelfSlack) return lowest;

  for (int rank = 0; rank < kPageCount && width <= kPageSize; ++rank) {
    const int page = PageOfRank(rank);
    int& used = _pages[page].usedHeight;
    if (IsLeaving(page) || used + shelfHeight > kPageSize) continue;
    _shelves.push_back({page, std::exchange(used, used + shelfHeight), shelfHeight, 0});
    return &_shelves.back();
  }
  // No page can open a new shelf, so a much taller one is taken rather than overflowing; null if
  // there is none.
  return lowest;
}

void Atlas::EmptyOldestPage() {
  const int page = std::exchange(_oldest, PageOfRank(1));
  std::erase_if(_shelves, [&](const Shelf& shelf) { return shelf.page == page; });
  // Pixels still queued would land on what the emptied page takes next.
  std::erase_if(_uploads, [&](const Upload& upload) { return upload.page == page; });
  _pages[page] = {.generation = _pages[page].generation + 1};
  _overflowed = _oldestIsLeaving = false;
}

void Atlas::Clear() {
  for (int page = 0; page < kPageCount; ++page) EmptyOldestPage();
}

void Atlas::BeginFrame(std::int64_t budget) {
  _budget = budget;
  ++_frame;
  _oldestIsLeaving = _pages[PageOfRank(kPageCount - 1)].usedHeight > 0;
}

AtlasRegion Atlas::Solid() {
  if (!Keeps(_solid)) _solid = Add({1, 1, {0xffffffff}});
  return _solid.region;
}

std::vector<Atlas::Upload> Atlas::TakeUploads() { return std::exchange(_uploads, {}); }

}  // namespace boltara
