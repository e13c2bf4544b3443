/*
 * Keeps builders by scene name and turns them into root nodes through World, which holds the list
 * of roots. Load runs all of a name's builders on one new root. Root and Unload search World's
 * list, where the KeepAlive node appears too.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/global.h"
#include "engine/scene/world.h"

namespace boltara {
namespace {

struct Catalogue {
  std::map<std::string, std::vector<NodeBuilder>> builders;
  Ref<Node> keepAlive;
  Signal<> onFirstSceneLoaded;
  bool hasLoadedAny = false;
};

}  // namespace

void Scenes::Add(const std::string& name, NodeBuilder build) {
  Global<Catalogue>().builders[name].push_back(std::move(build));
}

Node& Scenes::Load(const std::string& name) {
  auto& catalogue = Global<Catalogue>();
  const auto found = catalogue.builders.find(name);
  if (found == catalogue.builders.end()) throw std::invalid_argument("Unknown scene: " + name);

  // Set before the build, so that a scene loaded by a builder does not count as the first.
  const bool isFirst = !std::exchange(catalogue.hasLoadedAny, true);
  Node& root = Global<detail::World>().AddRoot(name, [&](Node& node) {
    for (const NodeBuilder& build : found->second) build(node);
  });
  if (isFirst) catalogue.onFirstSceneLoaded.Raise();
  return root;
}

Task<> Scenes::LoadAsync(std::string name, std::function<void(float)> onProgress) {
  Call(onProgress, 0.0f);
  // An unknown name throws only after this wait, from Load.
  co_await NextFrame();
  Load(name);
  Call(onProgress, 1.0f);
}

Task<> Scenes::Unload(std::string name) {
  const Ref<Node> root = Root(name);
  if (!root) co_return;
  root->Destroy();
  // Destroy takes effect at the end of the frame, when the Ref turns empty.
  co_await WaitUntil([root] { return !root; });
}

Node* Scenes::Root(std::string_view name) {
  for (Node* root : Roots()) {
    // Loading a name twice makes two roots; the earlier one is found.
    if (root->Name() == name) return root;
  }
  return nullptr;
}

std::span<Node* const> Scenes::Roots() { return Global<detail::World>().Roots(); }

Node& Scenes::KeepAlive() {
  Ref<Node>& keepAlive = Global<Catalogue>().keepAlive;
  if (!keepAlive) keepAlive = Global<detail::World>().AddRoot("KeepAlive", {});
  return *keepAlive;
}

Signal<>& Scenes::OnFirstSceneLoaded() { return Global<Catalogue>().onFirstSceneLoaded; }

}  // namespace boltara
