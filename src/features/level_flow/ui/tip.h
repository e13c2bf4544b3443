#pragma once

#include <string>
#include <vector>

#include "engine/core/rng.h"
#include "engine/scene/component.h"
#include "engine/text/text.h"

namespace boltara {

// Puts another hint into its node's text each time it appears; with none, the text stays empty.
class Tip final : public Component {
 public:
  explicit Tip(std::vector<std::string> tips) : tips(std::move(tips)) {}

  std::vector<std::string> tips;

 protected:
  void OnEnable() override {
    if (tips.empty()) return;
    Text::Beside(*this).SetText(tips.at(NewRng().Range(0, static_cast<int>(tips.size()))));
  }
};

}  // namespace boltara
