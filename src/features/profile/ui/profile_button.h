#pragma once

#include "ui/buttons/v_button.h"
#include "ui/theme/element.h"

namespace boltara {

class AvatarFrameUI;

// The player's portrait on the home screen, which opens the profile.
class Profile_UI_Button final : public Component {
 public:
  void EnableNotice(bool pIsEnable) { _Notice->SetActive(pIsEnable); }

  Ref<AvatarFrameUI> _AvatarFrame;
  Ref<VButton> _BtnProfile;
  Ref<Node> _Notice;

 protected:
  void OnStart() override;

 private:
  void Refresh();
};

Element ProfileButton();

}  // namespace boltara
