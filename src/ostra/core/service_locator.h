#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/component.h"
#include "ostra/core/service_manager.h"

namespace boltara::ostra {

// A container of services on a node. What it lacks it looks for in the containers of the node's
// ancestors, then in its scene's, then in the global one.
class ServiceLocator : public Component {
 public:
  static constexpr const char* k_globalServiceLocatorName = "ServiceLocator [Global]";

  // Made at first use, unless a loaded scene holds a ServiceLocatorGlobal.
  static ServiceLocator& Global();
  static ServiceLocator& For(const Component& component);
  static ServiceLocator& ForSceneOf(const Component& component);

  // Name the contract: Register<IRemoteConfig>(*this). See ServiceManager.
  template <class T>
  ServiceLocator& Register(std::type_identity_t<T>& service) {
    _services.Register<T>(service);
    return *this;
  }
  template <class T>
  ServiceLocator& Register(std::shared_ptr<std::type_identity_t<T>> service) {
    _services.Register<T>(std::move(service));
    return *this;
  }

  template <class T>
  T* TryGet() const {
    return static_cast<T*>(Resolve(typeid(T)));
  }
  // Both throw std::invalid_argument when nothing resolves.
  template <class T>
  T& Get() const {
    return *static_cast<T*>(Require(typeid(T), "Could not resolve type '{}'."));
  }
  template <class T>
  const ServiceLocator& Get(T*& service) const {
    service = static_cast<T*>(
        Require(typeid(T), "ServiceLocator.Get: Service of type {} not registered"));
    return *this;
  }

  void ConfigureAsGlobal(bool dontDestroyOnLoad);
  void ConfigureForScene();

 protected:
  void OnDestroy() override;

 private:
  const ServiceLocator* Next() const;
  void* Resolve(const std::type_info& contract) const;
  void* Require(const std::type_info& contract, const char* failureFormat) const;

  ServiceManager _services;
};

// Gives the locator on its node a role, once: when it is created, or earlier on demand.
class Bootstrapper : public Component {
 public:
  ServiceLocator& Container();
  void BootstrapOnDemand();

 protected:
  void OnCreate() override { BootstrapOnDemand(); }
  virtual void Bootstrap() = 0;

 private:
  bool _hasBeenBootstrapped = false;
};

class ServiceLocatorGlobal : public Bootstrapper {
 public:
  bool dontDestroyOnLoad = true;

 protected:
  void Bootstrap() override { Container().ConfigureAsGlobal(dontDestroyOnLoad); }
};

class ServiceLocatorScene : public Bootstrapper {
 protected:
  void Bootstrap() override { Container().ConfigureForScene(); }
};

}  // namespace boltara::ostra
