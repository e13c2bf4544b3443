/*
 * Drives components through the engine's phases and carries out queued destruction. Enabled
 * components sit in _live, and those not yet started also in _unstarted, which is emptied before
 * each update step. Destruction only queues Refs until the Destroy phase, which starts the last
 * newcomers, destroys what is doomed and then closes the gaps in _live.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace boltara::detail {

template <class Step>
void World::ForEachLive(Step step) {
  // The count is fixed first, so components enabled during a step wait for the next one. Indexing
  // stays valid when _live grows and reallocates.
  const size_t count = _live.size();
  for (size_t i = 0; i < count; ++i) {
    if (Component* component = _live[i]) Guard(*component, [&] { step(*component); });
  }
}

World::World() {
  Engine::On(Phase::Start).Subscribe(*this, &World::StartNewComponents);
  Engine::On(Phase::Update).Subscribe(*this, [this] { Update(&Component::OnUpdate); });
  Engine::On(Phase::LateUpdate).Subscribe(*this, [this] { Update(&Component::OnLateUpdate); });
  Engine::On(Phase::Destroy).Subscribe(*this, [this] {
    StartNewComponents();
    DestroyDoomed();
    CloseGaps();
  });
  Engine::OnPause().Subscribe(*this, [this](bool paused) {
    ForEachLive([paused](Component& component) { component.OnPause(paused); });
  });
  Engine::OnQuit().Subscribe(
      *this, [this] { ForEachLive([](Component& component) { component.OnQuit(); }); });
  Engine::OnShutdown().Subscribe(*this, &World::DestroyEverything);
}

World::~World() = default;

Node& World::AddRoot(std::string name, const NodeBuilder& build) {
  Node& root = Node::Make(std::move(name), nullptr, false);
  _roots.push_back(&root);
  root.Build(build, true);
  return root;
}

void World::AddLive(Component& component) {
  component._updateSlot = _live.size();
  _live.push_back(&component);
  if (!component._started) _unstarted.emplace_back(component);
  NoteChange();
}

void World::RemoveLive(Component& component) {
  // Erasing here would shift the slots under a running ForEachLive and make other components'
  // _updateSlot wrong.
  _live[component._updateSlot] = nullptr;
  _hasGaps = true;
  NoteChange();
}

void World::Bury(std::shared_ptr<Object> object) {
  _buried.push_back(std::move(object));
  NoteChange();
}

void World::LogStepFailure(Component& component, const std::exception& error) {
  Log::Error("{}: {}", TypeName(typeid(component)), error.what());
  DamagedFiles::Note(error);
}

void World::StartNewComponents() {
  while (!_unstarted.empty()) {
    // OnStart may enable more components; they land in the fresh list and the outer loop takes
    // them.
    for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
      // One that is off keeps _started false, so AddLive queues it again. Setting the flag before
      // OnStart means a failed start is not repeated, nor one queued twice.
      if (!component || !component->_live || std::exchange(component->_started, true)) continue;
      Guard(*component, [&] { component->OnStart(); });
    }
  }
}

void World::StartUnder(const Node& node) {
  for (Component* component : node.ComponentsInTree(Inactive::Skip)) {
    if (!component->_live || std::exchange(component->_started, true)) continue;
    Guard(*component, [&] { component->OnStart(); });
  }
}

void World::Update(void (Component::*step)()) {
  StartNewComponents();
  ForEachLive([step](Component& component) { (component.*step)(); });
}

void World::DestroyDoomed() {
  // Destroying may doom further objects, so this runs until both queues stay empty.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) component->Release();
    }
    std::exchange(_buried, {}).clear();
  }
}

void World::DestroyNow(Node& node) {
  // The whole subtree is shut down before the node is released.
  for (Component* component : node.ComponentsInTree(Inactive::Include)) component->Shutdown();
  std::erase(_roots, &node);
  node.Release();
}

void World::DestroyEverything() {
  while (!_roots.empty()) {
    DestroyLater(*_roots.back());
    DestroyDoomed();
  }
}

void World::CloseGaps() {
  if (!std::exchange(_hasGaps, false)) return;
  std::erase(_live, nullptr);
  // With A, null, C, the erase moves C from slot 2 to 1, and RemoveLive relies on that number.
  for (size_t i = 0; i < _live.size(); ++i) _live[i]->_updateSlot = i;
}

}  // namespace boltara::detail
