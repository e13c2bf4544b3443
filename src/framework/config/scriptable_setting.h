#pragma once

#include <stdexcept>

#include "engine/core/global.h"
#include "framework/config/configs.h"

namespace boltara {

// A configuration of which there is one, named after its class T.
template <class T>
class ScriptableSetting : public GameConfig {
 public:
  static bool IsExist() { return Configs::Exists(TypeName<T>()); }

  static T& gInstance() {
    T*& instance = Global<Cache>().instance;
    if (instance) return *instance;
    if (!IsExist()) {
      throw std::runtime_error("Scriptable setting for " + TypeName<T>() +
                               " must be create before use!");
    }
    return *(instance = &Configs::Get<T>(TypeName<T>()));
  }

 private:
  struct Cache {
    T* instance = nullptr;
  };
};

}  // namespace boltara
