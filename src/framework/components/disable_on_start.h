#pragma once

#include "engine/scene/node.h"

namespace boltara {

// For a node whose components must be created with their scene, but which starts hidden.
class DisableOnStart final : public Component {
 protected:
  void OnStart() override { GetNode().SetActive(false); }
};

}  // namespace boltara
