#include "framework/prefs/vprefs.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace boltara {
namespace {

// The JSON text of a key. A number that was stored as a number, as a prepared save may hold,
// reads as its digits.
std::string StoredText(const std::string& key) {
  const PreferenceStore& store = Preferences();
  std::string text = store.GetString(key);
  if (!text.empty()) return text;
  const auto found = store.All().find(key);
  if (found == store.All().end()) return text;
  if (const auto* whole = std::get_if<std::int64_t>(&found->second)) return std::to_string(*whole);
  if (const auto* real = std::get_if<double>(&found->second)) return fmt::format("{}", *real);
  return text;
}

}  // namespace

bool detail::ReadPref(const std::string& key, const std::type_info& type, void* target,
                      JsonReader read) {
  try {
    const Json json = Json::Parse(StoredText(key));
    if (json.IsNull()) throw JsonError("it is null");
    read(json, target);
    return true;
  } catch (const JsonError& error) {
    Log::Info("Cannot read the preference \"{}\" as {} ({}); the default value is used", key,
              TypeName(type), error.what());
    return false;
  }
}

template class VPrefs<bool>;
template class VPrefs<int>;
template class VPrefs<float>;
template class VPrefs<std::string>;
template class VPrefs<std::vector<std::string>>;
template class VPrefs<DateTime>;

}  // namespace boltara
