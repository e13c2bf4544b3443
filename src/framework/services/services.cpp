#include "framework/services/services.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/global.h"

namespace boltara {
namespace {

struct Entry {
  void* service = nullptr;
  std::shared_ptr<const Lifetime> lifetime;  // Null for a service that is no Object.
  std::function<void()> resolve;
};

struct Registry {
  std::unordered_map<std::type_index, Entry> entries;
  std::unordered_map<std::type_index, void*> fallbacks;
  // Even a replaced service is kept: somebody may have been handed it.
  std::vector<std::shared_ptr<void>> kept;
};

}  // namespace

void Services::Put(const std::type_info& contract, void* service, const Object* object,
                   std::shared_ptr<void> kept) {
  auto& registry = Global<Registry>();
  registry.entries[contract] = {service, object ? object->GetLifetime() : nullptr};
  if (kept) registry.kept.push_back(std::move(kept));
}

void Services::PutFallback(const std::type_info& contract, void* service,
                           std::shared_ptr<void> kept) {
  auto& registry = Global<Registry>();
  registry.fallbacks[contract] = service;
  registry.kept.push_back(std::move(kept));
}

void Services::Defer(const std::type_info& contract, std::function<void()> resolve) {
  Global<Registry>().entries[contract] = {.resolve = std::move(resolve)};
}

void Services::Remove(const std::type_info& contract) {
  Global<Registry>().entries.erase(contract);
}

void* Services::Find(const std::type_info& contract) {
  auto& registry = Global<Registry>();
  const auto fallback = [&]() -> void* {
    const auto found = registry.fallbacks.find(contract);
    return found == registry.fallbacks.end() ? nullptr : found->second;
  };
  const auto found = registry.entries.find(contract);
  if (found == registry.entries.end()) return fallback();
  const Entry& entry = found->second;
  // A copy, since resolving replaces the entry.
  if (const auto resolve = entry.resolve) resolve();
  const bool isLive = entry.service && (!entry.lifetime || entry.lifetime->object);
  return isLive ? entry.service : fallback();
}

void* Services::Require(const std::type_info& contract) {
  if (void* service = Find(contract)) return service;
  throw std::runtime_error("No service is registered for " + TypeName(contract));
}

}  // namespace boltara
