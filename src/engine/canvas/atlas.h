#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace boltara {

// Premultiplied RGBA, top row first.
struct Pixmap {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

struct AtlasRegion {
  // `min` belongs to the picture's bottom left corner and `max` to its top right.
  Rect uv;
  int page = 0;

  // A part of it, given in fractions from the bottom left.
  AtlasRegion Part(Rect fractions) const {
    return {{uv.min + uv.Size() * fractions.min, uv.min + uv.Size() * fractions.max}, page};
  }
};

// A region that is only good until its page is next emptied.
struct AtlasSlot {
  AtlasRegion region;
  int generation = 0;
};

// Packs sprites and glyphs into the layers of one texture. It keeps no pixels, except those that
// the GL pass has yet to take.
//
// The pages are filled in a ring. Once the last is begun the oldest takes nothing more, and what is
// still drawn from it moves out little by little; so it is not missed when it has to be emptied.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kPageCount = 4;
  // Each picture's edge is repeated outwards, so that filtering never reads a neighbour.
  static constexpr int kPadding = 1;
  static constexpr int kLargestPicture = kPageSize - 2 * kPadding;

  struct Upload {
    int page, x, y;
    Pixmap pixmap;
  };

  bool Holds(const AtlasSlot& slot) const {
    return slot.generation == _pages[slot.region.page].generation;
  }
  // Held, and not on the page that is next to be emptied.
  bool Keeps(const AtlasSlot& slot) const { return Holds(slot) && !IsLeaving(slot.region.page); }
  // When there is no room the slot is not held, and the atlas has overflowed.
  AtlasSlot Add(const Pixmap& pixmap);
  bool HasOverflowed() const { return _overflowed; }
  // Those that hold anything.
  int PagesInUse() const {
    return static_cast<int>(
        std::ranges::count_if(_pages, [](const Page& page) { return page.usedHeight > 0; }));
  }
  void EmptyOldestPage();
  void Clear();

  // Solid white.
  AtlasRegion Solid();

  void BeginFrame(std::int64_t budget);
  // Counts the frames begun.
  int Frame() const { return _frame; }
  // How many more pixels may be rasterised at full sharpness in this frame.
  std::int64_t Budget() const { return _budget; }
  void Spend(std::size_t pixels) { _budget -= static_cast<std::int64_t>(pixels); }

  std::vector<Upload> TakeUploads();

 private:
  struct Shelf {
    int page, y, height, usedWidth;
  };

  struct Page {
    int usedHeight = 0;
    int generation = 1;
  };

  // Counted from the oldest.
  int PageOfRank(int rank) const { return (_oldest + rank) % kPageCount; }
  bool IsLeaving(int page) const { return _oldestIsLeaving && page == _oldest; }
  Shelf* FindShelf(int width, int height);

  std::vector<Shelf> _shelves;
  std::array<Page, kPageCount> _pages;
  int _oldest = 0;
  bool _oldestIsLeaving = false;
  std::vector<Upload> _uploads;
  AtlasSlot _solid;
  std::int64_t _budget = 0;
  int _frame = 0;
  bool _overflowed = false;
};

}  // namespace boltara
