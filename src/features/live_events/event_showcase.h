#pragma once

#include <string>

#include "engine/json/json.h"
#include "framework/showcase/showcase.h"

namespace boltara::EventShowcase {

// A timed event's saved record as the gallery and the errands lay it over the player's, with the
// score changes that its main popup and its home button have not shown yet.
Json Prefs(const std::string& key, const Json& record, int popupCache, int buttonCache);

// A run that ends a little after the way out of a level has left the home screen calm: its end
// popup then waits for the player's next return there, whose Continue is the gain. The run must end
// with the window that closes on the Monday after the gallery's Saturday.
ShowcaseErrand EndErrand(std::string name, int level, Json prefs, const std::string& endPopup);

}  // namespace boltara::EventShowcase
