#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/object.h"

namespace boltara {

// Finds the implementation of a contract by the contract's type. A later registration replaces an
// earlier one; when the later one is an Object that is destroyed, the earlier serves again if it is
// still there, so that a scene's substitute gives way to the service it stood in for. With no
// contract named, an implementation is registered under its own class.
class Services {
 public:
  // An object that somebody else owns, usually a component registered by its scene's template:
  // Services::Set<IAudioService, IBoltaraAudioService>(node.Add<SoundController>()).
  // If it is an Object, the registration ends when that is destroyed.
  template <class... Contracts, class Impl>
  static Impl& Set(Impl& service) {
    Register<Contracts...>(service, nullptr);
    return service;
  }

  // A plain service, made now and kept for the run.
  template <class Impl, class... Contracts, class... Args>
  static Impl& Create(Args&&... args) {
    const auto service = std::make_shared<Impl>(std::forward<Args>(args)...);
    Register<Contracts...>(*service, service);
    return *service;
  }

  // A plain service or an asset, made or loaded when one of its contracts is first asked for.
  template <class Impl, class... Contracts>
  static void Lazy(std::function<std::shared_ptr<Impl>()> make = &std::make_shared<Impl>) {
    if constexpr (sizeof...(Contracts) == 0) {
      Lazy<Impl, Impl>(std::move(make));
    } else {
      const auto shared = [make, made = std::make_shared<std::shared_ptr<Impl>>()] {
        return *made ? *made : *made = make();
      };
      (Defer(typeid(Contracts),
             [shared] {
               const auto service = shared();
               Register<Contracts>(*service, service);
             }),
       ...);
    }
  }

  template <class Contract>
  static void Unset() {
    Remove(typeid(Contract));
  }

  // Null when there is none. Do not keep the pointer across a frame; keep a Ref, or ask again.
  template <class Contract>
  static Contract* TryGet() {
    return static_cast<Contract*>(Find(typeid(Contract)));
  }

  // Fails with an error that names the contract.
  template <class Contract>
  static Contract& Get() {
    return *static_cast<Contract*>(Require(typeid(Contract)));
  }

 private:
  template <class... Contracts, class Impl>
  static void Register(Impl& service, const std::shared_ptr<void>& kept) {
    if constexpr (sizeof...(Contracts) == 0) {
      Register<Impl>(service, kept);
    } else {
      const Object* object = nullptr;
      if constexpr (std::is_polymorphic_v<Impl>) object = dynamic_cast<const Object*>(&service);
      (Put(typeid(Contracts), static_cast<Contracts*>(&service), object, kept), ...);
    }
  }

  static void Put(const std::type_info& contract, void* service, const Object* object,
                  std::shared_ptr<void> kept);
  static void Defer(const std::type_info& contract, std::function<void()> resolve);
  static void Remove(const std::type_info& contract);
  static void* Find(const std::type_info& contract);
  static void* Require(const std::type_info& contract);
};

// The shortcuts of a contract: `class ICoinService : public IService<ICoinService>`.
template <class T>
class IService {
 public:
  virtual ~IService() = default;

  static T& Service() { return Services::Get<T>(); }
  static T* TryGet() { return Services::TryGet<T>(); }
};

}  // namespace boltara
