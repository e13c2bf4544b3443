/*
 * Moves a component through its life with flags that let each step happen once: injected, created,
 * shut down. Whether it is live is derived from these, its own switch and its node, and
 * FollowNodeState turns a change of that into the enable and disable callbacks.
 */
#include "engine/scene/component.h"

#include "engine/core/global.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace boltara {

using detail::World;

Component::Component() = default;
// The node and the progress flags are not copied, so a clone goes through injection and creation
// itself.
Component::Component(const Component& other) : TaskOwner(other), _enabled(other._enabled) {}
Component::~Component() = default;

Node& Component::GetNode() const {
  if (!_node) throw MissingObjectError();
  return *_node;
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_node) FollowNodeState();
}

void Component::Destroy() { Global<World>().DestroyLater(*this); }

TaskHandle Component::RunWhileActive(TaskBase task) {
  if (!_node || !_node->IsActiveInHierarchy()) return {};
  return Own(std::move(task), Span::WhileActive);
}

void Component::InjectOnce() {
  if (std::exchange(_injected, true)) return;
  auto* injected = dynamic_cast<IInjected*>(this);
  if (!injected) return;
  bool hasItsServices = false;
  // The flag is set after Inject, so it stays false when an error ends the step.
  World::Guard(*this, [&] {
    injected->Inject();
    hasItsServices = true;
  });
  if (hasItsServices) return;
  // Whoever used it, and each later step, would reach for what is not there.
  _shutDown = true;
  MarkDestroyed();
}

void Component::CreateOnce() {
  if (_created || _shutDown || !_node->IsActiveInHierarchy()) return;
  InjectOnce();
  if (!_shutDown && !std::exchange(_created, true)) World::Guard(*this, [this] { OnCreate(); });
}

void Component::FollowNodeState() {
  const bool active = _node->IsActiveInHierarchy();
  if (!active) EndTasks(Span::WhileActive);
  const bool live = active && _enabled && _created && !_shutDown;
  // Stored before the callback runs, so a callback that switches the component meets the new
  // state.
  if (std::exchange(_live, live) == live) return;
  if (live) {
    Global<World>().AddLive(*this);
    World::Guard(*this, [this] { OnEnable(); });
  } else {
    Global<World>().RemoveLive(*this);
    World::Guard(*this, [this] { OnDisable(); });
  }
}

void Component::Shutdown() {
  if (std::exchange(_shutDown, true)) return;
  // With _shutDown set this can only end in not live, so OnDisable comes before OnDestroy.
  FollowNodeState();
  EndTasks(Span::UntilDestroyed);
  if (_created) World::Guard(*this, [this] { OnDestroy(); });
}

void Component::Release() {
  Shutdown();
  // Once more, for tasks that OnDestroy started.
  EndTasks(Span::UntilDestroyed);
  MarkDestroyed();
  // Node::Release loops until this list is empty.
  std::erase(std::exchange(_node, nullptr)->_components, this);
  Global<World>().Bury(std::move(_self));
}

}  // namespace boltara
