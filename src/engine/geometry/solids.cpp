/*
 * Builds ready-made bodies in two ways: Prism pushes an outline through a depth, and Turning
 * sweeps a section about the y axis. The other shapes reduce to these, with round ones drawing a
 * profile for Lathe, which closes it to the axis or gives it a wall. In both ways the mesh is
 * drawn from the bevelled outline while the colliding pieces come from the plain one. Outlines
 * pass through Checked before use, because shading and insetting need separate points in
 * anticlockwise order. Unusable shapes throw std::invalid_argument.
 */
#include "engine/geometry/solids.h"

#include <stdexcept>

namespace boltara::solids {
namespace {

constexpr float kOnAxis = 1e-4f;
// A requested side count up to this gives flat facets with hard edges; above it the sides are
// shaded as one curve.
constexpr int kMostFlatSides = 8;

Outline Checked(Outline points) {
  // Comes before the test, so that harmless repeats or a clockwise order are put right rather than
  // refused.
  points = outline::Tidied(std::move(points));
  if (!outline::IsSimple(points)) {
    throw std::invalid_argument("the outline crosses itself or has no area");
  }
  return points;
}

// A multiple of 4, so that a side faces each axis.
int SidesFor(float radius) { return 4 * std::clamp(static_cast<int>(2.7f + radius * 3.5f), 3, 8); }

// Joins two rows of vertices that start at a and b.
void AddBand(Solid& solid, std::uint32_t a, std::uint32_t b, size_t count) {
  for (std::uint32_t i = 0; i < count; ++i) {
    // Wraps round, so the rows are closed rings. They must match vertex for vertex; where two
    // vertices share a place, AddTriangle drops the empty triangle.
    const auto next = static_cast<std::uint32_t>((i + 1) % count);
    solid.AddTriangle(a + i, a + next, b + next);
    solid.AddTriangle(a + i, b + next, b + i);
  }
}

template <class Place>
void AddFlat(Solid& solid, const Outline& points, Vec3 normal, Place place) {
  const auto first = static_cast<std::uint32_t>(solid.mesh.positions.size());
  for (size_t i = 0; i < points.size(); ++i) solid.AddVertex(place(i), normal);
  // The triangles are worked out on the plain outline, while place() says where the vertices
  // really go, so both must use the same indices.
  for (const auto& [a, b, c] : outline::Triangles(points)) {
    solid.AddTriangle(first + a, first + b, first + c);
  }
}

Polyhedron PrismPiece(const Outline& cell, float halfDepth) {
  std::vector<std::vector<Vec3>> faces(2);
  for (size_t i = 0; i < cell.size(); ++i) {
    const Vec2 a = cell[i], b = cell[(i + 1) % cell.size()];
    faces[0].emplace_back(a, -halfDepth);
    faces[1].emplace_back(a, halfDepth);
    // One side per edge. The corner order of these faces doesn't matter, since Polyhedron turns
    // the planes outwards itself.
    faces.push_back({{a, -halfDepth}, {b, -halfDepth}, {b, halfDepth}, {a, halfDepth}});
  }
  return Polyhedron(std::move(faces));
}

// Sweeps one section. Its spokes are the angles at which the sides meet.
class Turning {
 public:
  Turning(Outline section, const Sweep& sweep) : _section(Checked(std::move(section))) {
    const float radius = std::ranges::max(_section, {}, &Vec2::x).x;
    const int sides = sweep.sides > 0 ? sweep.sides : SidesFor(radius);
    const float span = std::min(sweep.to - sweep.from, 360.0f);
    if (span <= 0) throw std::invalid_argument("the arc must run from a smaller to a larger angle");
    // The area over half the way round is a little under the section's thickness.
    _bevel =
        std::min(sweep.bevel, 0.4f * outline::Area(_section) / (outline::Perimeter(_section) / 2));
    // An exact comparison is enough, because a longer sweep was clamped to this very value.
    _full = span == 360;
    _flat = sweep.sides > 0 && sides <= kMostFlatSides;
    // Rounds up, so that steps are no wider than asked for: 12 sides over 100 degrees make 3.33,
    // so 4 sectors of 25 degrees.
    _sectors = std::max(1, static_cast<int>(std::ceil(static_cast<float>(sides) * span / 360)));
    _step = glm::radians(span) / static_cast<float>(_sectors);
    // A full turn starts half a step early, so that the middle of a side faces the starting angle.
    // An arc must begin exactly there.
    _start = glm::radians(sweep.from) - (_full ? _step / 2 : 0);
    for (int i = 0; i <= _sectors; ++i) {
      // The last spoke of a full turn is the first one again, so the ring closes without a gap
      // from rounding.
      const int spoke = _full ? i % _sectors : i;
      // Lengthens the spokes so that the middles of the sides, not the corners, lie at the
      // section's radius. With four sides the step is 90 degrees and the corners move out by 1.41.
      // Outward reads _start and _step, so both are set before this.
      _spokes.push_back(Outward(static_cast<float>(spoke)) / std::cos(_step / 2));
    }
  }

