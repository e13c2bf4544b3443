#pragma once

#include "engine/core/ref.h"
#include "ui/buttons/v_button.h"

namespace boltara {

// A button that flips a setting and shows one of two looks for it.
class VButtonToggle : public VButton {
 public:
  Ref<Node> activeGroup, deactiveGroup;

 protected:
  virtual void InverseState() = 0;
  virtual bool GetCurrentState() const = 0;

  void OnEnable() override;
  void OnClick() override;

 private:
  void ShowState();
};

}  // namespace boltara
