#pragma once

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "framework/prefs/vprefs.h"

namespace boltara {

// The base of a feature's record holder: one live record, kept whole under one key. The subclass
// changes RuntimeValue() and calls Save(); nothing is written behind its back.
template <class T>
class SaveData {
 public:
  explicit SaveData(std::string key) : _key(std::move(key)) {}
  virtual ~SaveData() = default;

  const std::string& Key() const { return _key; }
  T& RuntimeValue() { return _runtimeValue; }
  const T& RuntimeValue() const { return _runtimeValue; }
  void SetRuntimeValue(T value) { _runtimeValue = std::move(value); }

  // Loads the stored record, or an empty one, and drops what was not saved.
  virtual void Init() {
    _runtimeValue = VPrefs<T>(_key).Value();
    _initialized = true;
  }

  void Save() {
    if (_initialized) {
      Preferences().SetString(_key, ToJsonText(_runtimeValue));
    } else {
      Log::Error("SaveData not initialized");
    }
  }

 private:
  std::string _key;
  T _runtimeValue{};
  bool _initialized = false;
};

}  // namespace boltara
