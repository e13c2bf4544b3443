#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "ui/popups/popups.h"

namespace boltara {

class IAdsService;
class IMainController;

// Shortcuts to the services that every screen uses.
class App {
 public:
  static IMainController& Main();
  static IPopupContainer& PopupContainer() { return IPopupContainer::Service(); }
  static IAdsService& AdsService();

  // Starts the player's present level.
  static void Play();
  // The same after a loss, when an advertisement may come first.
  static void Retry(std::string position);
  static void GoHome();
  static void ShowInterstitial(const std::string& placement, Action onClose = {});

  // Over when the popup has entered: co_await App::ShowPopup<PopupAddBox>(onAccept).
  template <class T>
  static Task<Ref<T>> ShowPopup() {
    return PopupContainer().Push<T>();
  }
  template <class T>
    requires(!PopupWithData<T>)
  static Task<Ref<T>> ShowPopup(std::string key) {
    return PopupContainer().Push<T>(std::move(key));
  }
  template <class T, class TData = typename T::Payload>
  static Task<Ref<T>> ShowPopup(std::type_identity_t<TData> data) {
    return PopupContainer().Push<T, TData>(std::move(data));
  }
  template <class T, class TData = typename T::Payload>
  static Task<Ref<T>> ShowPopup(std::string key, std::type_identity_t<TData> data) {
    return PopupContainer().Push<T, TData>(std::move(key), std::move(data));
  }

  // The same, for a caller that does not wait. A failure is logged.
  template <class T>
  static void OpenPopup() {
    Forget(ShowPopup<T>());
  }
  template <class T>
  static void OpenPopup(typename T::Payload data) {
    Forget(ShowPopup<T>(std::move(data)));
  }

 private:
  static void Forget(TaskBase task);
};

}  // namespace boltara
