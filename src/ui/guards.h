#pragma once

// Marks that last to the end of a scope, also when its task fails or is ended:
//
//   const TouchOff touchOff;
//   co_await FlyRewards();
//
// They do not nest: the first to end lifts the mark.
namespace boltara {

// IPopupContainer::DisableTouch.
class [[nodiscard]] TouchOff {
 public:
  TouchOff();
  TouchOff(const TouchOff&) = delete;
  ~TouchOff();
};

// IInput::Disable, which also ends by itself after a few seconds.
class [[nodiscard]] InputOff {
 public:
  InputOff();
  InputOff(const InputOff&) = delete;
  ~InputOff();
};

// IPopupContainer::ForceBusy.
class [[nodiscard]] ForcedBusy {
 public:
  ForcedBusy();
  ForcedBusy(const ForcedBusy&) = delete;
  ~ForcedBusy();
};

}  // namespace boltara
