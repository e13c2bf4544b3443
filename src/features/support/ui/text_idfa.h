#pragma once

#include <string>

#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace boltara {

// Shows the advertising identifier in the text on its node, and copies it at a tap.
class TextIDFA final : public Component, public IClickHandler {
 public:
  void OnPointerClick(const PointerEvent& pointer) override;

 protected:
  void OnStart() override;

 private:
  std::string _idfa;
};

}  // namespace boltara
