/*
 * Lets the player edit the saved name. Submitting the field and pressing Save both lead to
 * ChangeName, which stores the name and closes the popup.
 */
#include "features/profile/ui/change_name_popup.h"

#include "contracts/notifications.h"
#include "contracts/profile.h"
#include "engine/canvas/text_field.h"
#include "engine/core/strings.h"
#include "ui/theme/theme.h"

namespace boltara {

void ChangeName_Popup::OnAwake() {
  _BtnChangeName->RegisterOnClick(*this, &ChangeName_Popup::ChangeName);
  _IPFName->onSubmit.Subscribe(*this, [this](const std::string&) { ChangeName(); });
}

void ChangeName_Popup::StartEnter() {
  Popup::StartEnter();
  // Refilled at each opening, so an edit abandoned earlier does not come back.
  _IPFName->SetText(IProfileService::Service().Name());
}

void ChangeName_Popup::EndEnter() {
  Popup::EndEnter();
  _IPFName->Focus();
}

void ChangeName_Popup::ChangeName() {
  const std::string& name = _IPFName->GetText();
  // Trimming is only for this test: " Ann " is saved with its spaces. A blank name leaves the
  // popup open.
  if (Trim(name).empty()) return INotificationService::Service().ShowNotification("Invalid name");
  IProfileService::Service().SetName(name);
  Close();
}

void BuildChangeName(ChangeName_Popup& popup) {
  Dialog(popup, {.title = "Your name", .close = ClosesPopup()}, Body("What shall we call you?"),
         InputBox("_IPFName", "Enter a name", {.characterLimit = 20}).Bind(popup._IPFName),
         Button(FIELD(popup._BtnChangeName), "Save", {.width = 420}));
}

}  // namespace boltara
