#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace boltara {

// The templates that are asked for by name: "Popup/PopupPause", "Tooltips/TooltipInfo".
class UiTemplates {
 public:
  // Replaces an earlier one of that name.
  static void Add(std::string path, NodeBuilder build);
  // Empty when there is none.
  static NodeBuilder Find(const std::string& path);
  // Fails when there is none.
  static NodeBuilder Get(const std::string& path);
  static std::vector<NodeBuilder> FindAll(std::string_view folder);

  // A template whose node fills its parent and carries a T, which `build` then furnishes.
  template <class T, class Builder>
  static NodeBuilder Filling(Builder build) {
    return [build](Node& node) {
      node.UiRect().Stretch();
      build(node.Add<T>());
    };
  }
};

}  // namespace boltara
