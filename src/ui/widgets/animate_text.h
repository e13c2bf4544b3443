#pragma once

#include <string>

#include "engine/scene/component.h"

namespace boltara {

// Cycles the end of its node's Text in real time: "Wait", "Wait.", "Wait..", and again. The last
// character of textToAnimate never shows.
class AnimateText : public Component {
 public:
  explicit AnimateText(std::string prefix = {}, std::string textToAnimate = {});

  std::string prefix;
  std::string textToAnimate;

 protected:
  void OnEnable() override;
  void OnDisable() override { _cycle.Cancel(); }

 private:
  Task<> Cycle();

  TaskHandle _cycle;
};

}  // namespace boltara
