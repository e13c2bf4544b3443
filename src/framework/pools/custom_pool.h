#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/rng.h"
#include "engine/scene/scenes.h"
#include "framework/pools/list_pools.h"

namespace boltara {

struct PoolOptions {
  int initialCount = 0;
  // Null: a holder of the pool's own.
  Node* parent = nullptr;
  // Empty: the template's.
  std::string name;
  // Takes back the items that others have deactivated, whenever it runs out.
  bool autoRelocate = false;
  // A template that is an object of the scene becomes a free item itself.
  bool buildinTemplate = true;
};

// Reuses the items of one template. It destroys nothing by itself, and forgets what others destroy.
template <class T>
class CustomPool {
 public:
  using List = std::vector<Ref<T>>;

  explicit CustomPool(ObjectTemplate itemTemplate, const PoolOptions& options = {})
      : _template(std::move(itemTemplate)),
        _name(options.name.empty() ? _template.Name() : options.name),
        _parent(options.parent ? *options.parent : Scenes::KeepAlive().AddChild("Pool_" + _name)),
        _autoRelocate(options.autoRelocate) {
    Prepare(options.initialCount);
    if (Node* original = _template.Original(); original && options.buildinTemplate) {
      original->SetParent(*_parent);
      original->SetAsLastSibling();
      Active(RequireItemOn<T>(*original), false);
    }
  }

  const ObjectTemplate& Template() const { return _template; }
  Node& Parent() const { return *_parent; }
  const std::string& Name() const { return _name; }
  // Both are for the items that are made from now on.
  void SetParent(Node& parent) { _parent = parent; }
  void SetName(std::string name) { _name = std::move(name); }
  // Oldest first.
  const List& ActiveList() { return Pruned(_active); }
  const List& InactiveList() { return Pruned(_inactive); }

  // Makes sure of that many free items.
  void Prepare(int count) {
    GameExtensions::Prepare(_inactive, _template, *_parent, count - Size(_inactive));
  }

  T& Spawn() { return Spawn({}, false); }
  T& Spawn(const Node& point) { return Spawn(point.Position(), true); }
  T& Spawn(Vec3 position, bool isWorldPosition, bool* reused = nullptr) {
    // The oldest item stays active on its way to being the newest.
    if (LimitNumber > 0 && Size(_active) == LimitNumber) Move(*_active.front(), _active, _inactive);
    const bool hasFree = Size(_inactive) > 0;
    if (reused) *reused = hasFree;
    if (!hasFree) Grow();

    T& item = *_inactive.back();
    Node& node = NodeOf(item);
    isWorldPosition ? node.SetPosition(position) : node.SetLocalPosition(position);
    Active(item, true);
    Call(onSpawn, item);
    if (PushToLastSibling) node.SetAsLastSibling();
    return item;
  }

  // Adopts an item that was made elsewhere.
  void AddOutsider(T& item) {
    if (FindComponent(NodeOf(item))) return;
    (NodeOf(item).IsActiveSelf() ? _active : _inactive).emplace_back(item);
    NodeOf(item).SetParent(*_parent);
  }
  void AddOutsiders(const List& items) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) AddOutsider(**item);
  }
  // Takes over another pool's items, where they stand.
  void Absorb(CustomPool& other) {
    for (const auto list : {&CustomPool::_active, &CustomPool::_inactive}) {
      for (const Ref<T>& item : Pruned(other.*list)) {
        if (!FindComponent(NodeOf(*item))) (this->*list).push_back(item);
      }
    }
  }

  // Does nothing for an item that is not active in this pool.
  void Release(T& item) { Release(std::as_const(NodeOf(item))); }
  void Release(const Node& node) {
    if (T* item = Find(_active, node)) Active(*item, false);
  }
  void ReleaseRandom() {
    if (Size(_active) > 0) Release(*_active[SharedRng().Range(0, Size(_active))]);
  }
  void ReleaseAll() {
    for (const Ref<T>& item : List(ActiveList())) Release(*item);
  }
  void RelocateInactive() {
    const List active = ActiveList();
    for (auto item = active.rbegin(); item != active.rend(); ++item) {
      if (!NodeOf(**item).IsActiveSelf()) Release(**item);
    }
  }

  // With its node.
  void Destroy(T& item) {
    std::erase(_active, &item);
    std::erase(_inactive, &item);
    NodeOf(item).Destroy();
  }
  void DestroyAll() {
    while (Size(_active) > 0) Destroy(*_active.back());
    while (Size(_inactive) > 0) Destroy(*_inactive.back());
  }

  // Each is null when there is no such item.
  T* FindFromActive(T& item) { return Find(_active, NodeOf(item)); }
  T* FindFromInactive(T& item) { return Find(_inactive, NodeOf(item)); }
  T* FindComponent(const Node& node) {
    T* active = Find(_active, node);
    return active ? active : Find(_inactive, node);
  }
  T* GetFromActive(int index) {
    return index >= 0 && index < Size(_active) ? _active[index].Get() : nullptr;
  }

  // Moves the item to the end of the matching list and switches it.
  void Active(T& item, bool value) {
    Move(item, value ? _inactive : _active, value ? _active : _inactive);
    NodeOf(item).SetActive(value);
  }
  // The item at that index of the other list.
  void Active(bool value, int index) {
    Active(*Pruned(value ? _inactive : _active).at(index), value);
  }

  std::function<void(T&)> onSpawn;
  bool PushToLastSibling = false;
  // With this many items out, a spawn takes the oldest; 0 for no limit.
  int LimitNumber = 0;

 private:
  static List& Pruned(List& list) {
    std::erase(list, nullptr);
    return list;
  }
  static int Size(List& list) { return static_cast<int>(Pruned(list).size()); }

  static T* Find(const List& list, const Node& node) {
    for (const Ref<T>& item : list) {
      if (item && &NodeOf(*item) == &node) return item.Get();
    }
    return nullptr;
  }

  static void Move(T& item, List& from, List& to) {
    std::erase(from, &item);
    std::erase(to, &item);
    to.emplace_back(item);
  }

  // Relocated items serve later spawns; this one gets the new copy.
  void Grow() {
    if (_autoRelocate) RelocateInactive();
    GameExtensions::Prepare(_inactive, _template, *_parent, 1, _name);
  }

  ObjectTemplate _template;
  std::string _name;
  Ref<Node> _parent;
  bool _autoRelocate;
  List _active;
  List _inactive;
};

}  // namespace boltara
