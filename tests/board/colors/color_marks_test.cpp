#include "board/colors/color_marks.h"

#include <boost/describe.hpp>

#include "board/colors/color_config.h"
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
    ASSERT_FALSE(mark.empty());
    for (const Outline& part : mark) {
      EXPECT_TRUE(outline::IsSimple(part));
      EXPECT_GT(outline::Area(part), 0) << "clockwise";
      for (const Vec2& point : part) EXPECT_LE(glm::length(point), 1.001f);
    }
  }
  EXPECT_TRUE(ColorMarks::Of(eColorType::None).empty());
  EXPECT_TRUE(ColorMarks::Of(eColorType::Any).empty());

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

}  // namespace
}  // namespace boltara
