#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/json/json_convert.h"
#include "engine/json/json_limits.h"
#include "framework/config/game_config.h"
#include "framework/services/services.h"

namespace boltara {

class ScriptableBase;

// Configuration assets and value assets. Each is the file assets/config/<name>.json, is loaded at
// its first use, and is one shared object for the run. Whatever fails while one is read, checked
// against its limits (json_limits.h) or indexed by its OnLoaded, is an AssetError that names the
// file, and the file is reported to DamagedFiles there and then: the game cannot do without its
// designer data, so no caller that goes on without it may hide the damage.
class Configs {
 public:
  template <std::derived_from<GameConfig> T>
  static T& Get(const std::string& name) {
    return static_cast<T&>(*Load(name, ClassOf<T>()));
  }

  // Makes the asset the service of its contracts, or with none of its own class:
  // Configs::Declare<WTKConfig, IWTKConfig>("WTKConfig").
  template <std::derived_from<GameConfig> T, class... Contracts>
  static void Declare(const std::string& name) {
    SetClass(name, ClassOf<T>());
    Services::Lazy<T, Contracts...>(
        [name] { return std::static_pointer_cast<T>(Load(name, ClassOf<T>())); });
  }

  // For code that knows only a name. The asset must have been declared or loaded, or its file must
  // give one of the plain forms as its "type".
  static ScriptableBase& GetValueAsset(const std::string& name);

  static bool Exists(const std::string& name);

  // For a look-up that finds the configuration without what the game's own data asks of it (a
  // product that a layout sells, missing from the catalogue): reports the file as damaged and
  // throws its AssetError.
  [[noreturn]] static void Refuse(const std::string& name, const std::string& problem);

  // How to make and fill an asset of one class.
  struct Class {
    const std::type_info* type = nullptr;
    std::shared_ptr<GameConfig> (*read)(const Json&) = nullptr;
    bool (*includes)(const GameConfig&) = nullptr;
  };

 private:
  template <class T>
  static Class ClassOf() {
    return {&typeid(T),
            [](const Json& json) -> std::shared_ptr<GameConfig> {
              auto asset = std::make_shared<T>();
              ReadInto(json, *asset);
              CheckWithinLimits(*asset);
              return asset;
            },
            [](const GameConfig& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
  }

  static Class PlainForm(const std::string& name);
  static void SetClass(const std::string& name, const Class& assetClass);
  static std::shared_ptr<GameConfig> Load(const std::string& name, const Class& wanted);
};

}  // namespace boltara
