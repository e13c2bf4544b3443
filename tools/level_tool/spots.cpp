/*
 * Finds the places where each part can take a screw, then drops those that could lock screws in.
 * SpotFinder lays sample points over the flat sides of a part and has the Structure examine each;
 * what passes becomes a Spot that records which bodies cover it, block its sights or are joined by
 * it. FindSpots then takes the parts off one at a time and keeps, for the part whose turn it is,
 * the spots usable with the parts still standing. Spots the author aimed at are exempt from that
 * sieve, so the order is chosen around them.
 */
#include "level_tool/spots.h"

#include <fmt/core.h>

#include "level_tool/wording.h"

namespace boltara {
namespace {

using Kind = LevelFile::BodyKind;
using Faces = std::vector<const Polyhedron::Face*>;

constexpr float kMargin = 0.03f;
constexpr float kEdgeDistance = 0.28f;
constexpr float kGridStep = 0.15f;
// In anything thinner the thread comes out on the other side.
constexpr float kThreadLength = 0.255f;

struct Sample {
  Vec3 position, normal;
  float area = 0;
};

// A shape's faces, with those in one plane together.
std::vector<Faces> FlatSides(const Solid& shape) {
  // Compares each face with the first one of a known side, across all pieces of the shape. The
  // result points into the shape, which must outlive it.
  std::vector<Faces> sides;
  for (const Polyhedron& piece : shape.pieces) {
    for (const Polyhedron::Face& face : piece.Faces()) {
      const auto side = std::ranges::find_if(sides, [&](const Faces& known) {
        const HalfSpace& plane = known[0]->plane;
        return std::abs(plane.offset - face.plane.offset) < 1e-3f &&
               glm::dot(plane.normal, face.plane.normal) > 0.99999f;
      });
      (side == sides.end() ? sides.emplace_back() : *side).push_back(&face);
    }
  }
  return sides;
}

// Along the edge that gives the side the smallest surrounding rectangle, which is its `extent`.
struct SideFrame {
  glm::mat3 axes{1};
  // So large that the first usable edge always beats it.
  Bounds extent{Vec3(0), Vec3(1e6f)};

  float Area() const { return extent.Size().x * extent.Size().y; }
};

SideFrame FrameOf(const Faces& side) {
  const Vec3 normal = side[0]->plane.normal;
  const std::vector<Vec3>& corners = side[0]->corners;
  // Directions square to the world's axes are tried before the side's own edges, which come from
  // its first face only.
  std::vector<Vec3> edges{glm::cross(normal, kUp), glm::cross(normal, kForward)};
  for (size_t i = 1; i < corners.size(); ++i) edges.push_back(corners[i] - corners[i - 1]);

  SideFrame best;
  for (const Vec3& edge : edges) {
    // A cross product vanishes when the normal lies along that axis, and normalizing it would
    // divide by zero.
    if (glm::length(edge) < 0.01f) continue;
    const Vec3 u = glm::normalize(edge);
    SideFrame frame{glm::mat3(u, glm::cross(normal, u), normal)};
    // A vector times the matrix gives its coordinates in the frame; the matrix times a vector, as
    // in SampleSide, leads back.
    frame.extent = {corners[0] * frame.axes, corners[0] * frame.axes};
    for (const Polyhedron::Face* face : side) {
      for (const Vec3& corner : face->corners) frame.extent.Enclose(corner * frame.axes);
    }
    // A later edge must win by more than 2%: against an area of 10, one of 9.9 changes nothing.
    if (frame.Area() < best.Area() * 0.98f) best = frame;
  }
  return best;
}

// A grid that takes in the middle of the side and runs out to a fixed distance from its edges.
void SampleSide(const Faces& side, std::vector<Sample>& samples) {
  const SideFrame frame = FrameOf(side);
  const Vec2 room = glm::max(Vec2(frame.extent.Extents()) - kEdgeDistance, 0.0f);
  // The 0.2 lets steps stretch a little instead of adding another: a room of 0.17 gives 0.93, so
  // one step of 0.17. A side with no room gets zero steps and a single sample in its middle.
  const glm::ivec2 steps = glm::ceil(room / kGridStep - 0.2f);
  const Vec2 step = room / Vec2(glm::max(steps, 1));
  const float area = frame.Area() / static_cast<float>((2 * steps.x + 1) * (2 * steps.y + 1));
  for (int i = -steps.x; i <= steps.x; ++i) {
    for (int j = -steps.y; j <= steps.y; ++j) {
      const Vec3 local = frame.extent.Center() + Vec3(step * Vec2(i, j), 0);
      samples.push_back({frame.axes * local, frame.axes[2], area});
    }
  }
}

class SpotFinder {
 public:
  SpotFinder(const Model& model, const Structure& structure, std::vector<std::string>& problems)
      : _model(model), _structure(structure), _problems(problems) {}

