/*
 * Finds services by walking a chain of containers, and records which container is the global one
 * and which serve a scene. Global, For and ForSceneOf pick a container to start from; Resolve then
 * follows Next until one has the contract. The roles live in one shared record, filled by
 * ConfigureAsGlobal and ConfigureForScene when a bootstrapper runs. A lookup may come before a
 * bootstrapper's own creation, so it bootstraps the one it finds on demand.
 */
#include "ostra/core/service_locator.h"

#include <map>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace boltara::ostra {
namespace {

struct Containers {
  Ref<ServiceLocator> global;
  // By the id of the scene's root.
  std::map<int, Ref<ServiceLocator>> sceneContainers;
};

Containers& Known() { return Global<Containers>(); }

const Node& SceneOf(const Component& component) {
  const Node* node = &component.GetNode();
  while (node->Parent()) node = node->Parent();
  return *node;
}

ServiceLocator* ContainerOf(const Node& scene) {
  const auto found = Known().sceneContainers.find(scene.InstanceId());
  return found == Known().sceneContainers.end() ? nullptr : found->second.Get();
}

}  // namespace

ServiceLocator& ServiceLocator::Global() {
  if (!Known().global) {
    if (auto* placed = Scenes::Find<ServiceLocatorGlobal>()) placed->BootstrapOnDemand();
  }
  // Checked again rather than in an else: a bootstrapper runs only once, so finding a placed one
  // does not ensure that the role is filled.
  if (!Known().global) {
    Scenes::KeepAlive()
        .AddChild(k_globalServiceLocatorName)
        .Add<ServiceLocatorGlobal>()
        .BootstrapOnDemand();
  }
  return *Known().global;
}

ServiceLocator& ServiceLocator::For(const Component& component) {
  auto* nearest = component.GetNode().GetInParents<ServiceLocator>();
  return nearest ? *nearest : ForSceneOf(component);
}

ServiceLocator& ServiceLocator::ForSceneOf(const Component& component) {
  const Node& scene = SceneOf(component);
  // A component that is itself the scene's container is passed over, here and in the loop, so that
  // Next does not get a container as its own successor.
  if (ServiceLocator* known = ContainerOf(scene); known && known != &component) return *known;
  // Only direct children of the scene's root are looked at; a ServiceLocatorScene placed deeper is
  // found only once it has registered itself.
  for (const Node* object : scene.Children()) {
    auto* bootstrapper = object->Get<ServiceLocatorScene>();
    if (!bootstrapper || &bootstrapper->Container() == &component) continue;
    bootstrapper->BootstrapOnDemand();
    return bootstrapper->Container();
  }
  return Global();
}

void ServiceLocator::ConfigureAsGlobal(bool dontDestroyOnLoad) {
  if (Known().global == this) {
    Log::Warning("ServiceLocator.ConfigureAsGlobal: Already configured as global");
  } else if (Known().global) {
    Log::Error(
        "ServiceLocator.ConfigureAsGlobal: Another ServiceLocator is already configured as global");
  } else {
    Known().global = this;
    Node& keepAlive = Scenes::KeepAlive();
    if (dontDestroyOnLoad && GetNode().Parent() != &keepAlive) GetNode().SetParent(keepAlive);
  }
}

void ServiceLocator::ConfigureForScene() {
  const Node& scene = SceneOf(*this);
  if (ContainerOf(scene)) {
    Log::Error(
        "ServiceLocator.ConfigureForScene: Another ServiceLocator is already configured for this "
        "scene");
    return;
  }
  Known().sceneContainers[scene.InstanceId()] = this;
}

void ServiceLocator::OnDestroy() {
  // Searches by container, not by scene id, so the entry goes even if the node has since moved
  // below another root.
  std::erase_if(Known().sceneContainers, [&](const auto& entry) { return entry.second == this; });
}

const ServiceLocator* ServiceLocator::Next() const {
  if (Known().global == this) return nullptr;
  // Starts at the parent, so that this container cannot be found again.
  const Node* parent = GetNode().Parent();
  if (const auto* above = parent ? parent->GetInParents<ServiceLocator>() : nullptr) return above;
  // Straight on, since two containers that both claim the scene would hand over to each other.
  if (ContainerOf(SceneOf(*this)) == this) return &Global();
  return &ForSceneOf(*this);
}

// The nearest container wins: from A, below B, in a scene served by S, the order is A, B, S, then
// the global one.
void* ServiceLocator::Resolve(const std::type_info& contract) const {
  for (const ServiceLocator* container = this; container; container = container->Next()) {
    if (void* service = container->_services.Find(contract)) return service;
  }
  return nullptr;
}

void* ServiceLocator::Require(const std::type_info& contract, const char* failureFormat) const {
  if (void* service = Resolve(contract)) return service;
  throw std::invalid_argument(fmt::format(fmt::runtime(failureFormat), TypeName(contract)));
}

ServiceLocator& Bootstrapper::Container() { return GetNode().GetOrAdd<ServiceLocator>(); }

void Bootstrapper::BootstrapOnDemand() {
  // The flag is set before Bootstrap runs, so a call made during it, or OnCreate coming later,
  // does not configure the container twice.
  if (!std::exchange(_hasBeenBootstrapped, true)) Bootstrap();
}

}  // namespace boltara::ostra
