#pragma once

#include <string>
#include <vector>

#include "framework/pools/object_template.h"

namespace boltara {

// Pools that are a plain list of nodes or components, in which an inactive item counts as free.

namespace UIExtensions {

// The first free item, for the caller to activate; with none, a clone of the first item, by
// default beside it. Null when there is no first item.
template <class T>
T* Obtain(std::vector<Ref<T>>& list, Node* parent = nullptr) {
  if (list.empty() || !list.front()) return nullptr;
  for (const Ref<T>& item : list) {
    if (item && !NodeOf(*item).IsActiveSelf()) return item.Get();
  }
  Node& first = NodeOf(*list.front());
  T& copy = RequireItemOn<T>(first.Clone(parent ? *parent : *first.Parent()));
  list.emplace_back(copy);
  return &copy;
}

template <class T>
void Free(const std::vector<Ref<T>>& list) {
  for (const Ref<T>& item : list) {
    if (item) NodeOf(*item).SetActive(false);
  }
}

}  // namespace UIExtensions

namespace GameExtensions {

// Appends that many free items.
template <class T>
void Prepare(std::vector<Ref<T>>& pool, const ObjectTemplate& itemTemplate, Node& parent, int count,
             const std::string& name = {}) {
  for (int i = 0; i < count; ++i) {
    Node& copy = itemTemplate.Make(parent);
    if (!name.empty()) copy.SetName(name);
    pool.emplace_back(RequireItemOn<T>(copy));
  }
}

template <class T>
void ReleaseAll(const std::vector<Ref<T>>& list) {
  UIExtensions::Free(list);
}

}  // namespace GameExtensions

}  // namespace boltara