  std::vector<Spot> Find(size_t body, const PartWishes& wishes) const {
    std::vector<Spot> spots;
    // Aimed spots skip the tests on sides and reach below, and having one is enough to leave the
    // last resort unused.
    for (const Ray& ray : wishes.aimed) AddAimed(body, ray, spots);
    std::vector<Spot> lastResort;
    for (const Sample& sample : Samples(body)) {
      const auto faces = [&](Vec3 side) { return glm::dot(side, sample.normal) > 0.6f; };
      if (!wishes.sides.empty() && std::ranges::none_of(wishes.sides, faces)) continue;
      const Seat seat = _structure.Examine(body, sample.position, sample.normal, kMargin);
      if (seat.fault != Seat::Fault::None) continue;
      Spot spot = MakeSpot(body, sample, seat);
      // Tests the spot as if all that can come off were gone; if it is still blocked then, no
      // order of parts would free it.
      if (!IsReachable(spot.covers, spot.sights, Lasting(body, spot))) continue;
      (ShowsThread(body, spot, seat) ? lastResort : spots).push_back(std::move(spot));
    }
    return spots.empty() ? lastResort : spots;
  }

 private:
  std::vector<Sample> Samples(size_t body) const {
    std::vector<Sample> samples;
    if (_model.parts[body].kind == Kind::Cube) {
      const Polyhedron& cube = _structure.Pieces(body)[0];
      const Vec3 center = cube.GetBounds().Center();
      // A cube gets one sample for each face, its centre moved onto the plane, all with equal
      // area.
      for (const auto& [plane, corners] : cube.Faces()) {
        samples.push_back({center - plane.normal * plane.Distance(center), plane.normal, 1});
      }
      return samples;
    }
    for (const Solid& shape : _model.parts[body].shapes) {
      for (const Faces& side : FlatSides(shape)) SampleSide(side, samples);
    }
    return samples;
  }

  Spot MakeSpot(size_t body, const Sample& sample, const Seat& seat) const {
    LevelFile::Screw screw{.body = body, .position = sample.position, .normal = seat.normal};
    // On a plank the distance grows by its thickness, so that the screw reaches through to what
    // lies beneath.
    if (_model.parts[body].kind == Kind::Plank) screw.joinDistance += seat.thickness;
    Spot spot{.position = sample.position,
              .normal = seat.normal,
              .area = sample.area,
              .covers = seat.covers,
              .joins = _structure.Joins(screw),
              .sights = _structure.Sights(sample.position, seat.normal, kMargin)};
    spot.open = IsReachable(spot.covers, spot.sights, _structure.All());
    // Six points on the rim of the head must join the same bodies as the middle; close to the edge
    // of the body below, one of them differs.
    spot.atCrossing =
        spot.joins.count() > 1 &&
        std::ranges::all_of(RingAbout(seat.normal, kScrewHeadRadius, 6), [&](Vec3 offset) {
          screw.position = sample.position + offset;
          return _structure.Joins(screw) == spot.joins;
        });
    return spot;
  }

  // The body, and what can never fall off it.
  BodySet Lasting(size_t body, const Spot& spot) const {
    BodySet inTheWay = spot.covers;
    for (const BodySet& sight : spot.sights) inTheWay |= sight;
    return _structure.TrappedOn(body, inTheWay).set(body);
  }

