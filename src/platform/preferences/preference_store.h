#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace boltara {

class Json;

// The key-value store of all player state. A key holds a text, an integer or a real number, and
// reads as the fallback when asked for another kind. This class keeps them in memory; a subclass
// makes them last.
class PreferenceStore {
 public:
  using Value = std::variant<std::string, std::int64_t, double>;
  using Entries = std::map<std::string, Value, std::less<>>;

  virtual ~PreferenceStore() = default;

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  // Whatever the key holds, as text: a number that was stored as one reads as its digits, as a
  // save that was prepared by hand may hold. Empty when the key is missing.
  std::string GetText(std::string_view key) const;

  void SetString(std::string_view key, std::string value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);

  const Entries& All() const { return _entries; }
  // Rises each time the key is given another value or deleted, so that whoever keeps a copy of
  // its value can tell that the copy is old.
  std::uint64_t Version(std::string_view key) const;
  // {key: stored value}
  Json AsJson() const;

  // Hears of every key that is asked for, stored or not. May be empty.
  std::function<void(std::string_view key)> onRead;

 protected:
  // The key was given another value, or deleted.
  virtual void OnChanged(const std::string& /*key*/) {}

  Entries _entries;

 private:
  void Set(std::string_view key, Value value);
  void Changed(const std::string& key);

  std::map<std::string, std::uint64_t, std::less<>> _versions;
  template <class T>
  const T* Find(std::string_view key) const;
};

// The platform's store.
PreferenceStore& Preferences();

}  // namespace boltara
