/*
 * Fills and edits click records, the last created of which stays in one shared instance.
 */
#include "features/tracking/analytics_schema.h"

#include <utility>

#include "engine/core/global.h"

namespace boltara::Analytics {

Event_UI_TRACK& Event_UI_TRACK::SharedEvent() { return Global<Event_UI_TRACK>(); }

// Returns a copy of the shared record, so a later Create does not change what an earlier caller
// holds.
Event_UI_TRACK Event_UI_TRACK::Create(std::string placement, std::string buttonName) {
  return SharedEvent() = {EVENT_NAME::ui_track, ACTION_TYPE::_action, ACTION_NAME::_click,
                          std::move(placement), std::move(buttonName)};
}

// Changes this record but returns a copy, so a second setter chained to the call edits the copy
// alone.
Event_UI_TRACK Event_UI_TRACK::SetPlacement(std::string text) {
  placement = std::move(text);
  return *this;
}

Event_UI_TRACK Event_UI_TRACK::SetButtonName(std::string text) {
  button_name = std::move(text);
  return *this;
}

}  // namespace boltara::Analytics
