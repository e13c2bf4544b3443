#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace boltara {

// Names a screen that is no view of the game's toolkit, so that tools can tell whose a button is.
class ViewName final : public Component {
 public:
  explicit ViewName(std::string name) : name(std::move(name)) {}

  std::string name;
};

}  // namespace boltara
