#include "features/live_events/event_showcase.h"

#include <utility>

#include "features/live_events/display_cache.h"

namespace boltara::EventShowcase {
namespace {

// Long enough for the home screen's queue to settle and the run to end behind it.
constexpr double kUntilRunEnds = 25;

}  // namespace

Json Prefs(const std::string& key, const Json& record, int popupCache, int buttonCache) {
  return Json::Object({{key, record.Dump()},
                       {key + std::string(DisplayCache::kPopup), popupCache},
                       {key + std::string(DisplayCache::kButton), buttonCache}});
}

ShowcaseErrand EndErrand(std::string name, int level, Json prefs, const std::string& endPopup) {
  using Step = ShowcaseStep;
  // Twenty seconds before that Monday's midnight.
  const DateTime beforeWindowEnd{2026, 3, 8, 23, 59, 40, DateTimeKind::Utc};
  return {.name = std::move(name),
          .level = level,
          .prefs = std::move(prefs),
          .now = beforeWindowEnd,
          .steps = {Step::Wait(kUntilRunEnds), Step::Play(), Step::Tap("btnPause"),
                    Step::Tap("btnHome", "PopupPause"), Step::Await(endPopup), Step::Wait(1),
                    Step::Gain("_BtnContinue", endPopup), Step::Wait(2)}};
}

}  // namespace boltara::EventShowcase
