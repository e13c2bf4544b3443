/*
 * Builds, copies, moves and tears down the tree of nodes. A node holds itself alive through _self
 * until Release, while parents and children know each other by plain pointers, so a change of
 * links must update both sides. Activity flows downwards: the flags of a whole subtree are settled
 * first, and then its components are injected, created and enabled in separate rounds. Templates
 * are built inactive, which keeps their components asleep until the tree is complete.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <utility>

#include "engine/core/global.h"
#include "engine/scene/world.h"

namespace boltara {

detail::KindMemo::Kind& detail::KindMemo::Claim(Slot& slot, const std::type_info& type) {
  // At most half full, so that a search soon meets an empty slot.
  if (2 * (_used + 1) <= _slots.size()) {
    ++_used;
    slot.type = &type;
    return slot.kind;
  }
  // With 8 slots the fifth type finds 2 * 5 > 8 and moves everything to 16. References handed out
  // earlier do not survive this.
  const std::vector<Slot> slots = std::exchange(_slots, std::vector<Slot>(2 * _slots.size()));
  _used = 0;
  for (const Slot& old : slots) {
    if (old.type) Of(*old.type) = old.kind;
  }
  // The slot passed in belongs to the old table, so the type is looked up afresh.
  return Of(type);
}

using detail::World;

Node::Node() = default;
Node::~Node() = default;

Node& Node::Make(std::string name, Node* parent, bool active) {
  if (parent && parent->IsDestroyed()) throw MissingObjectError();
  const std::shared_ptr<Node> node(new Node());
  // Without this the node would die when the local pointer goes.
  node->_self = node;
  node->_name = std::move(name);
  node->_parent = parent;
  node->_activeSelf = active;
  node->_activeInHierarchy = active && (!parent || parent->_activeInHierarchy);
  if (parent) {
    node->_layer = parent->_layer;
    parent->_children.push_back(node.get());
  }
  Global<World>().NoteChange();
  return *node;
}

Node& Node::AddChild(std::string name) { return Make(std::move(name), this, true); }

Node& Instantiate(Node& parent, std::string name, const NodeBuilder& build, bool activate) {
  // Inactive, so that components added by the template are not created before Build has finished.
  Node& node = Node::Make(std::move(name), &parent, false);
  node.Build(build, activate);
  return node;
}

void Node::Build(const NodeBuilder& build, bool activate) {
  _beingBuilt = true;
  try {
    if (build) build(*this);
  } catch (...) {
    // The half-built node is still in the tree, so it is marked for removal before the error goes
    // on.
    Destroy();
    throw;
  }
  _beingBuilt = false;

  // Inside a larger template, the services may not all be there until that one is complete.
  const Node* unfinished = _parent;
  while (unfinished && !unfinished->_beingBuilt) unfinished = unfinished->_parent;
  if (!unfinished) {
    // Includes nested templates, which skipped this step while an ancestor was being built.
    for (Component* component : ComponentsInTree(Inactive::Include)) component->InjectOnce();
  }
  SetActive(activate);
}

Node& Node::Clone(Node& parent, const NodeBuilder& prepare) const {
  // Made outside the tree, since the parent may lie inside what is being copied.
  Node& copy = Make(_name, nullptr, false);
  {
    RefRemapper remapper;
    CopyInto(copy, remapper);
    // References can point to nodes that are copied later, so they are redirected once all the
    // twins exist.
    remapper.Apply();
  }
  copy.SetParent(parent, false);
  // The copy was made inactive; this gives it the original's own state after the preparation.
  copy.Build(prepare, _activeSelf);
  return copy;
}

void Node::CopyInto(Node& copy, RefRemapper& remapper) const {
  remapper.Add(*this, copy);
  copy._layer = _layer;
  copy._position = _position;
  copy._rotation = _rotation;
  copy._scale = _scale;
  if (_rect) {
    copy._rect = std::make_unique<RectTransform>(*_rect);
    // The copied rectangle still points to the original's node.
    copy._rect->_node = &copy;
    copy._rect->_sizeIsStale = true;
  }
  for (const Component* component : _components) {
    // Components without a copier are left out.
    if (!component->_copier) continue;
    const auto twin = component->_copier(*component);
    remapper.Add(*component, *twin);
    copy.Attach(twin, component->_copier);
  }
  for (const Node* child : _children) {
    if (child->_beingDestroyed) continue;
    child->CopyInto(Make(child->_name, &copy, child->_activeSelf), remapper);
  }
}

void Node::Attach(std::shared_ptr<Component> component, Component::Copier copier) {
  if (IsDestroyed()) throw MissingObjectError();
  component->_self = component;
  component->_node = this;
  component->_copier = copier;
  _components.push_back(component.get());
  Global<World>().NoteChange();
  // On an inactive node both calls leave the component waiting; RefreshActive makes them again
  // when the node wakes.
  component->CreateOnce();
  component->FollowNodeState();
}

void Node::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) == active) return;
  Global<World>().NoteChange();
  RefreshActive();
}

void Node::RefreshActive() {
  // Gathered before any callback runs, since callbacks may change the tree. In separate rounds,
  // OnCreate finds its neighbours injected, and OnEnable finds them created.
  std::vector<Component*> affected;
  PropagateActive(affected);
  if (_activeInHierarchy) {
    for (Component* component : affected) component->InjectOnce();
    for (Component* component : affected) component->CreateOnce();
  }
  for (Component* component : affected) component->FollowNodeState();
}

void Node::PropagateActive(std::vector<Component*>& affected) {
  const bool active = _activeSelf && !IsDestroyed() && (!_parent || _parent->_activeInHierarchy);
  // Where the state stays the same, nothing below can change either, so the walk ends.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  affected.insert(affected.end(), _components.begin(), _components.end());
  for (Node* child : _children) child->PropagateActive(affected);
}

void Node::Destroy() {
  // Marked at once but removed later, so the node stays in its parent's list and callers may go on
  // looping over it.
  if (!std::exchange(_beingDestroyed, true)) Global<World>().DestroyLater(*this);
}

void Node::DestroyChildren() {
  for (Node* child : _children) child->Destroy();
}

// Children go before components, both from the last to the first. Each one takes itself out of the
// list, which is what ends the loops.
void Node::Release() {
  while (!_children.empty()) _children.back()->Release();
  while (!_components.empty()) _components.back()->Release();
  EndTasks(Span::UntilDestroyed);
  MarkDestroyed();
  _activeInHierarchy = false;
  if (_parent) std::erase(std::exchange(_parent, nullptr)->_children, this);
  Global<World>().Bury(std::move(_self));
}

void Node::SetParent(Node& parent, bool keepWorldPose) {
  if (&parent == _parent) return;
  if (IsDestroyed() || parent.IsDestroyed()) throw MissingObjectError();
  // IsUnder also holds for the node itself, so it cannot become its own parent.
  if (parent.IsUnder(*this)) throw std::invalid_argument("A node cannot be its own ancestor");
  // The world pose must be read before the links change.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  if (_parent) std::erase(_parent->_children, this);
  _parent = &parent;
  parent._children.push_back(this);
  Global<World>().NoteChange();
  InvalidateRect();

  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 signs = glm::sign(_scale);
    // At a local scale of 1, WorldScale gives what the new parent contributes. A former world
    // scale of 2 under a parent of 4 becomes 0.5 locally. The signs keep a mirrored node mirrored,
    // and the lower bound avoids dividing by zero under a flattened parent.
    SetLocalScale(1);
    const Vec3 inherited = WorldScale();
    SetLocalScale(signs * scale / glm::max(inherited, Vec3(1e-9f)));
  }
  // The new parent may be active where the former one was not, or the reverse.
  RefreshActive();
}

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  std::vector<Node*>& siblings = _parent->_children;
  std::erase(siblings, this);
  // The index counts without the node itself: A moved to 1 in A, B, C gives B, A, C. Larger values
  // end up last, which SetAsLastSibling uses.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  Global<World>().NoteChange();
}

void Node::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  // For "Panel/Title" this finds "Panel" and searches it for "Title". Of several children with one
  // name just the first is tried, and inactive ones count too.
  const auto child = std::ranges::find(_children, path.substr(0, slash), &Node::_name);
  if (child == _children.end()) return nullptr;
  return slash == path.npos ? *child : (*child)->Find(path.substr(slash + 1));
}

void Node::Visit(const std::function<void(Node&)>& visit, Inactive inactive) {
  // The starting node is visited even when it is inactive; the filter applies to its descendants.
  visit(*this);
  for (Node* child : _children) {
    if (child->_activeSelf || inactive == Inactive::Include) child->Visit(visit, inactive);
  }
}

unsigned Node::StructureVersion() { return Global<World>().Version(); }

void Node::StartComponents() const { Global<World>().StartUnder(*this); }

std::vector<Component*> Node::ComponentsInTree(Inactive inactive) const {
  std::vector<Component*> components;
  CollectComponents(components, inactive);
  return components;
}

void Node::CollectComponents(std::vector<Component*>& components, Inactive inactive) const {
  // A node's components come before those of its children, the order in which Build injects them.
  components.insert(components.end(), _components.begin(), _components.end());
  for (const Node* child : _children) {
    if (child->_activeSelf || inactive == Inactive::Include) {
      child->CollectComponents(components, inactive);
    }
  }
}

}  // namespace boltara
