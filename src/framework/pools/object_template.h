#pragma once

#include <string>

#include "engine/scene/node.h"

namespace boltara {

// What a pool makes its items from: an object of the scene, which is cloned, or a builder, which
// is run again. Copies of one ObjectTemplate are the same template.
class ObjectTemplate {
 public:
  ObjectTemplate(Node& original);
  ObjectTemplate(const Component& original) : ObjectTemplate(original.GetNode()) {}
  ObjectTemplate(std::string name, NodeBuilder build);

  int Id() const { return _id; }
  const std::string& Name() const { return _name; }
  // Null for a builder.
  Node* Original() const { return _original.Get(); }

  // An inactive copy, as the parent's last child.
  Node& Make(Node& parent) const;

 private:
  int _id;
  std::string _name;
  Ref<Node> _original;
  NodeBuilder _build;
};

// How a pool of T gets from a node to its item and back. T is a component or Node itself.
template <class T>
T* ItemOn(Node* node) {
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else {
    return node ? node->Get<T>() : nullptr;
  }
}

template <class T>
T& RequireItemOn(Node& node) {
  return *Ref<T>(ItemOn<T>(&node));
}

inline Node& NodeOf(Node& item) { return item; }
inline Node& NodeOf(const Component& item) { return item.GetNode(); }

}  // namespace boltara
