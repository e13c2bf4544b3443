#pragma once

#include "ui/buttons/v_button.h"
#include "ui/views/page.h"

namespace boltara {

// A bare menu as a page of its own. Its play button asks for no life.
class PageMenu final : public Page {
 public:
  Ref<VButton> btnPlay, btnSetting;

 protected:
  void OnAwake() override;
};

void BuildPageMenu(PageMenu& page);

}  // namespace boltara
