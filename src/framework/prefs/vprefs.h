#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "engine/json/json_convert.h"
#include "platform/preferences/preference_store.h"

namespace boltara {
namespace detail {

// Logs and answers false when the stored text is null or cannot be read as the type.
bool ReadPref(const std::string& key, const std::type_info& type, void* target, JsonReader read);

template <class T>
T ReadPrefOr(const std::string& key, const T& fallback) {
  T value{};
  return ReadPref(key, typeid(T), &value, &ReadErased<T>) ? value : fallback;
}

}  // namespace detail

// A typed value kept as JSON text under one preference key. Each instance has listeners of its own,
// so a key should have one instance; its cache follows writes by any other, such as the developer
// console's.
template <class T>
class VPrefs {
 public:
  explicit VPrefs(std::string key, T defaultValue = {})
      : _key(std::move(key)), _defaultValue(defaultValue), _cacheValue(std::move(defaultValue)) {}

  const std::string& Key() const { return _key; }
  bool HasKey() const { return Preferences().HasKey(_key); }
  void Delete() { Preferences().DeleteKey(_key); }

  // The default while the key is absent or its text is unreadable.
  T Value() const {
    if (!HasKey()) return _defaultValue;
    const std::uint64_t version = Preferences().Version(_key);
    if (!std::exchange(_initCache, true) || _cacheVersion != version) {
      _cacheValue = detail::ReadPrefOr(_key, _defaultValue);
      _cacheVersion = version;
    }
    return _cacheValue;
  }

  // Notifies even when the value is the same.
  void SetValue(const T& value) {
    Preferences().SetString(_key, ToJsonText(value));
    _cacheValue = value;
    _initCache = true;
    _cacheVersion = Preferences().Version(_key);
    _onValueChange.Raise(value);
  }

  Subscription RegisterOnValueChange(const Object& owner, Signal<const T&>::Handler action) {
    return _onValueChange.Subscribe(owner, std::move(action));
  }

 private:
  std::string _key;
  T _defaultValue;
  mutable bool _initCache = false;
  mutable std::uint64_t _cacheVersion = 0;
  mutable T _cacheValue;
  Signal<const T&> _onValueChange;
};

using PrefsBool = VPrefs<bool>;
using PrefsInt = VPrefs<int>;
using PrefsFloat = VPrefs<float>;
using PrefsString = VPrefs<std::string>;
using PrefsStringArray = VPrefs<std::vector<std::string>>;
using PrefsDateTime = VPrefs<DateTime>;

extern template class VPrefs<bool>;
extern template class VPrefs<int>;
extern template class VPrefs<float>;
extern template class VPrefs<std::string>;
extern template class VPrefs<std::vector<std::string>>;
extern template class VPrefs<DateTime>;

}  // namespace boltara
