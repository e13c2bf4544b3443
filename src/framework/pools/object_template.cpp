#include "framework/pools/object_template.h"

namespace boltara {

ObjectTemplate::ObjectTemplate(Node& original)
    : _id(original.InstanceId()), _name(original.Name()), _original(original) {}

// The id of a passing object is one that no node can have.
ObjectTemplate::ObjectTemplate(std::string name, NodeBuilder build)
    : _id(Object().InstanceId()), _name(std::move(name)), _build(std::move(build)) {}

Node& ObjectTemplate::Make(Node& parent) const {
  Node& copy = _build ? Instantiate(parent, _name, _build, false) : _original->Clone(parent);
  copy.SetActive(false);
  return copy;
}

}  // namespace boltara
