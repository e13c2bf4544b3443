#include "level_tool/trimming.h"

#include <fmt/core.h>

#include "level_tool/overlap.h"
#include "level_tool/wording.h"

namespace boltara {
namespace {

constexpr float kTolerance = 0.008f;
constexpr float kGap = 0.002f;
constexpr size_t kAxesTried = 10;
constexpr int kMostCutsOfPair = 4;
// A cut may take this many times the shared volume and a crumb more, and so much of a shape.
constexpr float kMostWaste = 3.5f, kCrumb = 0.01f, kMostShare = 0.75f;
// Deeper than the sides of two round shapes differ, it may also take some of the smaller shape.
constexpr float kFacetDepth = 0.02f, kSpareShare = 0.2f;

struct ShapeRef {
  size_t part = 0, shape = 0;
};

// What each of two shapes keeps; one of them may stay whole.
struct Parting {
  std::optional<HalfSpace> first, second;
  float cost = 0;
};

float Volume(const Solid& shape, const std::optional<HalfSpace>& within = {}) {
  float volume = 0;
  for (Polyhedron piece : shape.pieces) {
    if (within) piece.Cut(*within);
    volume += piece.Volume();
  }
  return volume;
}

class Trimmer {
 public:
  explicit Trimmer(Model model) : _model(std::move(model)) {}

  Json Run() {
    std::vector<ShapeRef> shapes;
    for (size_t part = 0; part < _model.parts.size(); ++part) {
      for (size_t i = 0; i < _model.parts[part].shapes.size(); ++i) shapes.push_back({part, i});
    }
    for (const ShapeRef& second : shapes) {
      for (const ShapeRef& first : shapes) {
        if (first.part >= second.part) break;
        for (int cuts = 0; cuts < kMostCutsOfPair && Part(first, second);) ++cuts;
      }
    }
    return _trims;
  }

 private:
  Solid& Shape(ShapeRef ref) { return _model.parts[ref.part].shapes[ref.shape]; }

  // Planks and cubes keep their shape.
  bool MayCut(ShapeRef ref) const { return LevelFile::IsModelPart(_model.parts[ref.part].kind); }

  bool Part(ShapeRef first, ShapeRef second) {
    if (!MayCut(first) && !MayCut(second)) return false;
    const auto overlap = Overlap::Find(Shape(first).pieces, Shape(second).pieces, kTolerance);
    if (!overlap) return false;
    Parting best{.cost = overlap->volume * kMostWaste + kCrumb};
    if (overlap->axes[0].Depth() > kFacetDepth) {
      best.cost += kSpareShare * std::min(Volume(Shape(first)), Volume(Shape(second)));
    }
    for (size_t i = 0; i < std::min(kAxesTried, overlap->axes.size()); ++i) {
      for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const auto parting = Try(first, second, overlap->axes[i], share);
        if (parting && parting->cost < best.cost) best = *parting;
      }
    }
    if (best.first) Cut(first, *best.first);
    if (best.second) Cut(second, *best.second);
    return best.first || best.second;
  }

  // `share` is how much of the depth comes off the first shape.
  std::optional<Parting> Try(ShapeRef first, ShapeRef second, const Overlap::Axis& axis,
                             float share) {
    // All else equal, the part written later gives way, and it alone.
    constexpr float kFirstDearer = 1.1f, kBothDearer = 1.1f;
    const float at = Lerp(axis.firstEnds, axis.secondBegins, share);
    Parting parting;
    const auto lose = [&](ShapeRef ref, HalfSpace keep, float price) {
      const float lost = Volume(Shape(ref), keep.Flipped());
      parting.cost += lost * price;
      return MayCut(ref) && lost < Volume(Shape(ref)) * kMostShare;
    };
    if (share > 0) parting.first = {axis.direction, at - kGap};
    if (share < 1) parting.second = {-axis.direction, -at - kGap};
    if (parting.first && !lose(first, *parting.first, kFirstDearer)) return {};
    if (parting.second && !lose(second, *parting.second, 1)) return {};
    if (parting.first && parting.second) parting.cost *= kBothDearer;
    return parting;
  }

  void Cut(ShapeRef ref, const HalfSpace& keep) {
    Shape(ref).Cut(keep);
    const std::string& name = _model.parts[ref.part].name;
    const float offset = glm::dot(keep.normal, _model.ToFile(keep.normal * keep.offset));
    const std::string before = _trims.Contains(name) ? _trims[name].AsString() + "; " : "";
    _trims.Set(name, fmt::format("{}{} {} {}", before, ref.shape, TerseDirection(keep.normal, 3),
                                 Terse(offset, 3)));
  }

  Model _model;
  Json _trims;
};

}  // namespace

Json FindTrims(Model model) { return Trimmer(std::move(model)).Run(); }

}  // namespace boltara
