#include "board/skins/dovez_meshes.h"

#include <numbers>

#include "engine/geometry/outline.h"
#include "engine/geometry/solid.h"

namespace boltara {
namespace {

using Ring = std::vector<std::uint32_t>;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kHeadSides = 20;
constexpr int kShankSides = 6;
constexpr float kCrownRadius = 0.142f;
constexpr float kCrownHeight = 0.066f;
constexpr float kRecessFloor = 0.04f;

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

// Anticlockwise from the first corner at or past the x axis.
Outline RecessOutline(EDovezShape shape) {
  constexpr float kArm = 0.108f, kHalfWidth = 0.027f;
  constexpr float kStarTip = 0.13f, kStarNotch = 0.06f;
  Outline points;
  if (shape == EDovezShape::Star) {
    for (int i = 0; i < 10; ++i) {
      points.push_back(Heading(kTurn * (i + 0.5f) / 10) * (i % 2 ? kStarNotch : kStarTip));
    }
    return points;
  }
  for (int i = 0; i < 4; ++i) {
    const Vec2 along = Heading(kTurn * i / 4), across(-along.y, along.x);
    points.push_back(along * kArm + across * kHalfWidth);
    points.push_back((along + across) * kHalfWidth);
    points.push_back(along * kHalfWidth + across * kArm);
  }
  return points;
}

// The top of the head is a paraboloid through the crown.
Vec3 OnDome(Vec2 point) {
  const float share = glm::dot(point, point) / (kCrownRadius * kCrownRadius);
  return Flat(point, Lerp(kDovezHeadHeight, kCrownHeight, share));
}

void AddRecess(Builder& mesh, const Outline& recess) {
  constexpr float kWallShade = 0.55f, kFloorShade = 0.4f, kTaper = 0.86f;
  Ring floor;
  for (size_t i = 0; i < recess.size(); ++i) {
    const Vec2 a = recess[i], b = recess[(i + 1) % recess.size()];
    const Vec3 inwards = Normalized(Flat({a.y - b.y, b.x - a.x}, 0)) + kUp * 0.3f;
    mesh.Quad(mesh.Vertex(OnDome(a), inwards, kWallShade),
              mesh.Vertex(OnDome(b), inwards, kWallShade),
              mesh.Vertex(Flat(b * kTaper, kRecessFloor), inwards, kFloorShade),
              mesh.Vertex(Flat(a * kTaper, kRecessFloor), inwards, kFloorShade));
    floor.push_back(mesh.Vertex(Flat(a * kTaper, kRecessFloor), kUp, kFloorShade));
  }
  const std::uint32_t center = mesh.Vertex({0, kRecessFloor, 0}, kUp, kFloorShade);
  mesh.Fan(floor, center);
  // A floor that faced the light would at times flash white as a whole.
  floor.push_back(center);
  mesh.TurnNormalsOver(floor);
}

void AddHead(Builder& mesh, EDovezShape shape) {
  constexpr float kLipShade = 0.55f, kDomeSlope = 4;
  const Ring lip = mesh.Circle(kHeadSides, kDovezHeadRadius, 0, {1, 0}, kLipShade);
  const Ring shoulder = mesh.Circle(kHeadSides, kDovezHeadRadius - 0.008f, 0.04f, {1, 0.5f}, 0.9f);
  const Ring crown = mesh.Circle(kHeadSides, kCrownRadius, kCrownHeight, {0.6f, 1}, 1);
  const Outline recess = RecessOutline(shape);
  Ring opening;
  for (const Vec2& point : recess) {
    opening.push_back(mesh.Vertex(OnDome(point), Flat(point * kDomeSlope, 1), 1));
  }
  mesh.Band(lip, shoulder);
  mesh.Band(shoulder, crown);
  mesh.Band(crown, opening);
  AddRecess(mesh, recess);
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

MeshPtr MakeDovezInlayMesh(EDovezShape shape) {
  constexpr float kHeight = kRecessFloor + 0.022f;
  Builder mesh;
  Ring edge;
  for (const Vec2& point : RecessOutline(shape)) {
    edge.push_back(mesh.Vertex(Flat(point, kHeight), kUp, 1));
  }
  mesh.Fan(edge, mesh.Vertex(kUp * kHeight, kUp, 1));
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
