#pragma once

#include <optional>
#include "engine/scene/component.h"

namespace boltara {

struct StoreProduct;

// The local store's question, Buy or Cancel, over everything that the game shows.
class StoreSheet final : public Component {
 public:
  static StoreSheet& Show(const StoreProduct& product);

  // Whether to buy, once the player has said.
  std::optional<bool> Choice() const { return _choice; }

 private:
  void Build(const StoreProduct& product);

  std::optional<bool> _choice;
};

}  // namespace boltara
