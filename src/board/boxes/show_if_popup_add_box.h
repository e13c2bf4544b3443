#pragma once

#include "engine/scene/component.h"

namespace boltara {

// Shows its container only to players who are offered the add-box popup, or only to the others.
class Diversity_ShowIfShowPopupAddBox : public Component {
 public:
  Ref<Node> container;
  bool isShow = true;

 private:
  void OnStart() override;
};

}  // namespace boltara