  // A screw on the unseen side of a thin wall, whose thread would stick out where it is seen.
  bool ShowsThread(size_t body, const Spot& spot, const Seat& seat) const {
    if (spot.open || seat.thickness > kThreadLength || _model.parts[body].kind == Kind::Plank) {
      return false;
    }
    // The point where the thread would come out. It shows if that point can be reached from behind
    // with all bodies in place.
    const Vec3 back = spot.position - spot.normal * seat.thickness;
    return IsReachable({}, _structure.Sights(back, -spot.normal), _structure.All());
  }

  void AddAimed(size_t body, const Ray& ray, std::vector<Spot>& spots) const {
    const std::string& name = _model.parts[body].name;
    const auto hit = _structure.Hit(body, ray, 1000);
    if (!hit) {
      const Bounds& bounds = _structure.GetBounds(body);
      _problems.push_back(fmt::format("{}: an aimed screw misses it; it spans {} to {}", name,
                                      Terse(_model.ToFile(bounds.min)),
                                      Terse(_model.ToFile(bounds.max))));
      return;
    }
    const Sample sample{ray.At(hit->enter), hit->normal};
    // An aimed screw gets by with a third of the usual margin, 0.01 instead of 0.03.
    const Seat seat = _structure.Examine(body, sample.position, sample.normal, kMargin / 3);
    if (seat.fault != Seat::Fault::None) {
      _problems.push_back(fmt::format("{}: the screw aimed at {} {}", name,
                                      Terse(_model.ToFile(sample.position)),
                                      Describe(seat, _model.parts[seat.culprit].name)));
      return;
    }
    spots.push_back(MakeSpot(body, sample, seat));
    spots.back().aimed = true;
  }

  const Model& _model;
  const Structure& _structure;
  std::vector<std::string>& _problems;
};

// A screw that also holds a body which is gone by now would have kept that body from going.
bool IsUsable(const Spot& spot, const BodySet& standing) {
  return IsReachable(spot.covers, spot.sights, standing) && (spot.joins & ~standing).none();
}

// The part written last that has a fair share of its spots in reach, or else the one with most.
size_t NextToComeOff(const std::vector<std::vector<Spot>>& spots, const BodySet& standing) {
  constexpr float kFairShare = 0.12f;
  size_t best = 0;
  float bestShare = -1;
  for (size_t body = spots.size(); body-- > 0;) {
    if (!standing[body]) continue;
    // A part without spots has nothing to sieve, so it can go at once.
    if (spots[body].empty()) return body;
    float share = 0;
    for (const Spot& spot : spots[body]) {
      if (IsUsable(spot, standing)) {
        // Of 20 spots each adds 0.05, so three usable ones make a fair share and two do not.
        share += 1 / static_cast<float>(spots[body].size());
      } else if (spot.aimed) {
        // An aimed spot is never dropped, so while one is blocked the part is put off for as long
        // as another has a better share.
        share = 0;
        break;
      }
    }
    if (share >= kFairShare) return body;
    // Starting from -1, even a share of 0 is taken, so some standing part is always chosen; on a
    // tie the one written later stays.
    if (share > bestShare) std::tie(best, bestShare) = std::pair(body, share);
  }
  return best;
}

}  // namespace

std::vector<std::vector<Spot>> FindSpots(const Model& model, const Structure& structure,
                                         const Wishes& wishes, std::vector<std::string>& problems) {
  const SpotFinder finder(model, structure, problems);
  std::vector<std::vector<Spot>> spots;
  for (size_t body = 0; body < structure.Count(); ++body) {
    spots.push_back(finder.Find(body, wishes.parts[body]));
  }
  // Each round takes off one body, so this ends after as many rounds as there are bodies.
  for (BodySet standing = structure.All(); standing.any();) {
    const size_t body = NextToComeOff(spots, standing);
    // The sieve runs while the part itself still stands, since its own screws join it; resetting
    // it first would make those spots unusable.
    std::erase_if(spots[body], [&](const Spot& s) { return !s.aimed && !IsUsable(s, standing); });
    standing.reset(body);
  }
  return spots;
}

}  // namespace boltara
