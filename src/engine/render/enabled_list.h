#pragma once

#include <vector>

#include "engine/core/global.h"

namespace boltara {

// The components of one type that are enabled in the scene, oldest first. Each enters and leaves by
// itself, which spares the renderer a walk of the tree.
template <class T>
class EnabledList {
 public:
  static void Add(T& component) { Global<EnabledList>()._all.push_back(&component); }
  static void Remove(T& component) { std::erase(Global<EnabledList>()._all, &component); }
  static const std::vector<T*>& All() { return Global<EnabledList>()._all; }

 private:
  std::vector<T*> _all;
};

}  // namespace boltara
