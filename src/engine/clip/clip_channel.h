#pragma once

#include <string>

#include "engine/clip/clip.h"
#include "engine/core/ref.h"

namespace boltara {

class Node;

// Throws std::invalid_argument when there is no such node. "" is the root.
Node& FindClipTarget(Node& root, const std::string& path);

// One property of one node in a player's hands. It remembers how it found it, the rest pose.
class ClipChannel {
 public:
  ClipChannel(Node& node, ClipProperty property);

  bool Drives(const Node& node, ClipProperty property) const;
  bool IsAtRest() const { return _value == Neutral(); }

  // The track value that leaves the property as it was found.
  Vec4 Neutral() const;
  void Apply(Vec4 value);

 private:
  Vec4 Read() const;
  void Write() const;

  Ref<Node> _node;
  ClipProperty _property;
  Vec4 _rest;
  Vec4 _value;
};

}  // namespace boltara
