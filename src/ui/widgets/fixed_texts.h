#pragma once

#include "engine/scene/component.h"

// Each writes the Text of its own node, once.
namespace boltara {

// "Level 12".
class TextCurrentLevel : public Component {
 protected:
  void OnCreate() override;
};

// "Version 1.0.0".
class TextVersion : public Component {
 protected:
  void OnStart() override;
};

}  // namespace boltara
