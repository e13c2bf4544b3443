#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/damaged_files.h"
#include "engine/json/json_convert.h"
#include "engine/json/json_limits.h"

namespace boltara {

// An asset is missing or malformed. The message names the file, and the member where there is one.
class AssetError : public DamagedFileError {
 public:
  AssetError(std::string_view name, std::string_view problem);
};

// The files that ship with the game. A name is a path below the assets folder, with its extension:
// "config/ColorConfig.json". One that would leave the folder is an AssetError. Nothing is cached.
class Assets {
 public:
  static void SetRoot(std::string folder);
  static const std::string& Root();

  static bool Exists(std::string_view name);
  // Whether or not the file is there.
  static std::string PathOf(std::string_view name);
  // The names of all files in and below a folder that end in the suffix, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view suffix = {});

  static std::string ReadText(std::string_view name);

  // These three add ".json" to a name that lacks it. What is loaded is also checked against its
  // limits.
  static Json ReadJson(std::string_view name);
  template <class T>
  static void LoadInto(std::string_view name, T& value) {
    Read(name, &value, [](const Json& json, void* target) {
      ReadInto(json, *static_cast<T*>(target));
      CheckWithinLimits(*static_cast<T*>(target));
    });
  }
  template <class T>
  static T Load(std::string_view name) {
    T value{};
    LoadInto(name, value);
    return value;
  }

 private:
  static void Read(std::string_view name, void* target, detail::JsonReader read);
};

}  // namespace boltara
