#pragma once

#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace boltara::ostra {

// A settings asset named after its class: assets/config/<T>.json.
template <class T>
class ScriptableSetting {
 public:
  // Null when there is no such asset; one that was found is kept for the run.
  static T* Instance() {
    std::optional<T>& instance = Global<std::optional<T>>();
    if (!instance && Assets::Exists(FileName())) instance = Assets::Load<T>(FileName());
    if (!instance) Log::Info("Failed to get instance of {}", TypeName<T>());
    return instance ? &*instance : nullptr;
  }

  // Throws an AssetError when there is no such asset.
  static T& Required() {
    if (T* instance = Instance()) return *instance;
    throw AssetError(FileName(), "missing");
  }

  static bool IsExist() { return Global<std::optional<T>>() || Assets::Exists(FileName()); }

 private:
  static std::string FileName() { return "config/" + TypeName<T>() + ".json"; }
};

}  // namespace boltara::ostra
