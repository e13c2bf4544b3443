#include "board/skins/dovez_meshes.h"

#include <array>
#include <numbers>

#include "engine/geometry/outline.h"
#include "engine/geometry/solid.h"

namespace boltara {
namespace {

using Ring = std::vector<std::uint32_t>;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kHeadSides = 20;
constexpr int kShankSides = 6;
constexpr int kStarHeadSides = 40;
constexpr float kCrownRadius = 0.15f;
constexpr float kTopRadius = 0.132f;
constexpr float kLipY = 0, kShoulderY = 0.045f, kCrownY = kDovezHeadHeight - 0.008f;
constexpr float kShoulderRadius = kDovezHeadRadius - 0.008f;
// The mark lies just above the flat top, within it.
constexpr float kMarkHeight = kDovezHeadHeight + 0.0025f;
constexpr float kMarkRadius = 0.118f;
// Seen edge-on a head shows only its side, so the mark goes round it too: copies far enough apart
// that one always faces the eye within 36 degrees, as tall as the side between lip and crown.
constexpr int kSideMarks = 5;
constexpr float kSideMarkHalf = 0.04f;
constexpr float kSideMarkY = (kLipY + kCrownY) / 2;
// Standing off the side by more than its facets sag, so that no part of a copy sinks into it.
constexpr float kSideMarkLift = 0.003f;
// A copy's triangles are cut smaller than this (in the mark's own units) to follow the curve.
constexpr float kLongestSideEdge = 0.6f;

Vec3 Flat(Vec2 point, float y) { return {point.x, y, point.y}; }
Vec2 Heading(float angle) { return {std::cos(angle), std::sin(angle)}; }

// Triangles are put together by hand: hundreds of screws are drawn, and each one counts.
class Builder {
 public:
  std::uint32_t Vertex(Vec3 position, Vec3 normal, float shade, float alpha = 1) {
    const std::uint32_t index = _solid.AddVertex(position, Normalized(normal));
    _solid.mesh.colors.resize(index + 1);
    _solid.mesh.colors[index] = {shade, shade, shade, alpha};
    return index;
  }

  // The normal is given as (outwards, upwards).
  Ring Circle(int sides, float radius, float y, Vec2 normal, float shade, float alpha = 1) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
      const Vec2 heading = Heading(kTurn * i / sides);
      ring.push_back(
          Vertex(Flat(heading * radius, y), Flat(heading * normal.x, normal.y), shade, alpha));
    }
    return ring;
  }

  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { _solid.AddTriangle(a, b, c); }

  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  // Joins two rings that run round the axis from about the same angle, whatever their counts.
  void Band(const Ring& a, const Ring& b) {
    for (size_t i = 0, j = 0; i < a.size() || j < b.size();) {
      if (j == b.size() || (i < a.size() && EdgeAngle(a, i) < EdgeAngle(b, j))) {
        Triangle(a[i], a[(i + 1) % a.size()], b[j % b.size()]);
        ++i;
      } else {
        Triangle(b[j], b[(j + 1) % b.size()], a[i % a.size()]);
        ++j;
      }
    }
  }

  void Fan(const Ring& ring, std::uint32_t center) {
    for (size_t i = 0; i < ring.size(); ++i) Triangle(center, ring[i], ring[(i + 1) % ring.size()]);
  }

  // Triangles that exist keep their outside.
  void TurnNormalsOver(const Ring& vertices) {
    for (const std::uint32_t index : vertices) _solid.mesh.normals[index] *= -1;
  }

  MeshPtr Finish() {
    _solid.mesh.RecalculateBounds();
    return _solid.ShareMesh();
  }

 private:
  // Of the middle of the edge that starts at i; a ring's last edge ends the turn.
  float EdgeAngle(const Ring& ring, size_t i) const {
    if (i + 1 == ring.size()) return kTurn;
    const auto& positions = _solid.mesh.positions;
    const Vec3 middle = positions[ring[i]] + positions[ring[i + 1]];
    return std::fmod(std::atan2(middle.z, middle.x) + kTurn, kTurn);
  }

  Solid _solid;
};

// A star screw's head has five lobes, which read from any side; the others are round.
float Lobe(EDovezShape shape, float angle) {
  constexpr float kLobeDepth = 0.15f;
  return shape == EDovezShape::Star ? 1 + kLobeDepth * std::cos(5 * angle) : 1;
}

