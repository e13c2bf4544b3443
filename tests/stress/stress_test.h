#pragma once

#include <initializer_list>

#include "flows/store_test.h"

namespace boltara {

// BOLTARA_STRESS=long in the environment chooses the long form.
bool IsLongForm();
inline int ByForm(int shortForm, int longForm) { return IsLongForm() ? longForm : shortForm; }
// BOLTARA_STRESS_SEED, or 1.
int FirstSeed();

// The whole game as it ships, to be treated badly.
class StressTest : public StoreTest {
 protected:
  // The exit still calls the listeners of a fixture, so it comes before any part of that goes.
  void TearDown() override { Stop(); }

  // From the next start, each level after the first is a small board on which nothing is hidden, so
  // that it is won in seconds whatever the real levels are.
  void UseSmallLevels();
  // From the next start the clock is at a day on which every timed event runs, beside the season
  // pass, the daily challenge, the weekly quests and the daily reward, with the sales on. The save
  // is of a player past every unlock, and brings the win streak, which no day of the calendar
  // shares with the others, in on that day.
  Json LiveOnEveryEventDay();
  // Taps its way to the home screen or to a board that answers; throws when there is no way.
  void FindWayOut();
  // Takes the error lines, and fails on those that hold none of these texts.
  void ExpectNoErrorsBut(std::initializer_list<std::string_view> expected);

 private:
  TempFolder _assets;
};

}  // namespace boltara
