/*
 * Feeds the level parser two good levels as JSON text and compares the bodies, screws and colour
 * weights with worked values, then runs a table of broken texts, which must throw an AssetError.
 * The tests share no state and need no fixture. A change to the text format or to the wording of a
 * message shows up here.
 */
#include "board/level_file/level_file.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"

namespace boltara {
namespace {

using Kind = LevelFile::BodyKind;

TEST(LevelFile, MakesACentredAndScaledPartOfEachCopy) {
  // An entry that opens with + or ; carries on the part before it, so the first three entries make
  // up the leg, which yields the copies leg.1 and leg.2.
  const LevelFile level = ParseLevelFile("demo", R"({"scale":2,"parts":[
    "leg: box 1,2,1 on 2,0,0 sky", "+ ball .5 at 2,1,0", "; mx rigid | 3",
    "bar: plank -1,1,0 1,1,0",
    "c: cubes red .1/1. ; at 0,1,0"],
    "trims":{"leg.2":"0 top 1.5"},
    "placed":{"leg.1":"2,2,0 top hand","bar":"1,1,-.1 front"}})");

  std::vector<std::pair<std::string, Kind>> bodies;
  for (const LevelFile::Body& body : level.bodies) bodies.emplace_back(body.name, body.kind);
  EXPECT_EQ(bodies, (decltype(bodies){{"leg.1", Kind::RigidPart},
                                      {"leg.2", Kind::RigidPart},
                                      {"bar", Kind::Plank},
                                      {"c.1", Kind::Cube},
                                      {"c.2", Kind::Cube}}));
  EXPECT_FALSE(level.isCubeBuild);
  // The scale doubles file units: the leg at x 2 lands at 4, and a height trimmed to 1.5 becomes
  // 3.
  EXPECT_LT(glm::distance(level.bodies[0].position, {4, 0, 0}), 0.1f);
  EXPECT_NEAR(level.bodies[1].solid.mesh.bounds.Size().y, 3, 1e-3f) << "trimmed";
  // The level reaches about 5, 2 and 1 from its centre, so the depth must hold twice that half
  // diagonal.
  EXPECT_GT(level.boundsSize.z, 2 * glm::length(Vec3(4.9f, 1.9f, 0.9f))) << "fits when turned";

  EXPECT_LT(glm::distance(level.screws[0].position - level.bodies[0].position, {0, 2, 0}), 1e-3f);
  EXPECT_EQ(level.tutorialScrew, 0);
  EXPECT_GT(level.screws[1].joinDistance, 0.4f) << "through its plank";
}

TEST(LevelFile, SharesColoursOutInWholeBoxesAndPairsMagnets) {
  std::string screws = "0,1,0 top magnet 7; 0,1,0 top shutter open; 0,1,0 top star magnet 7";
  for (int i = 0; i < 12; ++i) screws += "; 0,1,0 top";
  const LevelFile level = ParseLevelFile(
      "demo", R"({"colors":3,"parts":["a: box 2,2,2"],"placed":{"a":")" + screws + "\"}}");

  std::vector<int> weights;
  for (const auto& entry : level.colorDistribution) weights.push_back(entry.weight);
  // 15 screws fill five boxes of three, dealt to three colours as 2, 2 and 1.
  EXPECT_EQ(weights, (std::vector{6, 6, 3}));
  // Screws 0 and 2 share the number 7. The first of them holds the link and the second has none.
  EXPECT_EQ(level.screws[0].magnetTarget, 2);
  EXPECT_FALSE(level.screws[2].magnetTarget);
  EXPECT_TRUE(level.screws[1].shutterOpen && level.screws[2].star);
}

TEST(LevelFile, BadInputNamesTheFileAndThePlace) {
  // Part a is good by itself, so a case breaks one thing. The extra members go in front of parts
  // and must bring their own comma.
  const auto file = [](std::string_view part, std::string_view more = "",
                       std::string_view screws = "0,1,0 top") {
    return fmt::format(R"({{{}"parts":["a: box 2,2,2","{}"],"placed":{{"a":"{}"}}}})", more, part,
                       screws);
  };
  // Repeats multiply: two scales of 999 make 998001, and two rings of 64 make 4096 shapes.
  const std::pair<std::string, std::string> cases[] = {
      {"{\"parts\":[", "levels/bad.json"},
      {"{}", "parts: expected a list"},
      {R"({"parts":["a: box 1,1,1"]})", "no screws"},
      {file("b: blob 1"), R"(parts[1] "b": expected a shape, found "blob")"},
      {file("b: box 1,1"), "expected 3 numbers after \"box\""},
      {file("b: box 1,nan,1"), "finite"},
      {file("b: box 1,1,1 at 0,1e99,0"), "finite"},
      {file("b: ball 1 ; scale 999 scale 999"), "too large"},
      {file("b: ball 0"), "above zero"},
      {file("b: ball 1 mauve"), "found \"mauve\""},
      {file("b: prism 1 0,0 2,2 2,0 0,1"), "crosses itself"},
      {file("b: box 1,1,1 ring 64 ring 64"), "more than 1000 shapes"},
      {file("b: cubes red 12"), "no colour for the cube '2'"},
      {file("a: ball 1"), "used twice"},
      {file("b: ball 1", R"("colours":3,)"), "unknown member \"colours\""},
      {file("b: ball 1", R"("scale":1e300,)"), "scale: "},
      {file("b: ball 1", R"("ignore":["Teal"],)"), "ignore: unknown screw colour"},
      {file("b: ball 1", R"("trims":{"c":"0 top 0"},)"), "trims \"c\": there is no such part"},
      {file("b: ball 1", "", "0,1,0 0,0,0"), "placed \"a\": a direction has no length"},
      {file("b: ball 1", "", "0,1,0 top magnet 1"), "magnet 1 is not on two screws"},
  };
  for (const auto& [text, expected] : cases) {
    try {
      ParseLevelFile("bad", text);
      // Does not end the test, so the remaining cases still run.
      ADD_FAILURE() << "loaded " << text;
    } catch (const AssetError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.contains("levels/bad.json") && message.contains(expected)) << message;
    }
  }
}

}  // namespace
}  // namespace boltara
