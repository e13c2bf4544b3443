#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/json/json.h"

namespace boltara {

// One move on the way to a screen, in the words of the game's test driver.
struct ShowcaseStep {
  enum class Kind { Start, Tap, TapIn, Await, Wait, Play, Win, GetStuck, Stage, Gain, WatchAd };

  // Starts the game with the feature switched on, the player at that level. `prefs` is laid over a
  // well-off player's saved values and `services` over the outside services; `now` is the wall
  // clock, the tests' usual one when left out.
  static ShowcaseStep Start(int level, Json prefs = Json::Object(), Json services = Json::Object(),
                            std::optional<DateTime> now = {});
  // Waits until the button can be reached, then taps it.
  static ShowcaseStep Tap(std::string button, std::string view = {});
  // The button of that name below the node of that name.
  static ShowcaseStep TapIn(std::string node, std::string button);
  // Until the text is drawn, or a popup of that type is on top.
  static ShowcaseStep Await(std::string textOrPopup);
  static ShowcaseStep Wait(double seconds);
  // From the home screen into the level.
  static ShowcaseStep Play();
  static ShowcaseStep Win();
  static ShowcaseStep GetStuck();
  // For what touches cannot reach. It runs inside a frame, as the game's own code would.
  static ShowcaseStep Stage(std::function<void()> action);
  // The tap by which an errand earns something: the gain may be the player's once it begins, and
  // must be once the button has acted, or `seconds` after the tap where that is longer.
  static ShowcaseStep Gain(std::string button, std::string view = {});
  // Lets the rewarded advertisement that is opening run to its reward, and closes it; the reward
  // is an errand's gain.
  static ShowcaseStep WatchAd();

  Kind kind = Kind::Wait;
  std::string name, view;
  double seconds = 0;
  int level = 0;
  Json prefs, services;
  std::optional<DateTime> now;
  std::function<void()> action;
};

// A picture of the gallery: the steps from a fresh install, and what proves that it is there.
struct ShowcasePicture {
  std::string name;
  // The type of the popup on top, or else a text on the screen.
  std::string sign;
  std::vector<ShowcaseStep> steps;
  // From the last step to the picture.
  double seconds = 2;
};

// A short visit in which the player earns something, for the stress tests to kill on the way. It
// starts from the stress tests' usual player with `prefs` laid over, at `now` if it is set.
struct ShowcaseErrand {
  std::string name;
  int level = 12;
  Json prefs = Json::Object();
  std::optional<DateTime> now;
  std::vector<ShowcaseStep> steps;
};

// What a feature shows of itself to the game's own test programs, from its own folder: pictures for
// the gallery, errands for the stress tests, the buttons by which a patient player leaves its
// screens, and the saved values that keep it out of the way of tests about other things. The game
// itself never reads it.
struct Showcase {
  std::vector<ShowcasePicture> pictures;
  std::vector<ShowcaseErrand> errands;
  std::vector<std::string> exits;
  // Preference key and stored text.
  std::map<std::string, std::string> quiet;
};

}  // namespace boltara
