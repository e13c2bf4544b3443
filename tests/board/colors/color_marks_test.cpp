/*
 * Checks the marks drawn on screw heads: each of the twelve colours has its own simple outline
 * within the unit circle, in ink that stands apart from the screw in grey, and enough of it is
 * seen from every sampled angle. The visibility tests build the mark's mesh, sum the projected
 * area of the triangles facing the eye and divide by the head's own projected area; the magnet
 * test also drops triangles hidden by the horseshoe.
 */
#include "board/colors/color_marks.h"

#include <boost/describe.hpp>

#include "board/colors/color_config.h"
#include "board/mechanics/mechanic_meshes.h"
#include "board/skins/dovez_meshes.h"
#include "support/board_test.h"

namespace boltara {
namespace {

using ColorMarksTest = BoardTest;

constexpr eColorType kColors[] = {eColorType::Green, eColorType::Cyan,   eColorType::Yellow,
                                  eColorType::Blue,  eColorType::Brown,  eColorType::Red,
                                  eColorType::Pink,  eColorType::White,  eColorType::Orange,
                                  eColorType::Black, eColorType::Violet, eColorType::Purple};

float Luminance(Rgba color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

// What a turn of the screw leaves as it is: how many parts, how much ink, how long its edges run,
// how far it reaches from the middle.
struct Signature {
  size_t parts = 0;
  float area = 0, perimeter = 0, reach = 0;
};

// Areas are signed, so the sum holds only while all parts run counterclockwise; a clockwise part
// would take away from the others.
Signature SignatureOf(const std::vector<Outline>& mark) {
  Signature signature{.parts = mark.size()};
  for (const Outline& part : mark) {
    signature.area += outline::Area(part);
    signature.perimeter += outline::Perimeter(part);
    for (const Vec2& point : part) signature.reach = std::max(signature.reach, glm::length(point));
  }
  return signature;
}

bool Differ(float a, float b) { return std::abs(a - b) > 0.02f * std::max(a, b); }

TEST_F(ColorMarksTest, EveryColourHasAMarkOfItsOwnThatFitsTheHead) {
  for (const eColorType color : kColors) {
    SCOPED_TRACE(static_cast<int>(color));
    const std::vector<Outline>& mark = ColorMarks::Of(color);
    // Ends the test, because an empty mark would pass the loop below without a single check.
    ASSERT_FALSE(mark.empty());
    for (const Outline& part : mark) {
      EXPECT_TRUE(outline::IsSimple(part));
      EXPECT_GT(outline::Area(part), 0) << "clockwise";
      for (const Vec2& point : part) EXPECT_LE(glm::length(point), 1.001f);
    }
  }
  EXPECT_TRUE(ColorMarks::Of(eColorType::None).empty());
  EXPECT_TRUE(ColorMarks::Of(eColorType::Any).empty());

  // Each of the 66 pairs is compared once, and one differing measure is enough. Different shapes
  // with equal measures would fail as well.
  for (size_t i = 0; i < std::size(kColors); ++i) {
    for (size_t j = i + 1; j < std::size(kColors); ++j) {
      const Signature a = SignatureOf(ColorMarks::Of(kColors[i]));
      const Signature b = SignatureOf(ColorMarks::Of(kColors[j]));
      EXPECT_TRUE(a.parts != b.parts || Differ(a.area, b.area) ||
                  Differ(a.perimeter, b.perimeter) || Differ(a.reach, b.reach))
          << static_cast<int>(kColors[i]) << " and " << static_cast<int>(kColors[j])
          << " are one shape turned";
    }
  }
}

TEST_F(ColorMarksTest, AMarkStandsOutFromItsScrewInGreyscale) {
  for (const eColorType color : kColors) {
    const float screw = Luminance(ColorExtension::GetDovezColor(color));
    EXPECT_GT(std::abs(screw - Luminance(ColorMarks::InkOn(color))), 0.3f)
        << static_cast<int>(color);
  }
}

// How much of the mesh faces an eye far off in that direction, as seen from there. A triangle's
// outside is that of the screw's own meshes.
float SeenArea(const Mesh& mesh, Vec3 towardsEye) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
               c = mesh.positions[mesh.indices[i + 2]];
    // Half the cross product, dotted with a unit direction, is the triangle's area as the eye sees
    // it: 0.5 tilted by 60 degrees counts 0.25. Triangles facing away come out negative and count
    // nothing. Overlap is ignored, so a covered triangle still counts.
    area += std::max(0.0f, glm::dot(glm::cross(b - a, c - a), towardsEye) / 2);
  }
  return area;
}

TEST_F(ColorMarksTest, AScrewsMarkShowsFromEveryAngleAboveTheBoard) {
  // Of the head's outline as seen from there; the top mark alone gives about 16 % from above.
  constexpr float kLeastShare = 0.02f;
  // The head is taken as an upright cylinder: a rectangle from the side, a disc from above. In
  // between, the two are weighted by the cosine and sine of the elevation.
  const float side = 2 * kDovezHeadRadius * kDovezHeadHeight;
  const float top = std::numbers::pi_v<float> * kDovezHeadRadius * kDovezHeadRadius;
  for (const EDovezShape shape : {EDovezShape::None, EDovezShape::Star}) {
    for (const eColorType color : kColors) {
      const MeshPtr mark = MakeDovezMarkMesh(ColorMarks::Of(color), shape);
      float least = 1;
      for (int elevation = 0; elevation <= 90; elevation += 5) {
        for (int azimuth = 0; azimuth < 360; azimuth += 5) {
          // The tilt comes first and the turn about the upright axis second, so the azimuth leaves
          // the elevation as it is. At 90 degrees every azimuth gives the same eye, straight
          // above.
          const Vec3 eye = AngleAxis(static_cast<float>(azimuth), kUp) *
                           (AngleAxis(static_cast<float>(-elevation), kRight) * kForward);
          const float head = side * std::cos(glm::radians(static_cast<float>(elevation))) +
                             top * std::sin(glm::radians(static_cast<float>(elevation)));
          least = std::min(least, SeenArea(*mark, eye) / head);
        }
      }
      EXPECT_GT(least, kLeastShare)
          << "shape " << static_cast<int>(shape) << ", colour " << static_cast<int>(color);
    }
  }
}

// Whether a ray from a point, towards an eye far off in that direction, meets the mesh.
bool Hidden(const Mesh& mesh, Vec3 from, Vec3 towardsEye) {
  // The Möller-Trumbore test: u and v place the hit within the triangle, and the last quotient is
  // the distance along the ray. The sign of det is not looked at, so a triangle hides from either
  // side.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
               c = mesh.positions[mesh.indices[i + 2]];
    const Vec3 ab = b - a, ac = c - a, p = glm::cross(towardsEye, ac);
    const float det = glm::dot(ab, p);
    // A ray along the triangle's plane has no single hit, and the divisions below would blow up.
    if (std::abs(det) < 1e-9f) continue;
    const Vec3 t = from - a;
    const float u = glm::dot(t, p) / det;
    if (u < 0 || u > 1) continue;
    const Vec3 q = glm::cross(t, ab);
    const float v = glm::dot(towardsEye, q) / det;
    if (v < 0 || u + v > 1) continue;
    // Hits behind the point, or at the point itself, do not hide it.
    if (glm::dot(ac, q) / det > 1e-4f) return true;
  }
  return false;
}

