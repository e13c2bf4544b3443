#pragma once

#include "ui/buttons/tab_group.h"
#include "ui/buttons/v_button.h"

namespace boltara {

class VButtonTab : public VButton {
 public:
  void ActiveButton(bool isActive);

  // The selected look.
  Ref<Node> activeButton;
  // Comes before the listeners of RegisterOnClick.
  Signal<VButtonTab&> onClick;

 protected:
  void OnClick() override;
};

// Selects its first tab in its first frame.
class VTabManager : public TabGroup<VButtonTab> {
 protected:
  void OnStart() override;
};

}  // namespace boltara
