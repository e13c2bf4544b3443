#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace boltara {

// Whether a search also looks at inactive nodes.
enum class Inactive { Skip, Include };

namespace detail {

// Which types of component are of some kind, by the address of their type_info. Open addressing
// in a power of two of slots, so that a lookup is a multiplication and a comparison or two.
class KindMemo {
 public:
  enum class Kind : std::uint8_t { Unknown, Is, IsNot };

  Kind& Of(const std::type_info& type) {
    for (std::size_t i = Hash(type);; i = (i + 1) & (_slots.size() - 1)) {
      Slot& slot = _slots[i];
      if (slot.type == &type) return slot.kind;
      if (!slot.type) return Claim(slot, type);
    }
  }

 private:
  static constexpr std::size_t kFirstSlots = 64;
  struct Slot {
    const std::type_info* type = nullptr;
    Kind kind = Kind::Unknown;
  };

  std::size_t Hash(const std::type_info& type) const {
    constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15;  // Fibonacci hashing.
    const auto key = reinterpret_cast<std::uintptr_t>(&type);
    return static_cast<std::size_t>((key * kSpread) >> 32) & (_slots.size() - 1);
  }
  Kind& Claim(Slot& slot, const std::type_info& type);

  std::vector<Slot> _slots = std::vector<Slot>(kFirstSlots);
  std::size_t _used = 0;
};

// A dynamic_cast that remembers which types of component are no T. A failed one compares the names
// of types at every step up the hierarchy, and looking for a component fails far more often than it
// finds one: that was most of the work of laying out a screen. Where a T lies in a component is
// left to the cast itself, which knows the layouts of virtual bases.
template <class T>
T* CastComponent(Component* component) {
  static KindMemo memo;
  KindMemo::Kind& kind = memo.Of(typeid(*component));
  if (kind == KindMemo::Kind::IsNot) return nullptr;
  T* const cast = dynamic_cast<T*>(component);
  kind = cast ? KindMemo::Kind::Is : KindMemo::Kind::IsNot;
  return cast;
}

}  // namespace detail

// A scene object: a place in the one tree that 3D objects and the UI share, and its components.
// The tree owns its nodes; keep a Ref to one, never a pointer, across a frame or a wait.
class Node final : public TaskOwner {
 public:
  Node(const Node&) = delete;
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // For physics queries and cameras. A new child starts on its parent's layer.
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  // With all that is below it at the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsBeingDestroyed() const { return _beingDestroyed; }

  // --- Tree

  Node& AddChild(std::string name = {});
  // A copy of this subtree as the parent's last child. Refs into the subtree point into the copy;
  // listeners, tasks and tweens stay behind. `prepare` sees the copy before it is activated.
  Node& Clone(Node& parent, const std::function<void(Node&)>& prepare = {}) const;
  // Null for a scene's root.
  Node* Parent() const { return _parent; }
  // Copy this before doing anything that may change it.
  std::span<Node* const> Children() const { return _children; }
  void SetParent(Node& parent, bool keepWorldPose = true);
  // True for the node itself as well.
  bool IsUnder(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A child's name, or names separated by slashes.
  Node* Find(std::string_view path) const;
  // Parents before children. The tree must not change meanwhile.
  void Visit(const std::function<void(Node&)>& visit, Inactive inactive = Inactive::Skip);
  // Changes whenever any node or component comes, goes, is reordered or is switched on or off.
  static unsigned StructureVersion();
  // Runs the first-frame step of the components here and below that are on and have not had it,
  // now rather than at the next frame's start.
  void StartComponents() const;

  // --- Components. T may be an interface.

  // On an active node it is injected, created and enabled within the call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), CopierOf<T>());
    return added;
  }
  template <class T>
  T* Get() const {
    for (Component* component : _components) {
      if (T* found = detail::CastComponent<T>(component)) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    return Filter<T>(_components);
  }
  // These three include the node itself.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    const std::vector<T*> all = GetAllInChildren<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    return Filter<T>(ComponentsInTree(inactive));
  }
  std::span<Component* const> Components() const { return _components; }

  // --- Pose

  Vec3 LocalPosition() const;
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation) { Change(_rotation, rotation); }
  void SetLocalScale(Vec3 scale) { Change(_scale, scale); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  // Position 0, no turn, scale 1.
  void ResetLocalPose();

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void RotateAround(Vec3 worldAxis, float degrees);
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  const Mat4& WorldMatrix() const {
    if (_poseIsStale) RefreshPose();
    return _worldMatrix;
  }
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Changes whenever the world pose may have.
  unsigned PoseVersion() const;
  // Changes whenever any node changes its layer, or leaves a world pose that has been asked for.
  static unsigned PlacementVersion();

  // The node's rectangle; asking for it makes this a UI node.
  RectTransform& UiRect();
  const RectTransform* FindUiRect() const { return _rect.get(); }

 private:
  friend class Component;
  friend class RectTransform;
  friend class detail::World;
  friend Node& Instantiate(Node&, std::string, const std::function<void(Node&)>&, bool);

  Node();
  static Node& Make(std::string name, Node* parent, bool active);

  template <class T>
  static Component::Copier CopierOf() {
    if constexpr (std::is_copy_constructible_v<T>) {
      return [](const Component& original) -> std::shared_ptr<Component> {
        return std::make_shared<T>(static_cast<const T&>(original));
      };
    }
    return nullptr;
  }
  template <class T>
  static std::vector<T*> Filter(std::span<Component* const> components) {
    std::vector<T*> found;
    for (Component* component : components) {
      if (T* match = detail::CastComponent<T>(component)) found.push_back(match);
    }
    return found;
  }
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    InvalidatePose();
  }

  void Attach(std::shared_ptr<Component> component, Component::Copier copier);
  std::vector<Component*> ComponentsInTree(Inactive inactive) const;
  void CollectComponents(std::vector<Component*>& components, Inactive inactive) const;
  void CopyInto(Node& copy, RefRemapper& remapper) const;
  void Build(const std::function<void(Node&)>& build, bool activate);
  void RefreshActive();
  void PropagateActive(std::vector<Component*>& affected);
  void Release();
  void RefreshPose() const;
  void InvalidatePose();
  void InvalidateRect();

  std::shared_ptr<Node> _self;  // Until destroyed.
  std::string _name;
  Node* _parent = nullptr;
  std::vector<Node*> _children;
  std::vector<Component*> _components;
  std::unique_ptr<RectTransform> _rect;

  Vec3 _position{0};  // From the anchor point, for a UI node.
  Quat _rotation;
  Vec3 _scale{1};
  mutable Mat4 _worldMatrix;
  mutable Quat _worldRotation;
  mutable unsigned _poseVersion = 0;
  mutable bool _poseIsStale = true;

  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _beingBuilt = false;
  bool _beingDestroyed = false;
};

// An object template: a function that puts components and children on an empty node.
using NodeBuilder = std::function<void(Node&)>;

// Makes a child from a template. It is built while inactive, so that every field is set and every
// service handed over before the first OnCreate. If the builder fails, nothing is left of it.
Node& Instantiate(Node& parent, std::string name, const NodeBuilder& build, bool activate = true);

}  // namespace boltara