Ring HeadRing(Builder& mesh, EDovezShape shape, float radius, float y, Vec2 normal, float shade) {
  const int sides = shape == EDovezShape::Star ? kStarHeadSides : kHeadSides;
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    const float angle = kTurn * i / sides;
    const Vec2 heading = Heading(angle);
    ring.push_back(mesh.Vertex(Flat(heading * radius * Lobe(shape, angle), y),
                               Flat(heading * normal.x, normal.y), shade));
  }
  return ring;
}

// A rounded shoulder up to a flat top, which carries the colour's mark. Below the lip a dark rim
// parts the head from whatever it is screwed into, however alike their colours.
void AddHead(Builder& mesh, EDovezShape shape) {
  constexpr float kLipShade = 0.55f, kRimShade = 0.1f, kRimWidth = 0.024f;
  const Ring rim = HeadRing(mesh, shape, kDovezHeadRadius + kRimWidth, 0.002f, {0, 1}, kRimShade);
  const Ring rimInside = HeadRing(mesh, shape, kDovezHeadRadius, 0.002f, {0, 1}, kRimShade);
  const Ring lip = HeadRing(mesh, shape, kDovezHeadRadius, kLipY, {1, 0}, kLipShade);
  const Ring shoulder = HeadRing(mesh, shape, kShoulderRadius, kShoulderY, {1, 0.5f}, 0.85f);
  const Ring crown = HeadRing(mesh, shape, kCrownRadius, kCrownY, {0.5f, 1}, 1);
  const Ring top = HeadRing(mesh, shape, kTopRadius, kDovezHeadHeight, {0, 1}, 1);
  mesh.Band(rim, rimInside);
  mesh.Band(lip, shoulder);
  mesh.Band(shoulder, crown);
  mesh.Band(crown, top);
  mesh.Fan(top, mesh.Vertex(kUp * kDovezHeadHeight, kUp, 1));
  mesh.Fan(mesh.Circle(kHeadSides / 2, kDovezHeadRadius, 0, {0, -1}, kLipShade),
           mesh.Vertex({0, 0, 0}, -kUp, kLipShade));
}

// One ridge that winds down from the head and runs out into the tip.
void AddThread(Builder& mesh, int turns, float length) {
  constexpr float kCore = 0.05f, kCrest = 0.085f, kCoreShade = 0.55f, kCrestShade = 1;
  const float pitch = length / (turns + 0.5f);
  const auto at = [&](int step, float drop, float radius, float shade) {
    const Vec2 heading = Heading(kTurn * step / kShankSides);
    const float y =
        std::clamp(pitch * (1 - drop - static_cast<float>(step) / kShankSides), -length, 0.0f);
    const float taper = std::min(1.0f, (y + length) / pitch);
    return mesh.Vertex(Flat(heading * radius * taper, y), Flat(heading, 0), shade);
  };
  const int steps = (turns + 1) * kShankSides + kShankSides / 2;
  Ring core, crest;
  for (int i = 0; i <= steps + kShankSides; ++i) core.push_back(at(i, 0, kCore, kCoreShade));
  for (int i = 0; i <= steps; ++i) crest.push_back(at(i, 0.5f, kCrest, kCrestShade));
  for (int i = 0; i < steps; ++i) {
    mesh.Quad(core[i], core[i + 1], crest[i + 1], crest[i]);
    mesh.Quad(crest[i], crest[i + 1], core[i + 1 + kShankSides], core[i + kShankSides]);
  }
}

void AddFlatMark(Builder& mesh, const std::vector<Outline>& mark, float radius, float y) {
  for (const Outline& part : mark) {
    std::vector<std::uint32_t> corners;
    for (const Vec2& point : part) corners.push_back(mesh.Vertex(Flat(point * radius, y), kUp, 1));
    for (const auto& [a, b, c] : outline::Triangles(part)) {
      mesh.Triangle(corners[a], corners[b], corners[c]);
    }
  }
}

// How far the side of a round head lies from its axis, between lip and crown.
float SideRadius(float y) {
  if (y <= kShoulderY) {
    return Lerp(kDovezHeadRadius, kShoulderRadius, (y - kLipY) / (kShoulderY - kLipY));
  }
  return Lerp(kShoulderRadius, kCrownRadius, (y - kShoulderY) / (kCrownY - kShoulderY));
}

