/*
 * Holds services in registration order and finds them by a linear scan over their contract types.
 * Entries whose object has been destroyed stay in the list but are passed over by lookups and
 * listings.
 */
#include "ostra/core/service_manager.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace boltara::ostra {

void ServiceManager::Add(Entry entry, const Object* object) {
  // Find passes over dead entries, so a contract can be registered again once its object is gone.
  if (Find(*entry.contract)) {
    Log::Error("ServiceManager.Register: Service of type {} already registered",
               TypeName(*entry.contract));
    return;
  }
  // Without an object the lifetime stays null, which IsAlive takes as alive.
  if (object) entry.lifetime = object->GetLifetime();
  _services.push_back(std::move(entry));
}

void* ServiceManager::Find(const std::type_info& contract) const {
  for (const Entry& entry : _services) {
    if (*entry.contract == contract && entry.IsAlive()) return entry.service;
  }
  return nullptr;
}

void* ServiceManager::Require(const std::type_info& contract) const {
  if (void* service = Find(contract)) return service;
  throw std::invalid_argument(
      fmt::format("ServiceManager.Get: Service of type {} not registered", TypeName(contract)));
}

std::vector<const std::type_info*> ServiceManager::RegisteredServices() const {
  std::vector<const std::type_info*> contracts;
  for (const Entry& entry : _services) {
    if (entry.IsAlive()) contracts.push_back(entry.contract);
  }
  return contracts;
}

}  // namespace boltara::ostra