  // `cores` are convex cells that lie against the axis for their whole height: swept, each stays
  // convex for a full turn, or up to half of one. Without them every sector has pieces of its own.
  Solid Build(const std::vector<Outline>& cores) const {
    Solid solid;
    AddSurface(solid);
    int run = 1;
    if (!cores.empty()) {
      // How many sectors one piece may span. The extra hundredth of a degree absorbs rounding:
      // steps of 15 degrees give 12.0007, where a hair less than 12 would be cut to 11.
      run = _full ? _sectors : std::max(1, static_cast<int>(glm::radians(180.01f) / _step));
    }
    for (const Outline& cell : cores.empty() ? outline::ConvexCells(_section) : cores) {
      // The last run may be shorter, since its end is held to the number of sectors.
      for (int first = 0; first < _sectors; first += run) {
        solid.pieces.push_back(Piece(cell, first, std::min(first + run, _sectors)));
      }
    }
    solid.mesh.RecalculateBounds();
    return solid;
  }

 private:
  using Drawing = std::vector<outline::Vertex>;

  Vec3 Outward(float spoke) const {
    const float angle = _start + _step * spoke;
    // Angle 0 looks along -z, and growing angles turn towards +x.
    return {std::sin(angle), 0, -std::cos(angle)};
  }
  // Uses the lengthened spokes, whereas normals take their direction from Outward, which has
  // length 1.
  Vec3 Place(Vec2 point, int spoke) const { return _spokes[spoke] * point.x + kUp * point.y; }

  // The section as drawn: where it meets the axis there is no edge to bevel.
  Drawing Drawn() const {
    constexpr float kRoundPole = 0.85f;
    Drawing vertices = outline::Shaded(_section, _bevel);
    for (outline::Vertex& vertex : vertices) {
      if (_section[vertex.corner].x > kOnAxis) continue;
      // Undoes the setback from Shaded, so that the surface closes on the axis. A nearly vertical
      // normal there becomes exactly vertical, so the sectors meeting at a pole shade alike.
      vertex.position = {0, _section[vertex.corner].y};
      if (std::abs(vertex.normal.y) > kRoundPole) vertex.normal = {0, glm::sign(vertex.normal.y)};
    }
    return vertices;
  }

  // A ring of the section's vertices at a spoke, shaded as if it stood at `facing`. At the end of
  // an arc it stops short, to leave room for the bevel.
  std::uint32_t AddRow(Solid& solid, const Drawing& drawn, int spoke, float facing) const {
    const auto first = static_cast<std::uint32_t>(solid.mesh.positions.size());
    const Vec3 outward = Outward(facing);
    for (const outline::Vertex& vertex : drawn) {
      Vec3 position = Place(vertex.position, spoke);
      if (!_full && (spoke == 0 || spoke == _sectors)) {
        // Moves along the surface towards the neighbouring spoke, by at most 0.4 of the gap, so
        // the bevels at both ends of a single sector can't meet.
        const Vec3 side = Place(vertex.position, spoke == 0 ? 1 : spoke - 1) - position;
        position += Normalized(side) * std::min(_bevel, 0.4f * glm::length(side));
      }
      solid.AddVertex(position, outward * vertex.normal.x + kUp * vertex.normal.y);
    }
    return first;
  }

