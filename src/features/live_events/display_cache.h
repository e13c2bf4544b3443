#pragma once

#include <string>
#include <string_view>

#include "engine/core/saturate.h"
#include "framework/prefs/vprefs.h"

namespace boltara {

// The change of an event's score that one viewer has not shown yet, kept beside the event's
// record. The viewer lays out at score minus the cache, animates to the score, then claims the
// cache, which sets it to 0. A viewer that never comes lets it pile up.
class DisplayCache {
 public:
  // Of the home button, and of the event's main popup.
  static constexpr std::string_view kButton = "_ScoreButtonCache";
  static constexpr std::string_view kPopup = "_ScorePopupCache";

  DisplayCache(std::string_view eventKey, std::string_view suffix)
      : _pref(std::string(eventKey) + std::string(suffix)) {}

  int Value() const { return _pref.Value(); }
  // What the viewer showed last.
  int Shown(int score) const { return SaturatedDifference(score, Value()); }
  void Add(int change) { _pref.SetValue(SaturatedSum(Value(), change)); }
  void Set(int value) { _pref.SetValue(value); }
  void Claim() { Set(0); }

 private:
  VPrefs<int> _pref;
};

}  // namespace boltara
