#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/signal.h"
#include "ui/buttons/pressable.h"

namespace boltara {

// Every tappable control. It is touched through the graphics on and below its node.
class VButton : public Pressable {
 public:
  // For as long as the button lives.
  Subscription RegisterOnClick(Action action) {
    return onClick.Subscribe(*this, std::move(action));
  }
  // For as long as the owner lives too: btnRetry->RegisterOnClick(*this, &PopupPause::Retry). The
  // handler is a method or a lambda; if it returns a task, the owner runs that.
  template <class Owner, class Handler>
  Subscription RegisterOnClick(Owner& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return RegisterOnClick(owner, [&owner, handler] { return (owner.*handler)(); });
    } else if constexpr (std::is_base_of_v<TaskBase, std::invoke_result_t<Handler>>) {
      return onClick.Subscribe(owner, [&owner, handler] { owner.Run(handler); });
    } else {
      return onClick.Subscribe(owner, std::move(handler));
    }
  }
  // Its task would be dropped at its first wait: name an owner.
  template <std::invocable Handler>
    requires std::is_base_of_v<TaskBase, std::invoke_result_t<Handler>>
  void RegisterOnClick(Handler) = delete;
  static void UnRegisterOnClick(Subscription registration) { registration.Cancel(); }
  void RemoveOnClick() { onClick.Clear(); }

  void OnPointerClick(const PointerEvent& pointer) override;

  // Reports each accepted click to analytics, under this name and placement.
  bool tracking = false;
  std::string nameButton;
  std::string placement;
  Signal<> onClick;

 protected:
  // Runs before the listeners.
  virtual void OnClick() {}
};

}  // namespace boltara
