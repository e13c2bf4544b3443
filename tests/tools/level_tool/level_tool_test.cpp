/*
 * Holds the level checker to known answers, then uses it to judge the level maker. The shipped
 * levels must give no problem lines, and small levels with a chosen fault must give the matching
 * one. The maker turns part descriptions, a screw count and wished mechanics into placed screws,
 * and its text goes through both the checker and the parser. What it cannot meet it has to name
 * among its problems.
 */
#include <fmt/core.h>

#include "board/level_file/level_file.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "level_tool/level_check.h"
#include "level_tool/level_maker.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

using ShippedLevels = EngineTest;

TEST_F(ShippedLevels, PassEveryCheck) {
  const std::vector<std::string> files = Assets::List("levels", ".json");
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    const std::string id = ReplaceAll(ReplaceAll(file, "levels/", ""), ".json", "");
    EXPECT_EQ(Join(CheckLevel(id, Assets::ReadText(file)).problems, "\n"), "") << file;
  }
}

TEST(LevelCheck, FindsEachFault) {
  // The top of "a" is at y = 1.
  const auto problems = [](std::string_view part, std::string_view onA, std::string_view onB) {
    // With an empty onB the part b stays in the level but gets no entry under "placed", so it has
    // no screws.
    const std::string placed = onB.empty() ? "" : fmt::format(R"(,"b":"{}")", onB);
    return Join(
        CheckLevel("test",
                   fmt::format(R"({{"parts":["a: box 3,2,3","b: {}"],"placed":{{"a":"{}"{}}}}})",
                               part, onA, placed))
            .problems,
        "\n");
  };
  // The lid rests on "a" at y = 1 and is .3 high, so its top, where onLid puts a screw, is at 1.3.
  const char* lid = "box 1,.3,1 on 0,1,0";
  const char* onLid = "0,1.3,0 top";
  // The sound level that many of the cases vary: three screws in all, with the one at x = .29
  // wholly under the lid, whose edge is at .5.
  EXPECT_EQ(problems(lid, "1,1,1 top; .29,1,0 top", onLid), "");

  // A case passes when its text is among the problems found, so others may come with it. In the
  // first the lid's bottom is at .9 inside "a", hence the move up by .1. One screw on each part
  // makes 2, no multiple of 3. At x = 1.45 a screw is .05 from the edge of "a" at 1.5, and at .6
  // it is partly under the lid. Screws at .7 and 1 are .3 apart.
  const std::pair<std::string, const char*> cases[] = {
      {problems("box 1,.4,1 on 0,.9,0", "1,1,1 top; -1,1,1 top", onLid), "moving it by 0,.1,0"},
      {problems(lid, "1,1,1 top; -1,1,1 top; 1,1,-1 top", ""), "has no screw"},
      {problems(lid, "1,1,1 top", onLid), "no multiple of 3"},
      {problems(lid, "1,1.1,1 top", onLid), "not on the surface"},
      {problems(lid, "1.45,1,0 top", onLid),
       "over an edge or too tight a curve; move it towards left"},
      {problems(lid, "1,1,1 top; .7,1,1 top", onLid), "is .1 too near"},
      {problems(lid, ".6,1,0 top", onLid), "neither clear of b"},
      {problems("box 1,.3,1 on 0,1.3,0", "0,1,0 top", "0,1.6,0 top"), "neither clear of b"},
      {problems("box 1,.05,1 on 0,1,0", "0,1,0 top", ""), "pokes through b"},
      {problems(lid, "-.29,1,0 top", ".29,1,0 bottom"), "can never be reached"},
      {problems("lathe 0,-1.3 1.8,-1.3 1.8,1.3 0,1.3 sides 4 wall .3", "1,1,1 top", onLid),
       "can never be reached"},
      {problems("box 1,6,1 on 0,1,0", "1,1,1 top", ""), "too large"},
      {problems(lid, "1,1,1 top ice; -1,1,1 top", onLid), "has ice but"},
      {problems(lid, "1,1,1 top lock; -1,1,1 top", "0,1.3,0 top key"), "needs a key"},
      {problems(lid, "1,1,1 top shutter open; -1,1,1 top", onLid), "can stay shut"},
      {problems(lid, ".29,1,0 top magnet 1", "0,1.3,0 top magnet 1"), "one of the pair is covered"},
      {problems(lid, "0,0,1.5 back hand", onLid), "under the hand"},
  };
  for (const auto& [found, expected] : cases) {
    EXPECT_TRUE(found.contains(expected)) << "expected: " << expected << "\nfound: " << found;
  }
}

TEST(LevelMaker, TurnsSunkenPartsAndWishesIntoASoundLevel) {
  const std::string written =
      R"({"screws":42,"mechanics":"star 3 ice 1 shutter 1 lock 1 magnet 1","parts":[
"core: cyl .8,2 on 0,0,0",
"panel: cyl 1.1,2 wall .3 arc -60,60 on 0,0,0 ; ring 3",
"base: box 3,.5,3 on 0,-.4,0 | 4 top 1.2,1.2",
"head: ball 1 at 0,2.8,0 | 3 front"])";
  // The text stops short of its closing brace so that it can also be compared with the start of
  // the result: the maker keeps what was written and adds its placements after it.
  const MadeLevel made = MakeLevel(written + "}");
  EXPECT_EQ(Join(made.problems, "\n"), "");
  EXPECT_TRUE(made.text.starts_with(written));
  // A made level that goes through the maker again comes out unchanged.
  EXPECT_EQ(MakeLevel(made.text).text, made.text);

  const LevelReport report = CheckLevel("made", made.text);
  EXPECT_EQ(Join(report.problems, "\n"), "");
  EXPECT_EQ(report.screws, 42);
  EXPECT_GT(report.covered, 3);
  EXPECT_GT(report.layers, 1);
  // These are the counts asked for after the bars, "4 top" and "3 front".
  EXPECT_TRUE(report.screwsByPart.contains("base=4 head=3")) << report.screwsByPart;
  // The base stands on y = -.4 and is .5 high, so a screw aimed at 1.2,1.2 on its top lands at y =
  // .1.
  EXPECT_TRUE(made.text.contains("1.2,.1,1.2 top")) << made.text;

  using Screw = LevelFile::Screw;
  const LevelFile level = ParseLevelFile("made", made.text);
  EXPECT_EQ(std::ranges::count_if(level.screws, &Screw::star), 3);
  // The wishes name a lock but no key; the maker has to add the one key that goes with it.
  for (const auto mechanic : {&Screw::ice, &Screw::shutter, &Screw::lock, &Screw::key}) {
    EXPECT_EQ(std::ranges::count_if(level.screws, mechanic), 1);
  }
}

TEST(LevelMaker, SaysWhichWishesItCannotMeet) {
  // The front of "a" is .6 wide and high and takes one screw of the five. The aim at 4,4 is far
  // outside "b", which reaches only .3 from its middle.
  const std::string problems = Join(MakeLevel(R"({"screws":90,"mechanics":"ice 1","parts":[
    "a: box .6,.6,.2 | 5 front", "b: box .6,.6,.2 at 0,.6,0 | top 4,4"]})")
                                        .problems,
                                    "\n");
  for (const char* expected : {"90 wished for", "a: room for only 1 of its 5",
                               "b: an aimed screw misses", "only 0 of 1 \"ice\""}) {
    EXPECT_TRUE(problems.contains(expected)) << problems;
  }
}

}  // namespace
}  // namespace boltara
