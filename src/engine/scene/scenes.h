#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace boltara {

// Named scenes, any number of them loaded side by side. A scene is a root node and its template.
class Scenes {
 public:
  // Adds to the scene's template: several features may each put their own objects into one scene.
  // They are built in the order of adding, and activated together.
  static void Add(const std::string& name, NodeBuilder build);

  // Both fail for an unknown name.
  static Node& Load(const std::string& name);
  static Task<> LoadAsync(std::string name, std::function<void(float)> onProgress = {});
  // Over once the scene has gone; at once when it is not loaded.
  static Task<> Unload(std::string name);

  static bool IsLoaded(std::string_view name) { return Root(name) != nullptr; }
  static Node* Root(std::string_view name);
  // In order of loading.
  static std::span<Node* const> Roots();
  // The parent of objects that belong to no scene and last for the whole run.
  static Node& KeepAlive();

  // Raised once, when the first scene has been loaded and its components created.
  static Signal<>& OnFirstSceneLoaded();

  // In order of loading, then parents before children and siblings in order. T may be an
  // interface. Inactive nodes are skipped, but not a switched-off component on an active one.
  template <class T>
  static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    for (const Node* root : Roots()) {
      if (!root->IsActiveSelf() && inactive == Inactive::Skip) continue;
      for (T* found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
  }
  template <class T>
  static T* Find(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> all = FindAll<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }
};

}  // namespace boltara
