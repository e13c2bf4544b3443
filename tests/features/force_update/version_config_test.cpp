/*
 * Checks which app versions a minimum version locks out, and that this depends on the force flag.
 */
#include <gtest/gtest.h>

#include "features/force_update/version_config.h"

namespace boltara {

namespace {

TEST(VersionConfigTest, VersionsCompareByTheirParts) {
  const struct {
    const char *version, *minimum;
    bool isLockedOut;
  } cases[] = {{"1.2.3", "1.2.4", true},  {"1.2.3", "1.2.3", false}, {"1.10.0", "1.9.0", false},
               {"1.9.0", "1.10.0", true}, {"1.2", "1.2.0", true},    {"1.2.0", "1.2", false},
               {"1.0.a", "1.0.b", true},  {"1.0.0", "", false},      {"2.0", "1.99", false}};
  // Parts compare as numbers, so 1.10.0 is above 1.9.0; a missing part ranks below a zero, so 1.2
  // is below 1.2.0.
  for (const auto& [version, minimum, isLockedOut] : cases) {
    const VersionConfig config{.minVersion = minimum, .forceUpdate = true};
    EXPECT_EQ(config.LocksOut(version), isLockedOut) << version << " against " << minimum;
  }
  // 1.0 is below 9.0, but forceUpdate keeps its default here.
  EXPECT_FALSE(VersionConfig{.minVersion = "9.0"}.LocksOut("1.0"));
}

}  // namespace

}  // namespace boltara
