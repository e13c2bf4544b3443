#pragma once

#include "contracts/menu.h"
#include "engine/scene/component.h"
#include "ui/buttons/v_button.h"

namespace boltara {

// The home page's play button, which asks for a life first.
class TabMenu final : public Component, public IButtonPlay {
 public:
  Node& Transform() const override { return btnPlay->GetNode(); }

  Ref<VButton> btnPlay;

 protected:
  void OnCreate() override;
};

}  // namespace boltara
