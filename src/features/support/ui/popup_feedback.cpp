/*
 * Checks the player's message, passes it to the sender the popup was opened with, and reports the
 * result as a toast.
 */
#include "features/support/ui/popup_feedback.h"

#include "contracts/notifications.h"
#include "engine/canvas/text_field.h"
#include "engine/core/strings.h"
#include "features/support/feedback_form.h"

namespace boltara {

void PopupFeedback::OnAwake() { btnSubmit->RegisterOnClick(*this, &PopupFeedback::Submit); }

void PopupFeedback::Submit() {
  INotificationService& toasts = INotificationService::Service();
  const std::string& message = inputField->GetText();
  // Trimming serves only this check: a message of spaces is turned away, but any other is sent
  // exactly as typed.
  if (Trim(message).empty()) return toasts.ShowNotification("Please write a message first");
  if (!PopupData()(message)) return toasts.ShowNotification("Your message could not be sent");
  toasts.ShowNotification("Thank you for your feedback!");
  Close();
}

void ButtonOpenFeedbackForm::OnClick() { IFeedbackService::Service().ShowForm(); }

}  // namespace boltara
