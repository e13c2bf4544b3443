/*
 * Each guard sets its mark in the constructor and lifts it in the destructor, which asks with
 * TryGet because the service may be gone when the scope ends.
 */
#include "ui/guards.h"

#include "contracts/input.h"
#include "ui/popups/popups.h"

namespace boltara {

TouchOff::TouchOff() { IPopupContainer::Service().DisableTouch(); }

TouchOff::~TouchOff() {
  if (auto* popups = IPopupContainer::TryGet()) popups->EnableTouch();
}

InputOff::InputOff() { IInput::Service().Disable(); }

InputOff::~InputOff() {
  if (auto* input = IInput::TryGet()) input->Enable();
}

ForcedBusy::ForcedBusy() { IPopupContainer::Service().ForceBusy(true); }

ForcedBusy::~ForcedBusy() {
  if (auto* popups = IPopupContainer::TryGet()) popups->ForceBusy(false);
}

}  // namespace boltara
