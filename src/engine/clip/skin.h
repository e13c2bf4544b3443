#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/core/math.h"

namespace boltara {

class Node;

// One way of dressing an animated tree. What it does not name stays as it is, so the skins of one
// character name the same things.
//
//   Skin("Skin_02").Picture("Body", "pinata/bull").Tint("Body/Ribbon", gold).Show("Horns", true)
class Skin {
 public:
  explicit Skin(std::string name) : _name(std::move(name)) {}

  // These two are for a node with an Image.
  Skin& Picture(std::string path, Sprite sprite);
  Skin& Tint(std::string path, Rgba color);
  Skin& Show(std::string path, bool shown);

  const std::string& Name() const { return _name; }
  // Throws std::invalid_argument when the tree lacks a node or an image.
  void Dress(Node& root) const;

 private:
  struct Change {
    std::string path;
    std::function<void(Node&)> apply;
  };

  std::string _name;
  std::vector<Change> _changes;
};

}  // namespace boltara
