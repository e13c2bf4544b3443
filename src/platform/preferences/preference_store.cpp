/*
 * Keeps typed values in a sorted map and tracks every change to them. Find, HasKey and GetText
 * announce the key through onRead before they look it up, so a miss is heard too. SetString,
 * SetInt and SetFloat meet in Set, and Set and DeleteKey report real changes through Changed,
 * which raises the key's version and then calls the subclass's hook.
 */
#include "platform/preferences/preference_store.h"

#include <utility>

#include "engine/json/json.h"
#include "platform/platform.h"

namespace boltara {

// Null both for a missing key and for a value of another kind, which is how the typed getters come
// to their fallback. The pointer leads into the map, so the getters copy from it at once.
template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
  if (onRead) onRead(key);
  const auto entry = _entries.find(key);
  return entry == _entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  if (onRead) onRead(key);
  return _entries.contains(key);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<std::int64_t>(key);
  // A stored 3000000000 does not fit a 32-bit int and reads as the fallback, not as a wrapped
  // number.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<double>(key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string PreferenceStore::GetText(std::string_view key) const {
  if (onRead) onRead(key);
  const auto entry = _entries.find(key);
  if (entry == _entries.end()) return {};
  if (const auto* text = std::get_if<std::string>(&entry->second)) return *text;
  if (const auto* whole = std::get_if<std::int64_t>(&entry->second)) return std::to_string(*whole);
  return Json(std::get<double>(entry->second)).Dump();
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
  Set(key, std::move(value));
}
void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }

// By way of its decimal form, so that the store shows 0.1 for 0.1f.
void PreferenceStore::SetFloat(std::string_view key, float value) {
  Set(key, Json(value).AsDouble());
}

void PreferenceStore::Set(std::string_view key, Value value) {
  // A new entry starts as an empty string. Without the test of added, storing "" under a new key
  // would look like no change and go unreported.
  const auto [entry, added] = _entries.try_emplace(std::string(key));
  // The kind counts as well: the integer 1 and the real number 1.0 are different values.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  Changed(entry->first);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  // Copied before the erase, since the view may point into the very entry that goes, while Changed
  // still needs the name.
  const std::string name(key);
  if (_entries.erase(name) > 0) Changed(name);
}

void PreferenceStore::Changed(const std::string& key) {
  // Counted before the hook runs, so the hook sees the new version. A deleted key keeps its count:
  // set, deleted and set again, it stands at 3.
  ++_versions[key];
  OnChanged(key);
}

std::uint64_t PreferenceStore::Version(std::string_view key) const {
  const auto found = _versions.find(key);
  return found == _versions.end() ? 0 : found->second;
}

Json PreferenceStore::AsJson() const {
  Json json = Json::Object();
  for (const auto& [key, value] : _entries) {
    json.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  return json;
}

PreferenceStore& Preferences() { return *Platform::Get().preferences; }

}  // namespace boltara
