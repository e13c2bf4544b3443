/*
 * Reads one shape of a level line and builds its solids in two phases. While the words are read,
 * nothing is built: the shape word becomes a Maker, moves and cuts become a list of Steps, and
 * style words fill one Style. Only then does ReadShape call the Maker with the finished Style,
 * paint the result and run the Steps over the growing list of copies. So style and colour may
 * stand anywhere, while the moves and cuts work in the order written. Makers and Steps hold their
 * own copies of the numbers, as they run after the reader has moved on.
 */
#include "board/level_file/shape_reader.h"

#include <functional>

#include "board/level_file/moves.h"
#include "board/level_file/palette.h"
#include "engine/geometry/solids.h"

namespace boltara {
namespace {

// Reading stops at this many points without an error of its own; a further point is left as the
// next word, for the caller to refuse.
constexpr size_t kMostPoints = 64;
constexpr int kMostSides = 48;
constexpr Vec2 kPlankSection{0.56f, 0.2f};

// The words that change how a shape is made, wherever they stand.
struct Style {
  solids::Sweep sweep;
  bool smooth = false;
  bool symmetric = false;
};

using Maker = std::function<Solid(const Style&)>;
using Copies = std::vector<Solid>;
using Step = std::function<void(Copies&)>;

Vec3 ToVec3(const std::vector<float>& n) { return {n[0], n[1], n[2]}; }

Outline ReadOutline(Words& words) {
  // Braces evaluate their items from left to right, so the first pair in the text is the first
  // point. At least two are required.
  Outline points{words.Pair(), words.Pair()};
  while (words.AtNumbers() && points.size() < kMostPoints) points.push_back(words.Pair());
  return points;
}

std::vector<Vec3> ReadPath(Words& words) {
  std::vector<Vec3> path{words.Triple()};
  do {
    path.push_back(words.Triple());
    // Only neighbours are compared, so a path may come back to an earlier point. ReadBar divides
    // by the length of each leg, which must therefore not be zero.
    if (glm::distance(path.back(), path[path.size() - 2]) < 0.01f) {
      throw std::invalid_argument("two points of the path are the same");
    }
  } while (words.AtNumbers() && path.size() < kMostPoints);
  return path;
}

Solid MakePrism(Outline points, float depth, const Style& style) {
  if (style.symmetric) {
    // The copy keeps the iterators valid while points grows. Walking it backwards carries the
    // outline on round the other side: 0,1 then 1,0 then 0,-1 gains only -1,0.
    const Outline half = points;
    // A point on the middle line is its own mirror image.
    for (auto point = half.rbegin(); point != half.rend(); ++point) {
      if (point->x != 0) points.emplace_back(-point->x, point->y);
    }
  }
  // Smoothing follows mirroring, so that it works on the whole outline and not on one half.
  if (style.smooth) points = outline::Smoothed(points, true);
  return solids::Prism(std::move(points), depth, style.sweep.bevel);
}

Solid MakeRod(const std::vector<Vec3>& path, float radius, const Style& style) {
  Solid rod;
  for (size_t i = 1; i < path.size(); ++i) {
    rod.Add(solids::Rod(path[i - 1], path[i], radius, style.sweep));
    // A ball at each inner point fills the gap between two legs that meet at an angle; the two
    // ends get none.
    if (i > 1) rod.Add(solids::Sphere(radius).Move(path[i - 1]));
  }
  return rod;
}

Solid MakeFrame(const std::vector<float>& size, const Style& style) {
  // The sizes are width, height, depth and the thickness of the bars, which is taken off at both
  // sides.
  const Vec2 outer(size[0], size[1]), inner = outer - 2 * size[3];
  if (inner.x <= 0 || inner.y <= 0) throw std::invalid_argument("the frame has no opening");
  // The distance from the middle to the centre line of each bar. An outer width of 4 with bars of
  // 0.5 leaves 3 inside, and (4 + 3) / 4 = 1.75 is half a bar in from the edge at 2.
  const Vec2 bar = (outer + inner) / 4.0f;
  Solid frame;
  for (const float sign : {-1.0f, 1.0f}) {
    const float bevel = style.sweep.bevel;
    frame.Add(solids::Box({outer.x, size[3], size[2]}, bevel).Move({0, sign * bar.y, 0}));
    frame.Add(solids::Box({size[3], outer.y, size[2]}, bevel).Move({sign * bar.x, 0, 0}));
  }
  return frame;
}

// A flat bar along each leg of a path. A plank's ends are round, about the points.
Maker ReadBar(Words& words, bool plank) {
  Vec2 section = kPlankSection;
  // A beam must give its section, but a plank may leave it out. Points of the path have three
  // numbers, so a group of two can only be the section.
  if (!plank || words.GroupSize() == 2) {
    const std::vector<float> sizes = words.Sizes(2, 2);
    section = {sizes[0], sizes[1]};
  }
  const std::vector<Vec3> path = ReadPath(words);
  std::optional<Vec3> facing = words.TakeSide();
  if (words.Take("face")) facing = words.Direction();

  return [=](const Style& style) {
    Solid bars;
    for (size_t i = 1; i < path.size(); ++i) {
      const Vec3 along = glm::normalize(path[i] - path[i - 1]);
      // Without a wish the bar faces forward, except where the leg itself runs mostly along z;
      // there the cross product below would come close to zero, so up is used.
      const Vec3 wanted = facing.value_or(std::abs(along.z) < 0.7f ? kForward : kUp);
      const Vec3 across = Normalized(glm::cross(wanted, along));
      // Happens when the wanted direction is parallel to the leg, such as "face top" on a leg that
      // goes straight up.
      if (across == Vec3(0)) throw std::invalid_argument("a bar cannot face along itself");

      const float half = glm::distance(path[i], path[i - 1]) / 2;
      Outline points = outline::Rectangle({2 * half, section.x});
      if (plank) {
        points = outline::Arc({half, 0}, Vec2(section.x / 2), -90, 90, 8);
        // The outline is its own image under a half turn, so the negated points of one round end
        // make the other. The count is taken beforehand because the loop adds to the list it
        // reads.
        for (size_t k = 0, count = points.size(); k < count; ++k) points.push_back(-points[k]);
      }
      // Local x runs along the leg, y across it, and z along the part of the wanted direction that
      // is square to the leg, so the thickness points the way the bar faces.
      Mat4 pose(glm::mat3(along, across, glm::cross(along, across)));
      pose[3] = Vec4((path[i] + path[i - 1]) * 0.5f, 1);
      bars.Add(solids::Prism(points, section.y, style.sweep.bevel).Transform(pose));
    }
    return bars;
  };
}

Maker ReadRound(Words& words) {
  if (words.Take("cyl")) {
    const auto n = words.Sizes(2, 2);
    return [=](const Style& s) { return solids::Cylinder(n[0], n[1], s.sweep); };
  }
  if (words.Take("cone")) {
    const auto n = words.Sizes(2, 3);
    // The third number is optional but comes before the height in the call: "cone 1,2" becomes
    // Cone(1, 0, 2).
    return
        [=](const Style& s) { return solids::Cone(n[0], n.size() > 2 ? n[2] : 0, n[1], s.sweep); };
  }
  if (words.Take("ball")) {
    const Vec3 radii =
        words.GroupSize() == 1 ? Vec3(words.Sizes(1, 1)[0]) : ToVec3(words.Sizes(3, 3));
    // The ball is made with the largest radius and then squeezed, so "ball 1,2,1" has radius 2 and
    // factors 0.5,1,0.5. Sizes refuses zero, which keeps the division sound.
    const float radius = std::max({radii.x, radii.y, radii.z});
    return [=](const Style& s) { return solids::Sphere(radius, s.sweep).Stretch(radii / radius); };
  }
  if (words.Take("dome")) {
    const auto n = words.Sizes(1, 2);
    // A single number serves as both values, since it is the first and the last.
    return [=](const Style& s) { return solids::Dome(n[0], n.back(), s.sweep); };
  }
  if (words.Take("pill")) {
    const auto n = words.Sizes(2, 2);
    return [=](const Style& s) { return solids::Capsule(n[0], n[1], s.sweep); };
  }
  if (words.Take("torus")) {
    const auto n = words.Sizes(2, 2);
    return [=](const Style& s) { return solids::Torus(n[0], n[1], s.sweep); };
  }
  if (words.Take("lathe")) {
    const Outline points = ReadOutline(words);
    return [=](const Style& s) {
      return solids::Lathe(s.smooth ? outline::Smoothed(points, false) : points, s.sweep);
    };
  }
  if (words.Take("rod")) {
    // The radius needs its own statement ahead of the path, because reading consumes the words in
    // order. The path is read when the lambda is created, not when it runs.
    const float radius = words.Sizes(1, 1)[0];
    return [=, path = ReadPath(words)](const Style& s) { return MakeRod(path, radius, s); };
  }
  return {};
}

Maker ReadFlat(Words& words) {
  const auto prism = [](Outline points, float depth) -> Maker {
    return [=](const Style& s) { return MakePrism(points, depth, s); };
  };
  if (words.Take("box")) {
    const Vec3 size = ToVec3(words.Sizes(3, 3));
    return [=](const Style& s) { return solids::Box(size, s.sweep.bevel); };
  }
  if (words.Take("prism")) {
    const float depth = words.Sizes(1, 1)[0];
    return prism(ReadOutline(words), depth);
  }
  if (words.Take("wedge")) {
    const Vec3 half = ToVec3(words.Sizes(3, 3)) * 0.5f;
    return prism({{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}}, 2 * half.z);
  }
  if (words.Take("slab")) {
    const auto n = words.Sizes(4, 4);
    // No more than half the shorter side, or the inner rectangle below would get a negative size.
    // "slab 2,1,.2,.8" uses 0.5 and leaves 1 by 0.
    const float radius = std::min({n[3], n[0] / 2, n[1] / 2});
    Outline points;
    // The arcs cover 180 to 270, 270 to 360 and so on, which relies on Rectangle listing its
    // corners in turn, starting with the one that the first arc rounds.
    float angle = 180;
    for (const Vec2& corner : outline::Rectangle(Vec2(n[0], n[1]) - 2 * radius)) {
      const Outline arc =
          outline::Arc(corner, Vec2(radius), angle, angle + 90, radius < 0.4f ? 3 : 5);
      points.insert(points.end(), arc.begin(), arc.end());
      angle += 90;
    }
    return prism(points, n[2]);
  }
  if (words.Take("star")) {
    const auto n = words.Sizes(3, 4);
    // The fraction is dropped before clamping, so 2.5 becomes 2 and then 3.
    const int tips = n.size() > 3 ? std::clamp(static_cast<int>(n[3]), 3, kMostSides / 2) : 5;
    return prism(outline::Star(tips, n[0], n[1]), n[2]);
  }
  if (words.Take("frame"))
    return [n = words.Sizes(4, 4)](const Style& s) { return MakeFrame(n, s); };
  if (words.Take("beam")) return ReadBar(words, false);
  if (words.Take("plank")) return ReadBar(words, true);
  return {};
}

// Answers false without taking a word when the next one is no style. A style given twice keeps the
// later value.
bool TakeStyle(Words& words, Style& style) {
  if (words.Take("sides")) {
    style.sweep.sides = words.Count(3, kMostSides);
  } else if (words.Take("arc")) {
    const Vec2 angles = words.Pair();
    style.sweep.from = angles.x;
    style.sweep.to = angles.y;
  } else if (words.Take("wall")) {
    style.sweep.wall = words.Sizes(1, 1)[0];
  } else if (words.Take("bevel")) {
    style.sweep.bevel = std::max(words.Number(), 0.0f);
  } else if (words.Take("smooth")) {
    style.smooth = true;
  } else if (words.Take("sym")) {
    style.symmetric = true;
  } else {
    return false;
  }
  return true;
}

// "cut top 1.5" takes off what lies above y = 1.5.
Step ReadCut(Words& words) {
  const std::optional<Vec3> side = words.TakeSide();
  if (!side) words.Fail("a side");
  // A side runs along one axis, so its sum is 1 or -1 and turns the coordinate into a distance
  // along the side. "cut bottom 1.5" gives -1.5 downwards and takes off what lies below y = 1.5.
  const HalfSpace keep{*side, words.Number() * (side->x + side->y + side->z)};
  return [=](Copies& copies) {
    for (Solid& copy : copies) copy.Cut(keep);
    // Copies that are cut away whole just disappear. The list itself must not become empty, as
    // ReadStand looks at the first copy.
    std::erase_if(copies, [](const Solid& copy) { return copy.pieces.empty(); });
    if (copies.empty()) throw std::invalid_argument("the cut leaves nothing");
  };
}

// Like "at", but y is where the lowest point goes.
Step ReadStand(Words& words) {
  return [at = words.Triple()](Copies& copies) {
    float lowest = copies[0].mesh.bounds.min.y;
    // The lowest point of all copies together is used, so they move as a group and keep their
    // distances.
    for (const Solid& copy : copies) lowest = std::min(lowest, copy.mesh.bounds.min.y);
    for (Solid& copy : copies) copy.Move(at - kUp * lowest);
  };
}

Step TakeStep(Words& words) {
  if (words.Take("cut")) return ReadCut(words);
  if (words.Take("on")) return ReadStand(words);
  const std::vector<Mat4> matrices = TakeMove(words);
  if (matrices.empty()) return {};
  return [=](Copies& copies) {
    // Checked before anything is copied. Repeats multiply, so a row of 10 in a ring of 10 already
    // makes 100.
    CheckCopyCount(copies.size() * matrices.size());
    const size_t count = copies.size();
    copies.reserve(count * matrices.size());
    for (size_t i = count; i < count * matrices.size(); ++i) copies.push_back(copies[i % count]);
    // The list holds whole rounds of the originals, one round for each matrix. With 2 copies and 3
    // matrices, 0 and 1 get the first matrix, 2 and 3 the second, 4 and 5 the third.
    for (size_t i = 0; i < copies.size(); ++i) copies[i].Transform(matrices[i / count]);
  };
}

}  // namespace

std::vector<Solid> ReadShape(Words& words, Rgba& color) {
  Maker make = ReadFlat(words);
  if (!make) make = ReadRound(words);
  if (!make) words.Fail("a shape");

  Style style;
  std::vector<Step> steps;
  while (!words.AtEnd() && words.Peek() != "+" && words.Peek() != ";") {
    if (const std::optional<Rgba> named = FindModelColor(words.Peek())) {
      color = *named;
      words.Next();
    } else if (Step step = TakeStep(words)) {
      steps.push_back(std::move(step));
    } else if (!TakeStyle(words, style)) {
      words.Fail("a move, a style or a colour");
    }
  }

  Copies copies;
  copies.push_back(make(style));
  if (copies[0].pieces.empty()) throw std::invalid_argument("the shape has no volume");
  // Painting before the steps lets every copy inherit the colour. Of several colours named, the
  // last one counts.
  copies[0].Paint(color);
  for (const Step& step : steps) {
    step(copies);
    // Checked after each step, so a shape that grows too large is refused even if a later step
    // would shrink it again.
    for (const Solid& copy : copies) CheckExtent(copy.mesh.bounds);
  }
  return copies;
}

}  // namespace boltara