  // The flat end of an arc, and its bevel to the row there.
  void AddEnd(Solid& solid, const Drawing& drawn, int spoke, std::uint32_t row) const {
    Outline inset = outline::Inset(_section, _bevel);
    for (size_t i = 0; i < inset.size(); ++i) {
      // Inset moved the points on the axis away from it too. They go back so that the end face
      // reaches the axis, and the rest are kept from crossing it.
      inset[i].x = _section[i].x < kOnAxis ? 0 : std::max(inset[i].x, 0.0f);
    }
    // Points the way the sweep runs, so the first end faces against it and the last end along it.
    const Vec3 along = glm::cross(Outward(static_cast<float>(spoke)), kUp);
    const Vec3 normal = spoke == 0 ? -along : along;
    const auto edge = static_cast<std::uint32_t>(solid.mesh.positions.size());
    // One vertex per drawn vertex, not per section point, so that this ring pairs up with the row.
    // The normals change from the end's to the side's across the band, which makes the bevel look
    // round.
    for (const outline::Vertex& v : drawn) solid.AddVertex(Place(inset[v.corner], spoke), normal);
    AddBand(solid, edge, row, drawn.size());
    AddFlat(solid, _section, normal, [&](size_t i) { return Place(inset[i], spoke); });
  }

  void AddSurface(Solid& solid) const {
    const Drawing drawn = Drawn();
    std::uint32_t last = 0;
    for (int i = 0; i < _sectors; ++i) {
      // Flat sides get two rows of their own per sector, both facing its middle, so neighbours
      // share no normals and the edge stays hard. Smooth ones take over the last row of the sector
      // before.
      const auto spoke = static_cast<float>(i);
      const std::uint32_t before =
          _flat || i == 0 ? AddRow(solid, drawn, i, spoke + (_flat ? 0.5f : 0)) : last;
      last = AddRow(solid, drawn, i + 1, spoke + (_flat ? 0.5f : 1));
      AddBand(solid, before, last, drawn.size());
      if (!_full && i == 0) AddEnd(solid, drawn, 0, before);
    }
    if (!_full) AddEnd(solid, drawn, _sectors, last);
  }

  Polyhedron Piece(const Outline& cell, int first, int last) const {
    std::vector<std::vector<Vec3>> faces;
    for (size_t i = 0; i < cell.size(); ++i) {
      const Vec2 a = cell[i], b = cell[(i + 1) % cell.size()];
      // An edge on the axis sweeps out no face.
      if (a.x < kOnAxis && b.x < kOnAxis) continue;
      for (int s = first; s < last; ++s) {
        faces.push_back({Place(a, s), Place(b, s), Place(b, s + 1), Place(a, s + 1)});
      }
    }
    // A piece that goes all the way round has no ends. Any other needs both, or the body would be
    // open.
    if (!_full || last - first < _sectors) {
      for (const int spoke : {first, last}) {
        std::vector<Vec3>& end = faces.emplace_back();
        for (const Vec2& point : cell) end.push_back(Place(point, spoke));
      }
    }
    return Polyhedron(std::move(faces));
  }

