/*
 * Reads the identifier once at the start, shows it behind a label, and keeps the bare value for
 * copying.
 */
#include "features/support/ui/text_idfa.h"

#include "contracts/attribution.h"
#include "contracts/notifications.h"
#include "engine/text/text.h"
#include "platform/clipboard.h"
#include "platform/platform.h"

namespace boltara {

void TextIDFA::OnStart() {
  _idfa = IAdjustService::Service().Idfa();
  Text::Beside(*this).SetPlainText("IDFA: " + _idfa);
}

void TextIDFA::OnPointerClick(const PointerEvent&) {
  Platform::Get().clipboard->SetText(_idfa);
  // The toast is optional: without a notification service the identifier is still copied.
  if (auto* toasts = INotificationService::TryGet()) {
    toasts->ShowNotification("IDFA copied to clipboard");
  }
}

}  // namespace boltara
