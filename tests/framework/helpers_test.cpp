/*
 * Pins down the results of small, independent helpers for time, text, bits, random choice, curves,
 * scenes and the making of registered types. Tests that need the engine's clock, random generator
 * or scenes run on the engine fixture, the others stand alone. Many expected values sit at an
 * edge, such as a negative time, a repeated hour or an empty list, where a change in a helper
 * would show first.
 */
#include "engine/scene/scenes.h"
#include "framework/helpers/bit_helpers.h"
#include "framework/helpers/random_helpers.h"
#include "framework/helpers/scene_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "framework/helpers/time_helpers.h"
#include "framework/helpers/vector_helpers.h"
#include "framework/services/interface_finder.h"
#include "support/engine_test.h"
#include "support/time_zone.h"

namespace boltara {

namespace {

using HelpersTest = EngineTest;

TEST(TimeHelpers, FormatsSeconds) {
  // The full form gives the two largest units even when one is zero, the brief form leaves zeros
  // out: 3600 is "1h 0m" and "1h". Smaller units are cut, not rounded, so 86460, a day and a
  // minute, reads "1d 0h".
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "0m 0s", "0s "},     {45, "0m 45s", "45s "},    {120, "2m 0s", "2m"},
      {125, "2m 5s", "2m 5s"}, {3600, "1h 0m", "1h"},     {86399, "23h 59m", "23h 59m"},
      {86460, "1d 0h", "1d"},  {93600, "1d 2h", "1d 2h"}, {-90, "-1m -30s", "-30s "},
      {-7200, "-2h 0m", "0s "}};
  for (const auto& [seconds, full, brief] : cases) {
    EXPECT_EQ(GameHelper::SecondToString(seconds), full);
    EXPECT_EQ(GameHelper::SecondToStringShort(seconds), brief);
  }
}

TEST_F(HelpersTest, WeeksRunFromMonday) {
  // The clock now stands at Sunday 2026-03-08, 10:00. The week began on Monday the 2nd and ends
  // one tick before midnight, 14 hours away; the next jump lands exactly on the new Monday.
  clock.JumpWallClock(TimeSpan::FromDays(1).TotalSeconds());
  EXPECT_EQ(DateTimeExtension::StartOfWeek(), DateTime(2026, 3, 2));
  EXPECT_EQ(DateTimeExtension::TimeToEndWeek(), TimeSpan::FromHours(14) - TimeSpan(1));
  EXPECT_EQ(GameHelper::GetDateOfNextDay(Weekday::Saturday, DateTimeExtension::Now()),
            DateTime(2026, 3, 14, 10));
  clock.JumpWallClock(TimeSpan::FromHours(14).TotalSeconds());
  EXPECT_EQ(DateTimeExtension::StartOfWeek(), DateTimeExtension::Now());
}

