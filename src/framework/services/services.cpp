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

  bool IsGone() const { return lifetime && !lifetime->object; }
};

struct Registry {
  // The latest registration last. One that an object made gives way, when the object goes, to the
  // one it replaced, such as a developer scene's substitute to the game's own service.
  std::unordered_map<std::type_index, std::vector<Entry>> entries;
  // Even a replaced service is kept: somebody may have been handed it.
  std::vector<std::shared_ptr<void>> kept;
};

}  // namespace

void Services::Put(const std::type_info& contract, void* service, const Object* object,
                   std::shared_ptr<void> kept) {
  auto& registry = Global<Registry>();
  std::vector<Entry>& stack = registry.entries[contract];
  // Only a registration by an object can end and uncover the one under it.
  if (!object) stack.clear();
  std::erase_if(stack, [&](const Entry& entry) { return entry.IsGone() || entry.resolve; });
  stack.push_back({service, object ? object->GetLifetime() : nullptr});
  if (kept) registry.kept.push_back(std::move(kept));
}

void Services::Defer(const std::type_info& contract, std::function<void()> resolve) {
  Global<Registry>().entries[contract] = {{.resolve = std::move(resolve)}};
}

void Services::Remove(const std::type_info& contract) {
  Global<Registry>().entries.erase(contract);
}

void* Services::Find(const std::type_info& contract) {
  auto& registry = Global<Registry>();
  const auto found = registry.entries.find(contract);
  if (found == registry.entries.end()) return nullptr;
  std::vector<Entry>& stack = found->second;
  // A copy, since resolving replaces the entry.
  std::function<void()> resolve;
  if (!stack.empty()) resolve = stack.back().resolve;
  if (resolve) resolve();
  while (!stack.empty() && stack.back().IsGone()) stack.pop_back();
  return !stack.empty() ? stack.back().service : nullptr;
}

void* Services::Require(const std::type_info& contract) {
  if (void* service = Find(contract)) return service;
  throw std::runtime_error("No service is registered for " + TypeName(contract));
}

}  // namespace boltara
