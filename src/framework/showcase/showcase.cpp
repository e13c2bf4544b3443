/*
 * Builds showcase steps as plain data: each factory sets the kind and the fields its arguments
 * supply, and the others keep the defaults of ShowcaseStep. Nothing is tapped, awaited or run at
 * this point.
 */
#include "framework/showcase/showcase.h"

#include <utility>

namespace boltara {

ShowcaseStep ShowcaseStep::Start(int level, Json prefs, Json services,
                                 std::optional<DateTime> now) {
  return {.kind = Kind::Start,
          .level = level,
          .prefs = std::move(prefs),
          .services = std::move(services),
          .now = now};
}

ShowcaseStep ShowcaseStep::Tap(std::string button, std::string view) {
  return {.kind = Kind::Tap, .name = std::move(button), .view = std::move(view)};
}

// The arguments come in the opposite order to Tap's: TapIn("Shop", "Buy") stores "Buy" in `name`
// and the node "Shop" in `view`, so `view` must be read together with `kind`.
ShowcaseStep ShowcaseStep::TapIn(std::string node, std::string button) {
  return {.kind = Kind::TapIn, .name = std::move(button), .view = std::move(node)};
}

ShowcaseStep ShowcaseStep::Await(std::string textOrPopup) {
  return {.kind = Kind::Await, .name = std::move(textOrPopup)};
}

ShowcaseStep ShowcaseStep::Wait(double seconds) { return {.kind = Kind::Wait, .seconds = seconds}; }

ShowcaseStep ShowcaseStep::Play() { return {.kind = Kind::Play}; }

ShowcaseStep ShowcaseStep::Win() { return {.kind = Kind::Win}; }

ShowcaseStep ShowcaseStep::GetStuck() { return {.kind = Kind::GetStuck}; }

ShowcaseStep ShowcaseStep::Stage(std::function<void()> action) {
  return {.kind = Kind::Stage, .action = std::move(action)};
}

// `seconds` stays 0 here; a step that needs the longer limit has it set afterwards.
ShowcaseStep ShowcaseStep::Gain(std::string button, std::string view) {
  return {.kind = Kind::Gain, .name = std::move(button), .view = std::move(view)};
}

ShowcaseStep ShowcaseStep::WatchAd() { return {.kind = Kind::WatchAd}; }

}  // namespace boltara
