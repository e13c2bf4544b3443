/*
 * Keeps the home portrait in step with the chosen avatar and frame, and opens the profile when
 * tapped. Either change leads to Refresh, which reads both ids anew.
 */
#include "features/profile/ui/profile_button.h"

#include "features/profile/ui/avatar_frame_ui.h"
#include "features/profile/ui/profile_popup_main.h"
#include "ui/app.h"
#include "ui/theme/theme.h"

namespace boltara {

void Profile_UI_Button::OnStart() {
  IProfileService::Service().RegisterChangeAvatar(*this, [this] { Refresh(); });
  IProfileService::Service().RegisterChangeFrame(*this, [this] { Refresh(); });
  _BtnProfile->RegisterOnClick([] { App::OpenPopup<Profile_Popup_Main>(); });
  // The subscriptions report only later changes, so the current look is drawn here.
  Refresh();
}

void Profile_UI_Button::Refresh() {
  const IProfileService& profile = IProfileService::Service();
  _AvatarFrame->SetProfile(profile.IdAvatar(), profile.IdFrame());
}

Element ProfileButton() {
  constexpr float kSize = 156;
  return Widget<Profile_UI_Button>("Profile", [](Profile_UI_Button& button) {
    // The red dot stays hidden until EnableNotice shows it.
    return Stack(Vec2(kSize),
                 Tappable(FIELD(button._BtnProfile), Portrait(kSize).Bind(button._AvatarFrame)),
                 RedDot().Hidden().Bind(button._Notice));
  });
}

}  // namespace boltara
