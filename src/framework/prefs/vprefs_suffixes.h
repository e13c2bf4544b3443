#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "framework/prefs/vprefs.h"

namespace boltara {

// One preference for each member of a described enumeration, or for each text, under the keys
// "<stem>_<suffix>". Nothing is cached.
template <class TSuffixesType, class TValue>
class VPrefsSuffixes {
 public:
  explicit VPrefsSuffixes(std::string key, TValue defaultValue = {})
      : _key(std::move(key)), _defaultValue(std::move(defaultValue)) {}

  std::string GetPrefKey(const TSuffixesType& suffixes) const {
    if constexpr (std::is_enum_v<TSuffixesType>) {
      return _key + "_" + EnumName(suffixes);
    } else {
      return _key + "_" + suffixes;
    }
  }

  TValue GetValue(const TSuffixesType& suffixes) const { return Pref(suffixes).Value(); }

  void SetValue(const TSuffixesType& suffixes, const TValue& value) {
    Pref(suffixes).SetValue(value);
    OnValueChange.Raise(suffixes, value);
  }

  Signal<TSuffixesType, TValue> OnValueChange;

 private:
  VPrefs<TValue> Pref(const TSuffixesType& suffixes) const {
    return VPrefs<TValue>(GetPrefKey(suffixes), _defaultValue);
  }

  std::string _key;
  TValue _defaultValue;
};

}  // namespace boltara
