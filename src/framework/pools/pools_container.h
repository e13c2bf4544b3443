#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "framework/pools/custom_pool.h"

namespace boltara {

// A pool for each template, all under one node. An item is released without naming its template.
template <class T>
class PoolsContainer {
 public:
  using Pool = CustomPool<T>;

  explicit PoolsContainer(Node& container) : _container(container) {}
  // Makes the container too. Each new pool starts with that many free items.
  PoolsContainer(std::string containerName, int initialNumber, Node& parent)
      : _container(parent.AddChild(std::move(containerName))), _initialNumber(initialNumber) {
    _container->SetRotation({});
  }

  // Makes the pool when there is none.
  Pool& Get(const ObjectTemplate& itemTemplate) {
    if (Pool* pool = Find(itemTemplate)) return *pool;
    const PoolOptions options{
        .initialCount = _initialNumber, .parent = &*_container, .autoRelocate = true};
    return *_pools.emplace_back(std::make_shared<Pool>(itemTemplate, options));
  }
  // In order of making; null past the ends.
  Pool* Get(int poolIndex) {
    return poolIndex >= 0 && std::cmp_less(poolIndex, _pools.size()) ? _pools[poolIndex].get()
                                                                     : nullptr;
  }

  Pool& Add(const ObjectTemplate& itemTemplate) {
    if (Find(itemTemplate)) Log::Info("Pool Prefab {} has already existed!", itemTemplate.Name());
    return Get(itemTemplate);
  }
  // When its template has a pool already, that one takes the items.
  void Add(std::shared_ptr<Pool> pool) {
    if (Pool* existing = Find(pool->Template())) {
      existing->Absorb(*pool);
    } else {
      _pools.push_back(std::move(pool));
    }
  }

  void CreatePool(const ObjectTemplate& itemTemplate, const Pool::List& builtInItems) {
    Get(itemTemplate).AddOutsiders(builtInItems);
  }
  void CreatePool(const ObjectTemplate& itemTemplate, int count) {
    Get(itemTemplate).Prepare(count);
  }

  T& Spawn(const ObjectTemplate& itemTemplate, Vec3 worldPosition = {}) {
    return Get(itemTemplate).Spawn(worldPosition, true);
  }
  T& Spawn(const ObjectTemplate& itemTemplate, const Node& point) {
    return Get(itemTemplate).Spawn(point);
  }

  void Release(T& item) { Release(std::as_const(NodeOf(item))); }
  void Release(const Node& node) {
    for (const auto& pool : _pools) pool->Release(node);
  }
  void Release(const ObjectTemplate& itemTemplate, T& item) {
    Pool* pool = Find(itemTemplate);
    pool ? pool->Release(item) : Release(item);
  }
  void ReleaseAll() {
    for (const auto& pool : _pools) pool->ReleaseAll();
  }

  Pool::List GetActiveList() {
    typename Pool::List all;
    for (const auto& pool : _pools) {
      for (const Ref<T>& item : pool->ActiveList()) all.push_back(item);
    }
    return all;
  }

  T* FindComponent(const Node& node) {
    for (const auto& pool : _pools) {
      if (T* item = pool->FindComponent(node)) return item;
    }
    return nullptr;
  }

 private:
  Pool* Find(const ObjectTemplate& itemTemplate) {
    for (const auto& pool : _pools) {
      if (pool->Template().Id() == itemTemplate.Id()) return pool.get();
    }
    return nullptr;
  }

  Ref<Node> _container;
  int _initialNumber = 0;
  std::vector<std::shared_ptr<Pool>> _pools;
};

}  // namespace boltara
