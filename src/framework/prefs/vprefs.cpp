/*
 * Parses a preference's stored JSON through a type-erased reader, and turns JSON errors into a
 * logged false so that the caller can fall back.
 */
#include "framework/prefs/vprefs.h"

#include "engine/core/log.h"

namespace boltara {

bool detail::ReadPref(const std::string& key, const std::type_info& type, void* target,
                      JsonReader read) {
  try {
    const Json json = Json::Parse(Preferences().GetText(key));
    // Caught just below, so a null takes the same logged path as unreadable text.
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
