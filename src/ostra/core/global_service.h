#pragma once

#include <memory>

#include "ostra/core/debugger.h"
#include "ostra/core/service_locator.h"

namespace boltara::ostra {

// How the SDK and the game hand each other services: through the global container.
template <class T>
struct IGlobalService {
  // Null, after an error line, when none is registered.
  static T* Global() {
    T* service = TryGet();
    if (!service) Debugger::LogError(TypeName<T>() + " is null!");
    return service;
  }
  // Without the error line.
  static T* TryGet() { return ServiceLocator::Global().TryGet<T>(); }
  static bool Exist() { return TryGet() != nullptr; }

  static void Register(T& service) { ServiceLocator::Global().Register<T>(service); }
  static void Register(std::shared_ptr<T> service) {
    ServiceLocator::Global().Register<T>(std::move(service));
  }
};

}  // namespace boltara::ostra
