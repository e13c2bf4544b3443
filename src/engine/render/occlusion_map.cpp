#include "engine/render/occlusion_map.h"

#include <array>
#include <limits>

#include "engine/render/mesh_list.h"

namespace boltara {
namespace {

// The map is a square as high as the screen, with that many cells along a side.
constexpr int kSide = 320;
// It is turned by some degrees, so that no upright or level slit runs between its samples.
constexpr float kTilt = 14;
// What is added around a mesh's bounds before asking, as a share of their largest extent.
constexpr float kMargin = 0.15f;

constexpr float kNothing = std::numeric_limits<float>::infinity();
constexpr Vec3 kOffMap{std::numeric_limits<float>::quiet_NaN()};

// A corner's number has a bit for each axis on which it lies at the upper bound.
constexpr std::array<std::array<int, 4>, 6> kBoxFaces{
    {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}}};

// Column, row and depth. Off the map is also whatever the near plane cuts away.
Vec3 Project(const Mat4& toCells, Vec3 point) {
  const Vec4 clip = toCells * Vec4(point, 1);
  return clip.z > -clip.w ? Vec3(clip) / clip.w : kOffMap;
}

bool IsOnMap(Vec3 point) {
  return point.x >= 0 && point.x <= kSide - 1 && point.y >= 0 && point.y <= kSide - 1;
}

// Twice the area, positive when the three run clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

// The first and the last of `count` steps after which no weight is negative.
glm::ivec2 InsideSteps(Vec3 weights, Vec3 step, int count) {
  float first = 1, last = count;
  for (int i = 0; i < 3; ++i) {
    if (step[i] > 0) first = std::max(first, -weights[i] / step[i]);
    if (step[i] < 0) last = std::min(last, -weights[i] / step[i]);
    if (step[i] == 0 && weights[i] < 0) last = 0;
  }
  return first > last ? glm::ivec2(1, 0) : glm::ivec2(std::ceil(first), last);
}

// Calls visit(cell, depth) for each sample in a triangle that faces the camera and is on the map.
void ForEachSample(Vec3 a, Vec3 b, Vec3 c, auto visit) {
  const float area = Turn(a, b, c);
  if (!(area > 0) || !IsOnMap(a) || !IsOnMap(b) || !IsOnMap(c)) return;
  const glm::ivec2 low(glm::min(a, glm::min(b, c))), high(glm::max(a, glm::max(b, c)));
  if (low.x == high.x) return;
  const Vec3 depths = Vec3(a.z, b.z, c.z) / area;
  const Vec3 step(c.y - b.y, a.y - c.y, b.y - a.y);
  const float slope = glm::dot(step, depths);
  for (int row = low.y + 1; row <= high.y; ++row) {
    const Vec2 start(low.x, row);
    const Vec3 weights(Turn(b, c, start), Turn(c, a, start), Turn(a, b, start));
    const float depth = glm::dot(weights, depths);
    const glm::ivec2 steps = InsideSteps(weights, step, high.x - low.x);
    for (int i = steps.x; i <= steps.y; ++i) visit(row * kSide + low.x + i, depth + slope * i);
  }
}

}  // namespace

void OcclusionMap::Draw(const MeshList& list, const Mat4& projection) {
  constexpr float kHalf = kSide / 2.0f;
  const float widthPerHeight = projection[1][1] / projection[0][0];
  _viewToCells =
      Compose({kHalf, kHalf, 0}, AngleAxis(kTilt, kForward), {kHalf * widthPerHeight, kHalf, 1}) *
      projection;
  _depths.assign(kSide * kSide, kNothing);
  for (const MeshBatch& batch : list.Batches()) {
    if (batch.coverage != Coverage::Solid || batch.shadow != Shadow::Mapped) continue;
    for (int i = 0; i < batch.ObjectCount(); ++i) {
      Cover(batch.MeshOf(i), list.Objects()[batch.firstObject + i]);
    }
  }
}

bool OcclusionMap::Hides(const Mesh& mesh, const MeshObject& object) const {
  const Vec3 extents = mesh.bounds.Extents();
  const Vec3 reach = extents + kMargin * std::max({extents.x, extents.y, extents.z});
  const Mat4 toCells = ToCells(object);
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    corners[i] = Project(toCells, mesh.bounds.Center() + side * reach);
    if (!IsOnMap(corners[i])) return false;
  }

  bool covered = false, seen = false;
  const auto test = [&](int cell, float depth) { (_depths[cell] < depth ? covered : seen) = true; };
  for (const auto& [a, b, c, d] : kBoxFaces) {
    ForEachSample(corners[a], corners[b], corners[c], test);
    if (seen) return false;
    ForEachSample(corners[a], corners[c], corners[d], test);
  }
  return covered && !seen;
}

Mat4 OcclusionMap::ToCells(const MeshObject& object) const {
  const auto& [x, y, z] = object.modelViewRows;
  return _viewToCells * glm::transpose(Mat4(x, y, z, Vec4(0, 0, 0, 1)));
}

void OcclusionMap::Cover(const Mesh& mesh, const MeshObject& object) {
  const Mat4 toCells = ToCells(object);
  _points.clear();
  for (const Vec3& position : mesh.positions) _points.push_back(Project(toCells, position));
  const auto keepNearest = [&](int cell, float depth) {
    _depths[cell] = std::min(_depths[cell], depth);
  };
  const std::vector<std::uint32_t>& indices = mesh.indices;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    ForEachSample(_points[indices[i]], _points[indices[i + 1]], _points[indices[i + 2]],
                  keepNearest);
  }
}

}  // namespace boltara