  Outline _section;
  std::vector<Vec3> _spokes;
  float _start = 0, _step = 0, _bevel = 0;
  int _sectors = 0;
  bool _full = false, _flat = false;
};

Outline ClosedToAxis(Outline profile) {
  // The profile runs upwards, so going back down the axis closes it anticlockwise. Tidied removes
  // the added points where the profile already ended on the axis.
  profile.emplace_back(0, profile.back().y);
  profile.emplace_back(0, profile.front().y);
  return outline::Tidied(std::move(profile));
}

// The profile sliced at each waist; nothing if it ever runs downwards.
std::vector<Outline> Cores(const Outline& profile) {
  // Slices between heights make sense only if the profile doesn't turn back. An empty answer makes
  // Build use separate pieces for each sector.
  if (!std::ranges::is_sorted(profile, {}, &Vec2::y)) return {};
  std::vector<Outline> cores;
  Outline run;
  for (size_t i = 0; i < profile.size(); ++i) {
    // After a waist comes a level step: the slice above must start from the step's far end, so its
    // first point is dropped.
    if (run.size() == 1 && run[0].y == profile[i].y) run.clear();
    run.push_back(profile[i]);
    const bool last = i + 1 == profile.size();
    // A left or straight turn keeps the slice convex, and a right turn is a waist. For (1, 0),
    // (0.5, 1), (1, 2) the turn is -1, so one slice ends at height 1 and the next starts there.
    if (!last && (i == 0 || outline::Turn(profile[i - 1], profile[i], profile[i + 1]) > -1e-6f)) {
      continue;
    }
    // A slice without height has no area and is left out.
    if (Outline core = ClosedToAxis(run); outline::IsSimple(core)) cores.push_back(std::move(core));
    run = {profile[i]};
  }
  return cores;
}

// The profile and, on the way back, its inner side. Open ends are cut level.
Outline Shell(Outline profile, float wall) {
  // Inset takes the profile for a closed loop, so its first and last points come out bent towards
  // each other and are replaced below.
  Outline inner = outline::Inset(profile, wall);
  const auto endPoint = [&](Vec2 end, Vec2 direction) {
    const Vec2 normal = glm::normalize(Vec2(direction.y, -direction.x));
    // On the axis the inner side must meet the axis too, so the point slides along it. Elsewhere a
    // steep wall is cut level: with normal.x at 0.8, a wall of 0.1 takes 0.125 sideways. A nearly
    // flat one would need too long a slide and goes straight in.
    if (end.x < kOnAxis && normal.y != 0) return Vec2(0, end.y - wall / normal.y);
    return std::abs(normal.x) > 0.5f ? Vec2(end.x - wall / normal.x, end.y) : end - normal * wall;
  };
  inner.front() = endPoint(profile.front(), profile[1] - profile.front());
  inner.back() = endPoint(profile.back(), profile.back() - profile[profile.size() - 2]);
  for (auto point = inner.rbegin(); point != inner.rend(); ++point) {
    profile.emplace_back(std::max(point->x, 0.0f), point->y);
  }
  return profile;
}

// A quarter of an ellipse, from the equator to a pole.
Outline Quarter(Vec2 radii, float y, float pole) {
  Outline arc = outline::Arc({0, y}, radii, 0, pole, SidesFor(std::max(radii.x, radii.y)) / 4);
  // The cosine of 90 degrees isn't quite zero in floats, and the pole must lie on the axis.
  arc.back().x = 0;
  return arc;
}

}  // namespace

Solid Box(Vec3 size, float bevel) {
  // Measured against the smallest side, since Inset knows no limit of its own: a side of 1 keeps
  // at least 0.4 between its bevels.
  return Prism(outline::Rectangle(size), size.z,
               std::min(bevel, 0.3f * std::min({size.x, size.y, size.z})));
}

Solid Prism(Outline points, float depth, float bevel) {
  points = Checked(std::move(points));
  bevel = std::min(bevel, 0.3f * depth);
  const float half = depth / 2;
  const std::vector<outline::Vertex> drawn = outline::Shaded(points, bevel);
  const Outline inset = outline::Inset(points, bevel);

  Solid solid;
  std::array<std::uint32_t, 2> edges{};
  for (const int end : {0, 1}) {
    const float sign = end == 0 ? -1 : 1;
    const auto face = static_cast<std::uint32_t>(solid.mesh.positions.size());
    // Two rings for each end: one on the end face, one where the side begins. A depth of 1 with a
    // bevel of 0.1 puts them at 0.5 and 0.4 from the middle. The band between them is the bevel,
    // and the flat face gets its own vertices.
    for (const auto& v : drawn) solid.AddVertex({inset[v.corner], sign * half}, kForward * sign);
    edges[end] = static_cast<std::uint32_t>(solid.mesh.positions.size());
    for (const auto& v : drawn) solid.AddVertex({v.position, sign * (half - bevel)}, {v.normal, 0});
    AddBand(solid, face, edges[end], drawn.size());
    AddFlat(solid, points, kForward * sign, [&](size_t i) { return Vec3(inset[i], sign * half); });
  }
  AddBand(solid, edges[0], edges[1], drawn.size());
  solid.mesh.RecalculateBounds();
  // Pieces use the plain outline and the full depth.
  for (const Outline& cell : outline::ConvexCells(points)) {
    solid.pieces.push_back(PrismPiece(cell, half));
  }
  return solid;
}

Solid Lathe(Outline profile, const Sweep& sweep) {
  for (Vec2& point : profile) point.x = std::max(point.x, 0.0f);
  profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
  if (profile.size() < 2) throw std::invalid_argument("a profile needs two points");
  // ClosedToAxis, Cores and Shell count on a profile that runs upwards, with the body on its left.
  if (profile.front().y > profile.back().y) std::ranges::reverse(profile);
  // A hollow body has no cores along the axis, so Revolve splits its wall sector by sector.
  if (sweep.wall > 0) return Revolve(Shell(std::move(profile), sweep.wall), sweep);
  return Turning(ClosedToAxis(profile), sweep).Build(Cores(profile));
}

Solid Revolve(Outline section, const Sweep& sweep) {
  return Turning(std::move(section), sweep).Build({});
}

Solid Cylinder(float radius, float height, const Sweep& sweep) {
  return Cone(radius, radius, height, sweep);
}

Solid Cone(float bottomRadius, float topRadius, float height, const Sweep& sweep) {
  return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, sweep);
}