TEST(TimeHelpers, OnlyUtcComesBackUnchangedFromUnixTime) {
  struct EasternClock : SystemClock {
    std::int64_t UtcOffset(std::int64_t) const override { return 7 * kTicksPerHour; }
  } clock;
  const Engine engine(clock, 1);
  using namespace GameHelper;
  EXPECT_EQ(ToUnixTimeSeconds(TimeStampToDateTimeUTC(100'000)), 100'000);
  // A local time is 7 hours ahead here, and turning it back takes those hours off: 100000 - 25200
  // = 74800.
  EXPECT_EQ(ToUnixTimeSeconds(TimeStampToDateTime(100'000)), 100'000 - 7 * 3600);
  // Half a second before the epoch rounds down to -1, not towards zero.
  EXPECT_EQ(ToUnixTimeSeconds(MillisecondsTimeStampToDateTimeUTC(-500)), -1);
  EXPECT_EQ(ToUnixTimeSeconds(DateTime()), 0);
  EXPECT_THROW(TimeStampToDateTimeUTC(INT64_MAX), std::out_of_range);
  // What a record holds reads as the nearer end of the calendar instead.
  EXPECT_EQ(StoredTimeStampToDateTimeUTC(INT64_MAX).Date(), DateTime::MaxValue().Date());
  EXPECT_EQ(StoredTimeStampToDateTimeUTC(INT64_MIN), DateTime());
  // Larger than a 32-bit int can hold, yet well inside the calendar, so it is not pulled to an
  // end.
  EXPECT_EQ(StoredTimeStampToDateTimeUTC(2214640800), TimeStampToDateTimeUTC(2214640800));
}

TEST_F(HelpersTest, ALocalTimeInTheRepeatedHourGivesItsOwnUnixTime) {
  // When summer time ends, an hour is lived twice. In Auckland 13:11:11 and 14:11:11 UTC both read
  // 02:11:11 on the local clock, so the local time must carry its offset to give two different
  // Unix times.
  const std::pair<const char*, DateTime> cases[] = {
      {"Pacific/Auckland", {2027, 4, 3, 13, 11, 11, DateTimeKind::Utc}},
      {"America/Los_Angeles", {2027, 11, 7, 8, 11, 11, DateTimeKind::Utc}}};
  for (const auto& [zone, utc] : cases) {
    const TimeZoneForTest living(zone);
    for (const DateTime instant : {utc, utc.AddHours(1)}) {
      clock.SetUtcTicks(instant.Ticks());
      EXPECT_EQ(GameHelper::ToUnixTimeSeconds(DateTimeExtension::LocalTime()),
                GameHelper::UnixNow())
          << zone << " " << instant.ToIso();
    }
  }
}

TEST(TextHelpers, AbbreviatesPadsAndCapitalises) {
  // The suffix is chosen before rounding: 999.6 becomes "1000" without one, and 999,999 becomes
  // "1000k" and not "1.00M".
  const std::pair<float, const char*> cases[] = {
      {-3, "0"},          {0.5f, "1"},       {2.5f, "3"},      {999.6f, "1000"},
      {1000, "1.00k"},    {1125, "1.13k"},   {12345, "12.3k"}, {250e3f, "250k"},
      {999'999, "1000k"}, {3.2e9f, "3.20B"}, {2e27f, "2.00kY"}};
  for (const auto& [number, text] : cases)
    EXPECT_EQ(NumberExtension::ConvertToSIPrefixes(number), text);
  EXPECT_EQ(NumberExtension::ConvertTo000Number(42), "042");
  EXPECT_EQ(NumberExtension::ConvertTo000Number(-5), "00-5");
  EXPECT_EQ(StringExtension::ToUpperFirstLowerAll(" two  wORDS"), " Two  Words");
}

TEST(BitHelpers, TreatAnIntAsFlags) {
  using namespace DataExtensions;
  EXPECT_EQ(GetSingleZeroBitIndex(0b1011, 4), 2);
  // Two of the four bits are zero, so there is no single one to name.
  EXPECT_EQ(GetSingleZeroBitIndex(0b0011, 4), -1);
  // The low 4 bits become ones except bit 1, giving 1101, and bit 5 above them is left as it was.
  EXPECT_EQ(SetSingleZeroBitIndex(0b100010, 4, 1), 0b101101);
  EXPECT_TRUE(IsAllBitOne(SetAllOneBit(0, 5), 5));
  EXPECT_FALSE(IsAllBitOne(0b01111, 5));
  // The index wraps at 32 bits: 33 flips bit 1, which is worth 2.
  EXPECT_EQ(FlipBit(0, 33), 2);
}

TEST_F(HelpersTest, OnlyTheSharedShuffleTouchesTheSharedGenerator) {
  const std::vector<int> sorted{0, 1, 2, 3, 4, 5, 6, 7};
  std::vector<int> first = sorted, second = sorted;
  ListExtension::VShuffle(first, 5);
  // The seeded shuffle sets the shared generator itself, so after the second shuffle the generator
  // stands where it stood here. The same number at the end shows that the helpers in between drew
  // nothing from it.
  const std::uint64_t next = SharedRng().Next();
  ListExtension::VShuffle(second, 5);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, sorted);

  EXPECT_TRUE(
      std::ranges::is_permutation(ListExtension::GetRandomElementsIndex(sorted, 99), sorted));
  EXPECT_TRUE(ListExtension::GetRandomElements(sorted, -1).empty());
  EXPECT_EQ(std::ranges::count(GameHelper::RandomWithValueControl(2, 6), true), 2);
  EXPECT_EQ(SharedRng().Next(), next);
  EXPECT_THROW(GameHelper::RandomValue(std::vector<int>()), std::out_of_range);
}

TEST_F(HelpersTest, AWeightIsAPercentage) {
  // 30 and 50 leave 20 percent for neither, and those picks come back as 0: about 2000 of 10,000.
  const std::pair<int, float> weights[] = {{7, 30}, {9, 50}};
  std::map<int, int> picks;
  for (int i = 0; i < 10'000; ++i) ++picks[GameHelper::Random(weights)];
  EXPECT_NEAR(picks[7], 3000, 200);
  EXPECT_NEAR(picks[0], 2000, 200);
}

TEST(VectorHelpers, TheCurveBendsToTheLeft) {
  // The line runs along x, so a positive y lies to its left.
  const Vec3 third = BezierCurveExtension::GetQuadraticBezierPoints({}, {10, 0, 0}, 1)[2];
  EXPECT_NEAR(glm::distance(third, {2.56f, 0.48f, 0}), 0, 1e-5);
  // Start and end are the same point, which leaves no direction to bend in; the curve has to stay
  // there, and a NaN would fail the comparison.
  EXPECT_NEAR(glm::distance(BezierCurveExtension::GetQuadraticBezierPoints(kUp, kUp, 1)[3], kUp), 0,
              1e-5);
}

TEST_F(HelpersTest, ASceneIsLoadedOnce) {
  int builds = 0;
  Scenes::Add("Tool", [&](Node&) { ++builds; });
  const Task<> load = SceneExtension::LoadScene("Tool");
  ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));
  // The scene is already loaded, so this task is done at once and the builder does not run again.
  EXPECT_TRUE(SceneExtension::LoadScene("Tool").IsDone());
  EXPECT_EQ(builds, 1);
}

struct Rule {
  virtual ~Rule() = default;
};
struct GoodRule : Rule {};
struct BadRule : Rule {
  BadRule() { throw std::runtime_error("no"); }
};

TEST_F(HelpersTest, TheFinderSkipsWhatCannotBeMade) {
  InterfaceFinder::Add<Rule, BadRule>();
  InterfaceFinder::Add<Rule, GoodRule>();
  // Finding lists both types without making them. Creating then drops the one whose constructor
  // throws and reports it as one error.
  EXPECT_EQ(InterfaceFinder::FindImplementations<Rule>().size(), 2u);
  EXPECT_EQ(InterfaceFinder::CreateInstances<Rule>().size(), 1u);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace

}  // namespace boltara
