/*
 * Tells where a screw can sit, what it holds and what hides it, by sending rays at the bodies'
 * pieces. The constructor copies the bodies into model space, where they stay put, and Hit asks
 * one body about one ray. Examine judges the surface first and then the bodies near the head,
 * writing into one Seat until a fault ends the search. A body's index in the constructor's list is
 * its bit in every BodySet, so IsReachable can set covers and sights against the bodies still
 * standing.
 */
#include "level_tool/structure.h"

#include <fmt/core.h>

namespace boltara {
namespace {

// The board's own probes.
constexpr float kProbeRadius = 0.066f;
constexpr float kProbeReach = 0.275f;
constexpr float kViewpointDistance = 100;

// A body nearer over a head than this looks as if it blocked.
constexpr float kLooksBlocked = 0.38f;
// How far a curved surface may fall away, or another shape rise, at the rim of a head.
constexpr float kMostDrop = 0.075f;
constexpr float kMostRise = 0.025f;
constexpr float kLeastThickness = 0.12f;
constexpr int kRimProbes = 12;
constexpr float kFar = 20;

// The middles of a cube's faces and edges, and its corners.
std::vector<Vec3> CompassPoints() {
  std::vector<Vec3> points;
  for (int i = 0; i < 27; ++i) {
    // Number 13 of the 27 is (0, 0, 0), the cube's own middle, which gives no direction.
    if (i != 13) points.emplace_back(i / 9 - 1, i / 3 % 3 - 1, i % 3 - 1);
  }
  return points;
}

// Narrows the stretch from 0 to length, axis by axis, to what lies between the box's planes. A box
// behind the origin fails; an origin inside passes even with length 0.
bool Passes(const Bounds& box, const Ray& ray, float length) {
  float enter = 0, leave = length;
  for (int axis = 0; axis < 3; ++axis) {
    // Avoids a division by zero for a ray along the planes. The quotients become huge instead: of
    // opposite signs between the planes, which rules nothing out, and of one sign outside, which
    // ends in a miss.
    const float speed = std::abs(ray.direction[axis]) < 1e-9f ? 1e-9f : ray.direction[axis];
    const float a = (box.min[axis] - ray.origin[axis]) / speed;
    const float b = (box.max[axis] - ray.origin[axis]) / speed;
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
    if (enter > leave) return false;
  }
  return true;
}

// Some of the corners, each drawn in a little so that bodies which only touch slide freely.
std::vector<Vec3> Feelers(const std::vector<Polyhedron>& pieces) {
  constexpr float kDrawnIn = 0.05f;
  constexpr size_t kEnough = 150;
  std::vector<Vec3> all, some;
  for (const Polyhedron& piece : pieces) {
    for (const Vec3& point : piece.Points()) {
      all.push_back(point + Normalized(piece.GetBounds().Center() - point) * kDrawnIn);
    }
  }
  // The stride keeps the count within 150: 400 corners give 400 / 150 + 1 = 3, so 134 feelers.
  for (size_t i = 0; i < all.size(); i += all.size() / kEnough + 1) some.push_back(all[i]);
  return some;
}

}  // namespace

Structure::Structure(const std::vector<LevelFile::Body>& bodies, Quat view) {
  if (bodies.size() > kMostBodies) {
    throw std::invalid_argument(fmt::format("more than {} bodies", kMostBodies));
  }
  for (const LevelFile::Body& body : bodies) {
    const float scale = body.kind == LevelFile::BodyKind::Cube ? kCubeShrink : 1;
    Entry entry{body.solid.pieces, {body.position, body.position}, body.IsModelPart()};
    for (Polyhedron& piece : entry.pieces) {
      piece.Transform(Compose(body.position, Quat(), Vec3(scale)));
      entry.bounds.Enclose(piece.GetBounds());
    }
    _bodies.push_back(std::move(entry));
  }
  for (const Vec3& point : CompassPoints()) {
    _viewpoints.push_back(glm::inverse(view) * (point * kViewpointDistance));
  }
}

// All 256 bits are set and the surplus is shifted out: 3 bodies shift by 253, which leaves bits 0
// to 2.
BodySet Structure::All() const { return BodySet().set() >> (kMostBodies - Count()); }

std::optional<Polyhedron::Crossing> Structure::Hit(size_t body, const Ray& ray,
                                                   float length) const {
  std::optional<Polyhedron::Crossing> first;
  if (!Passes(_bodies[body].bounds, ray, length)) return first;
  for (const Polyhedron& piece : _bodies[body].pieces) {
    if (!Passes(piece.GetBounds(), ray, length)) continue;
    const auto crossing = piece.Cross(ray);
    if (!crossing || crossing->leave < 0 || crossing->enter > length) continue;
    if (!first || crossing->enter < first->enter) first = crossing;
  }
  return first;
}

Seat Structure::Examine(size_t body, Vec3 position, Vec3 normal, float margin) const {
  Seat seat{.normal = normal};
  ExamineSurface(body, position, margin, seat);
  const Bounds near = Bounds::Around(position + normal * (kLooksBlocked / 2), Vec3(0.7f));
  // The body itself is not skipped, as its own shapes may overhang the head. This must follow
  // ExamineSurface, whose corrected normal the cover probes use.
  for (size_t other = 0; other < Count() && seat.fault == Seat::Fault::None; ++other) {
    if (BoundsTouch(near, _bodies[other].bounds)) ExamineCover(body, other, position, margin, seat);
  }
  return seat;
}

void Structure::ExamineSurface(size_t body, Vec3 position, float margin, Seat& seat) const {
  constexpr float kAbove = 0.1f, kOnSurface = 0.015f;
  const Vec3 normal = seat.normal, above = position + normal * kAbove;
  const auto middle = Hit(body, {above, -normal}, 2 * kAbove);
  if (!middle || std::abs(middle->enter - kAbove) > kOnSurface) {
    seat.fault = Seat::Fault::OffSurface;
    return;
  }
  const float radius = kScrewHeadRadius + margin;
  Vec3 slope(0);
  for (const Vec3& offset : RingAbout(normal, radius, kRimProbes)) {
    // The ray ends 0.075 under the surface, so a deeper fall shows as a miss. The loop goes on
    // after a fault so that `away` sums the steps back from each bad rim point.
    const auto hit = Hit(body, {above + offset, -normal}, kAbove + kMostDrop);
    const float rise = hit ? kAbove - hit->enter : 0;
    if (!hit || rise > (margin > 0 ? kMostRise / 2 : kMostRise)) {
      seat.fault = Seat::Fault::NotFlat;
      seat.away -= offset;
    }
    slope += offset * rise;
  }
  if (seat.fault != Seat::Fault::None) return;
  // On a surface with slope g the rise is dot(offset, g), and offset * rise sums over the ring to
  // g * count * radius * radius / 2. The factor undoes that, and normal - g is square to the
  // tilted surface.
  seat.normal = glm::normalize(normal - slope * (2 / (kRimProbes * radius * radius)));

  // A shape may lie on another of the same body.
  seat.thickness = middle->leave - kAbove;
  // Looks from 0.005 beyond the far side for a shape that begins within 0.01; one such shape at
  // most is added.
  const auto next = Hit(body, {position - normal * (seat.thickness + 0.005f), -normal}, 0.01f);
  if (next) seat.thickness += next->leave;
  if (seat.thickness < kLeastThickness) seat.fault = Seat::Fault::TooThin;
}

void Structure::ExamineCover(size_t body, size_t other, Vec3 position, float margin,
                             Seat& seat) const {
  constexpr float kClearOfSurface = 0.03f;
  const float slack = margin / 4;
  int middleHits = 0, rimHits = 0;
  bool any = false, buried = false, pokes = false;
  Vec3 away(0);
  // Distances count from the surface: the ray starts 0.03 out, and that is added back. A miss
  // answers kFar, which fails both the middle and the rim test.
  const auto probe = [&](Vec3 offset) {
    const Ray ray{position + offset + seat.normal * kClearOfSurface, seat.normal};
    const auto hit = Hit(other, ray, kLooksBlocked + slack - kClearOfSurface);
    if (!hit) return kFar;
    const float enter = hit->enter + kClearOfSurface, leave = hit->leave + kClearOfSurface;
    any = true;
    away -= offset;
    buried |= enter < kScrewHeadHeight + slack;
    // The probe may leave one piece of a curved wall only to go on in the next.
    const Ray atTopOfHead{ray.At(kScrewHeadHeight + slack - kClearOfSurface), seat.normal};
    // Length 0 makes Hit a test of one point, here level with the top of the head.
    pokes |= leave < kScrewHeadHeight + slack && !Hit(other, atTopOfHead, 0);
    return enter;
  };
  std::vector<Vec3> middle = RingAbout(seat.normal, kProbeRadius + margin, 4);
  middle.emplace_back(0);
  // A cover must be met by all five middle probes within reach, which is 0.265 for a margin of
  // 0.04. If it begins below the top of the head, all 12 rim probes must meet it too.
  for (const Vec3& offset : middle) middleHits += probe(offset) < kProbeReach - slack;
  for (const Vec3& offset : RingAbout(seat.normal, kScrewHeadRadius + margin, kRimProbes)) {
    rimHits += probe(offset) < kFar;
  }
  if (!any) return;

  // A head may look out from under a body above it, but not out of the side of one it is sunk in.
  if (other == body) {
    seat.fault = Seat::Fault::UnderOwnBody;
  } else if (middleHits < std::ssize(middle) || (buried && rimHits < kRimProbes)) {
    seat.fault = Seat::Fault::HalfCovered;
  } else if (pokes) {
    seat.fault = Seat::Fault::PokesThrough;
  } else {
    seat.covers.set(other);
    return;
  }
  // Only faults get here. `away` is the sum of the offsets that met the body, reversed, so it
  // leads out from under it.
  seat.culprit = other;
  seat.away = away;
}

BodySet Structure::Joins(const LevelFile::Screw& screw) const {
  constexpr float kScrewScale = 1.1f;
  BodySet joins;
  joins.set(screw.body);
  bool hasPart = _bodies[screw.body].isModelPart;
  for (size_t other = 0; other < Count(); ++other) {
    // A screw holds one model part at most: of two in its way the one with the lower index is
    // joined, and none if its own body is a part.
    if (other == screw.body || (hasPart && _bodies[other].isModelPart)) continue;
    const Ray down{screw.position - screw.normal * 0.01f, -screw.normal};
    if (!Hit(other, down, screw.joinDistance * kScrewScale)) continue;
    joins.set(other);
    hasPart |= _bodies[other].isModelPart;
  }
  return joins;
}

std::vector<BodySet> Structure::Sights(Vec3 position, Vec3 normal, float margin) const {
  constexpr float kLeastSquare = 0.4f, kSweptRadius = 0.02f;
  const Vec3 head = position + normal * (kScrewHeadHeight / 2);
  std::vector<BodySet> sights;
  for (const Vec3& viewpoint : _viewpoints) {
    const Vec3 direction = glm::normalize(viewpoint - head);
    if (glm::dot(direction, normal) < kLeastSquare + 2 * margin) continue;
    BodySet& inTheWay = sights.emplace_back();
    for (const Vec3& offset : RingAbout(normal, kSweptRadius + 3 * margin, 3)) {
      for (size_t body = 0; body < Count(); ++body) {
        if (!inTheWay[body] && Hit(body, {head + offset, direction}, kFar)) inTheWay.set(body);
      }
    }
    // One empty set counts as a clear view whatever still stands. An empty list, when no viewpoint
    // is square enough, means the opposite: IsReachable then answers false.
    if (inTheWay.none()) return {BodySet()};
  }
  return sights;
}

BodySet Structure::TrappedOn(size_t body, const BodySet& others) const {
  BodySet trapped;
  for (size_t other = 0; other < Count(); ++other) {
    if (!others[other] || other == body) continue;
    // The answer is the same whichever body is asked first, so both orders share an entry. It
    // never goes stale, as the bodies stand still.
    const auto [known, isNew] = _canPart.try_emplace(std::minmax(body, other));
    if (isNew) known->second = CanPart(body, other);
    trapped[other] = !known->second;
  }
  return trapped;
}

bool Structure::CanPart(size_t a, size_t b) const {
  // One piece against one is not tested: convex shapes that do not overlap can always slide apart.
  if (Pieces(a).size() + Pieces(b).size() == 2 || !BoundsTouch(GetBounds(a), GetBounds(b)))
    return true;
  const std::vector<Vec3> ofA = Feelers(Pieces(a)), ofB = Feelers(Pieces(b));
  const auto misses = [&](const std::vector<Vec3>& feelers, size_t body, Vec3 direction) {
    return std::ranges::none_of(
        feelers, [&](Vec3 p) { return Hit(body, {p, direction}, kFar).has_value(); });
  };
  std::vector<Vec3> directions = CompassPoints();
  directions.push_back(GetBounds(a).Center() - GetBounds(b).Center());
  return std::ranges::any_of(directions, [&](Vec3 direction) {
    direction = Normalized(direction);
    // Both looks are needed, since a corner of b can run into a face of a between a's own feelers.
    // Bounds with the same centre add no direction.
    return direction != Vec3(0) && misses(ofA, b, direction) && misses(ofB, a, -direction);
  });
}

std::vector<Vec3> RingAbout(Vec3 normal, float radius, int count) {
  // The cross product shrinks to nothing for a normal along up, so forward takes over near it.
  const Vec3 u = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kForward));
  const Vec3 v = glm::cross(normal, u);
  std::vector<Vec3> offsets;
  for (int i = 0; i < count; ++i) {
    const float angle = glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(count));
    offsets.push_back((u * std::cos(angle) + v * std::sin(angle)) * radius);
  }
  return offsets;
}

float Crowding(const Ray& screw, const Ray& other) {
  constexpr float kHeadToHead = 2 * kScrewHeadRadius + 0.02f,
                  kHeadToThread = kScrewHeadRadius + 0.09f;
  const Vec3 apart = other.origin - screw.origin;
  const float distance = glm::length(apart), depth = std::abs(glm::dot(apart, screw.direction));
  const bool inTwoLayers =
      depth > kScrewHeadHeight && std::abs(glm::dot(screw.direction, other.direction)) > 0.95f;
  if (!inTwoLayers) return kHeadToHead - distance;
  // Leaves the distance square to the screw: 0.5 apart and 0.3 deep gives 0.4. Rounding may take
  // the difference below 0, where the root would not be a number.
  const float sideways = std::sqrt(std::max(0.0f, distance * distance - depth * depth));
  return std::min(kHeadToHead - distance, kHeadToThread - sideways);
}

bool IsReachable(const BodySet& covers, const std::vector<BodySet>& sights,
                 const BodySet& standing) {
  const auto isGone = [&](const BodySet& bodies) { return (bodies & standing).none(); };
  return isGone(covers) && std::ranges::any_of(sights, isGone);
}

}  // namespace boltara
