/*
 * Renders each sound of the recipe book and measures its peak level and its two ends, then renders
 * a single note from a small book built in code to check pitch and length together.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "synth/render.h"

namespace boltara::synth {
namespace {

TEST(SynthTest, NoSoundClipsOrClicksAtItsEnds) {
  const RecipeBook book = RecipeBook::Read(BOLTARA_RECIPES);
  for (const auto& [name, recipe] : book.sounds) {
    SCOPED_TRACE(name);
    const Samples samples = Render(recipe, book);
    // Half the range is left for the music and other sounds that play at the same time.
    EXPECT_TRUE(std::ranges::all_of(samples, [](float s) { return std::abs(s) <= 0.501f; }));
    if (recipe.loop > 0) {
      // A loop runs from its last sample straight into its first, so the two must meet but need
      // not be silent.
      EXPECT_NEAR(samples.back(), samples.front(), 0.01f);
    } else {
      EXPECT_NEAR(samples.front(), 0, 0.002f);
      EXPECT_NEAR(samples.back(), 0, 0.002f);
    }
  }
}

TEST(SynthTest, ANoteHasItsPitchAndAHoldItsLength) {
  const RecipeBook book{.voices = {{"sine", {.partials = {{1, 1, 100}}, .release = 0.001f}}}};
  const Samples samples = Render({.tracks = {{"sine", "A#3 - | - -", 0.25f}}}, book);

  int cycles = 0;
  // Each rising zero crossing is one cycle. A#3 is about 233 Hz and four steps of 0.25 seconds
  // last one second, so a hold that cut the note short would lower the count.
  for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_NEAR(cycles, 233, 1);
}

}  // namespace
}  // namespace boltara::synth