// With no straight part the two quarters meet at the equator, and Lathe drops the repeated point.
Solid Sphere(float radius, const Sweep& sweep) { return Capsule(radius, 2 * radius, sweep); }

Solid Dome(float radius, float height, const Sweep& sweep) {
  return Lathe(Quarter({radius, height}, 0, 90), sweep);
}

Solid Capsule(float radius, float height, const Sweep& sweep) {
  // A height below two radii flattens the caps: radius 1 and height 1 give caps 0.5 high and no
  // straight part.
  const Vec2 radii(radius, std::min(radius, height / 2));
  const float waist = height / 2 - radii.y;
  Outline profile = Quarter(radii, -waist, -90);
  // Quarter runs from the equator to the pole, so the lower one is turned round to start at the
  // bottom.
  std::ranges::reverse(profile);
  for (const Vec2& point : Quarter(radii, waist, 90)) profile.push_back(point);
  return Lathe(std::move(profile), sweep);
}

Solid Torus(float radius, float tubeRadius, const Sweep& sweep) {
  if (tubeRadius >= radius) throw std::invalid_argument("the tube is thicker than the ring");
  const int segments = tubeRadius < 0.2f ? 8 : SidesFor(tubeRadius);
  // Circle puts its corners on the given radius, so they are moved out until the flat sides lie at
  // tubeRadius. With eight segments that is a factor of 1.08.
  const float toCorner = tubeRadius / std::cos(glm::radians(180.0f / static_cast<float>(segments)));
  return Revolve(outline::Circle({radius, 0}, toCorner, segments), sweep);
}

Solid Rod(Vec3 from, Vec3 to, float radius, const Sweep& sweep) {
  // Equal ends make a height of zero, which Lathe refuses with an exception.
  Solid rod = Cylinder(radius, glm::distance(from, to), sweep);
  rod.Transform(Compose((from + to) * 0.5f, FromToRotation(kUp, to - from)));
  return rod;
}

}  // namespace boltara::solids
