/*
 * Holds the default transitions as optional values and hands them out as plain pointers. The two
 * friend functions fill and check the entries from outside.
 */
#pragma once

#include <optional>

#include "engine/json/json.h"
#include "framework/config/game_config.h"
#include "ui/transitions/ui_transition.h"

namespace boltara {

// The default transitions of pages and popups. Any of them may be null.
class NavigatorDatabase : public GameConfig {
 public:
  friend void ReadJson(const Json& json, NavigatorDatabase& database);
  friend void CheckLimits(const NavigatorDatabase& database);

  UITransitionAnimationSO* DefaultPageEnterAnimation() { return OrNull(_pageEnter); }
  UITransitionAnimationSO* DefaultPageExitAnimation() { return OrNull(_pageExit); }
  UITransitionAnimationSO* DefaultPopupEnterAnimation() { return OrNull(_popupEnter); }
  UITransitionAnimationSO* DefaultPopupExitAnimation() { return OrNull(_popupExit); }

 private:
  using Entry = std::optional<SimpleUITransitionAnimationSO>;
  // The pointer leads into the entry, which the database owns. It must not outlive the database,
  // nor be kept while ReadJson fills that entry anew.
  static UITransitionAnimationSO* OrNull(Entry& entry) { return entry ? &*entry : nullptr; }

  Entry _pageEnter, _pageExit, _popupEnter, _popupExit;
};

}  // namespace boltara