// A point of the mark's plane, wrapped round the side with its middle at the angle `around`: its
// x runs the way the angle grows, its y up.
Vec3 OnSide(EDovezShape shape, float around, Vec2 point) {
  const float y = kSideMarkY + point.y * kSideMarkHalf;
  const float angle = around + point.x * kSideMarkHalf / SideRadius(kSideMarkY);
  return Flat(Heading(angle) * (SideRadius(y) * Lobe(shape, angle) + kSideMarkLift), y);
}

using Corners = std::array<Vec2, 3>;

// Halves the longest edge until every edge is short, keeping each piece's turn.
void CutSmall(const Corners& corners, std::vector<Corners>& pieces) {
  int longest = 0;
  for (int i = 1; i < 3; ++i) {
    if (glm::distance(corners[i], corners[(i + 1) % 3]) >
        glm::distance(corners[longest], corners[(longest + 1) % 3])) {
      longest = i;
    }
  }
  const Vec2 a = corners[longest], b = corners[(longest + 1) % 3], c = corners[(longest + 2) % 3];
  if (glm::distance(a, b) <= kLongestSideEdge) {
    pieces.push_back(corners);
    return;
  }
  const Vec2 middle = (a + b) / 2.0f;
  CutSmall({a, middle, c}, pieces);
  CutSmall({middle, b, c}, pieces);
}

void AddSideMark(Builder& mesh, const std::vector<Outline>& mark, EDovezShape shape, float around) {
  std::vector<Corners> pieces;
  for (const Outline& part : mark) {
    for (const auto& [a, b, c] : outline::Triangles(part)) {
      CutSmall({part[a], part[b], part[c]}, pieces);
    }
  }
  const Vec3 outwards = Flat(Heading(around), 0);
  for (const Corners& piece : pieces) {
    std::array<std::uint32_t, 3> corners{};
    std::array<Vec3, 3> at{};
    for (int i = 0; i < 3; ++i) {
      at[i] = OnSide(shape, around, piece[i]);
      corners[i] = mesh.Vertex(at[i], Flat(Vec2(at[i].x, at[i].z), 0), 1);
    }
    // Wound as the flat mark is about its up.
    if (glm::dot(glm::cross(at[1] - at[0], at[2] - at[0]), outwards) > 0) {
      mesh.Triangle(corners[0], corners[1], corners[2]);
    } else {
      mesh.Triangle(corners[0], corners[2], corners[1]);
    }
  }
}

}  // namespace

MeshPtr MakeDovezMesh(EDovezShape shape, DovezLength length) {
  Builder mesh;
  AddHead(mesh, shape);
  if (length == DovezLength::Long) {
    AddThread(mesh, 4, 0.44f);
  } else {
    AddThread(mesh, 2, 0.23f);
  }
  return mesh.Finish();
}

MeshPtr MakeFlatMarkMesh(const std::vector<Outline>& mark, float radius, float y) {
  Builder mesh;
  AddFlatMark(mesh, mark, radius, y);
  return mesh.Finish();
}

MeshPtr MakeDovezMarkMesh(const std::vector<Outline>& mark, EDovezShape shape) {
  Builder mesh;
  AddFlatMark(mesh, mark, kMarkRadius, kMarkHeight);
  // On a star head the copies sit in the hollows between the lobes, where the side is gentle.
  const float first = shape == EDovezShape::Star ? kTurn / 10 : 0;
  for (int i = 0; i < kSideMarks; ++i) {
    AddSideMark(mesh, mark, shape, first + kTurn * static_cast<float>(i) / kSideMarks);
  }
  return mesh.Finish();
}

MeshPtr MakeDovezHoleMesh() {
  constexpr int kSides = 16;
  Builder mesh;
  const Ring countersink = mesh.Circle(kSides, 0.12f, 0, {0, 1}, 0.1f, 0.22f);
  mesh.Band(countersink, mesh.Circle(kSides, 0.085f, 0, {0, 1}, 0.1f, 0.3f));
  mesh.Fan(mesh.Circle(kSides, 0.085f, 0, {0, 1}, 0.1f, 0.74f),
           mesh.Vertex({0, 0, 0}, kUp, 0.05f, 0.84f));
  return mesh.Finish();
}

}  // namespace boltara
