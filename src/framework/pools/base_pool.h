#pragma once

#include <utility>
#include <vector>

#include "framework/pools/list_pools.h"

namespace boltara {

// A pool of short-lived items under its own node, such as toast bars and flying coins. The taker
// activates an item, and gives it back by deactivating it.
template <class T>
class BasePool : public Component {
 public:
  explicit BasePool(ObjectTemplate itemTemplate, int poolSize = 0)
      : _template(std::move(itemTemplate)), _poolSize(poolSize) {}

  // An inactive item, made now when all are in use. Null when the template has no T.
  T* GetPooledObject() {
    std::erase(_items, nullptr);
    for (const Ref<Node>& item : _items) {
      if (!item->IsActiveSelf()) return ItemOn<T>(item.Get());
    }
    GameExtensions::Prepare(_items, _template, GetNode(), 1);
    return ItemOn<T>(_items.back().Get());
  }

 protected:
  void OnCreate() override {
    GameExtensions::Prepare(_items, _template, GetNode(),
                            _poolSize - static_cast<int>(_items.size()));
  }

 private:
  ObjectTemplate _template;
  int _poolSize;
  std::vector<Ref<Node>> _items;
};

}  // namespace boltara