TEST_F(ColorMarksTest, AMagnetAroundAHeadLeavesItsMarkInSight) {
  // The horseshoe turns towards the other magnet, whichever way the copies round the side face.
  constexpr float kLeastShare = 0.02f;
  const float side = 2 * kDovezHeadRadius * kDovezHeadHeight;
  const float top = std::numbers::pi_v<float> * kDovezHeadRadius * kDovezHeadRadius;
  const MechanicMeshes meshes;
  const Mesh& horseshoe = *meshes.magnetPositive;
  for (const EDovezShape shape : {EDovezShape::None, EDovezShape::Star}) {
    const MeshPtr markMesh = MakeDovezMarkMesh(ColorMarks::Of(eColorType::Green), shape);
    const Mesh& mark = *markMesh;
    for (int turn = 0; turn < 72; turn += 24) {
      const Quat towardsOther = AngleAxis(static_cast<float>(turn), kUp);
      float least = 1;
      int leastElevation = 0, leastAzimuth = 0;
      for (int elevation = 0; elevation <= 90; elevation += 10) {
        for (int azimuth = 0; azimuth < 360; azimuth += 15) {
          const Vec3 eye = AngleAxis(static_cast<float>(azimuth), kUp) *
                           (AngleAxis(static_cast<float>(-elevation), kRight) * kForward);
          // Turning the eye and the points backwards gives the same result as turning the
          // horseshoe, and leaves its mesh untouched.
          const Vec3 eyeOfShoe = glm::inverse(towardsOther) * eye;
          float seen = 0;
          for (size_t i = 0; i + 2 < mark.indices.size(); i += 3) {
            const Vec3 a = mark.positions[mark.indices[i]], b = mark.positions[mark.indices[i + 1]],
                       c = mark.positions[mark.indices[i + 2]];
            const float area = glm::dot(glm::cross(b - a, c - a), eye) / 2;
            if (area <= 0) continue;
            // One ray from the centre decides for the whole triangle: partly covered, it counts in
            // full or not at all.
            const Vec3 middle = glm::inverse(towardsOther) * ((a + b + c) / 3.0f);
            if (!Hidden(horseshoe, middle, eyeOfShoe)) seen += area;
          }
          const float head = side * std::cos(glm::radians(static_cast<float>(elevation))) +
                             top * std::sin(glm::radians(static_cast<float>(elevation)));
          if (seen / head < least) {
            least = seen / head;
            leastElevation = elevation;
            leastAzimuth = azimuth;
          }
        }
      }
      EXPECT_GT(least, kLeastShare)
          << "shape " << static_cast<int>(shape) << ", horseshoe turned " << turn
          << ", least seen at elevation " << leastElevation << " azimuth " << leastAzimuth;
    }
  }
}

}  // namespace
}  // namespace boltara
