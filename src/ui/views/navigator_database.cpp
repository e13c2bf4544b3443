/*
 * Reads the default transitions from JSON and checks them. ReadJson goes through a struct of
 * optionals and copies over the members that have a value; CheckLimits then examines the entries
 * that are set and reports a bad one by its member name.
 */
#include "ui/views/navigator_database.h"

#include "engine/json/json_limits.h"

namespace boltara {
namespace {

struct NavigatorFile {
  std::optional<TransitionSteps> defaultPageEnterAnimation, defaultPageExitAnimation;
  std::optional<TransitionSteps> defaultPopupEnterAnimation, defaultPopupExitAnimation;
};
// These names are the keys in the JSON. CheckLimits repeats them as strings, so a rename has to be
// made there too.
BOOST_DESCRIBE_STRUCT(NavigatorFile, (),
                      (defaultPageEnterAnimation, defaultPageExitAnimation,
                       defaultPopupEnterAnimation, defaultPopupExitAnimation))

}  // namespace

void ReadJson(const Json& json, NavigatorDatabase& database) {
  const auto file = FromJson<NavigatorFile>(json);
  const auto fill = [](auto& entry, const std::optional<TransitionSteps>& steps) {
    // A member without a value leaves the entry as it was, which is null in a new database.
    if (steps) entry.emplace(*steps);
  };
  fill(database._pageEnter, file.defaultPageEnterAnimation);
  fill(database._pageExit, file.defaultPageExitAnimation);
  fill(database._popupEnter, file.defaultPopupEnterAnimation);
  fill(database._popupExit, file.defaultPopupExitAnimation);
}

void CheckLimits(const NavigatorDatabase& database) {
  const auto check = [](const char* member, const NavigatorDatabase::Entry& entry, bool enters) {
    if (!entry) return;
    CheckMemberWithinLimits(member, entry->steps);
    try {
      // Only entrances are held to a resting place: the view stays on the screen after one, but is
      // switched off after an exit.
      if (enters) CheckRestingPlace(entry->steps);
    } catch (const JsonError& error) {
      // The check sees the steps alone, so the name of the member is joined to its error here.
      throw error.Within(member);
    }
  };
  check("defaultPageEnterAnimation", database._pageEnter, true);
  check("defaultPageExitAnimation", database._pageExit, false);
  check("defaultPopupEnterAnimation", database._popupEnter, true);
  check("defaultPopupExitAnimation", database._popupExit, false);
}

}  // namespace boltara
