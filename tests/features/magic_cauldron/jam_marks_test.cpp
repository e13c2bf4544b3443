#include <set>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "board/colors/color_marks.h"
#include "engine/assets/assets.h"
#include "features/magic_cauldron/mc_data.h"
#include "features/magic_cauldron/ui/mc_elixir.h"
#include "support/engine_test.h"

namespace boltara::MagicCauldron {
namespace {

// The picture of a screw mark: its outlines, white within a thick dark edge, on a 64 px square.
std::string MarkPicture(const std::vector<Outline>& mark) {
  constexpr float kMiddle = 32, kRadius = 26;
  std::string path;
  for (const Outline& part : mark) {
    for (std::size_t i = 0; i < part.size(); ++i) {
      path += fmt::format("{}{:.1f} {:.1f}", i == 0 ? "M" : "L", kMiddle + kRadius * part[i].x,
                          kMiddle - kRadius * part[i].y);
    }
    path += "Z";
  }
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 "
      "64\">\n"
      "  <path d=\"{0}\" fill=\"#2a1b5e\" stroke=\"#2a1b5e\" stroke-width=\"9\" "
      "stroke-linejoin=\"round\"/>\n"
      "  <path d=\"{0}\" fill=\"#ffffff\"/>\n"
      "</svg>\n",
      path);
}

// Each jam carries the mark of a screw colour, drawn from the very outlines of the screws' heads,
// and no two jams carry the same.
// On an engine, for the built assets.
using JamMarksTest = EngineTest;

TEST_F(JamMarksTest, EachJamCarriesItsOwnScrewMark) {
  std::set<eColorType> worn;
  for (int colour = 0; colour < MagicCauldronDataHandler::kMaxColors; ++colour) {
    const eColorType screws = UIMagicCauldronElixir::GetMarkColor(colour);
    ASSERT_FALSE(ColorMarks::Of(screws).empty()) << colour;
    EXPECT_TRUE(worn.insert(screws).second) << colour << " shares its mark";
    const std::string file = "art/" + UIMagicCauldronElixir::GetMarkSprite(colour).Name() + ".svg";
    const std::string expected = MarkPicture(ColorMarks::Of(screws));
    EXPECT_EQ(Assets::Exists(file) ? Assets::ReadText(file) : "", expected) << file;
  }
  EXPECT_TRUE(UIMagicCauldronElixir::GetMarkSprite(-1).IsEmpty());
  EXPECT_TRUE(UIMagicCauldronElixir::GetMarkSprite(MagicCauldronDataHandler::kMaxColors).IsEmpty());
}

}  // namespace
}  // namespace boltara::MagicCauldron
