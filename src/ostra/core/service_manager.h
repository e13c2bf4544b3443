#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace boltara::ostra {

// The services of one container, by contract. The first registration of a contract stands.
class ServiceManager {
 public:
  // Somebody else owns it. If it is an Object, the registration ends when that is destroyed.
  template <class T>
  void Register(T& service) {
    Add({&typeid(T), &service, nullptr}, dynamic_cast<const Object*>(&service));
  }
  // The container keeps it.
  template <class T>
  void Register(std::shared_ptr<T> service) {
    Add({&typeid(T), service.get(), service}, nullptr);
  }

  template <class T>
  T* TryGet() const {
    return static_cast<T*>(Find(typeid(T)));
  }
  // Throws std::invalid_argument when there is none.
  template <class T>
  T& Get() const {
    return *static_cast<T*>(Require(typeid(T)));
  }

  void* Find(const std::type_info& contract) const;
  // The contracts that have a service, in order of registration.
  std::vector<const std::type_info*> RegisteredServices() const;

 private:
  struct Entry {
    bool IsAlive() const { return !lifetime || lifetime->object; }

    const std::type_info* contract;
    void* service;
    std::shared_ptr<void> kept;
    std::shared_ptr<const Lifetime> lifetime;
  };

  void Add(Entry entry, const Object* object);
  void* Require(const std::type_info& contract) const;

  std::vector<Entry> _services;
};

}  // namespace boltara::ostra
