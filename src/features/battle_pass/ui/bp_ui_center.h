#pragma once

#include <optional>
#include <string>

#include "contracts/battle_pass.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "ui/popups/popups.h"

namespace boltara::BattlePass {

// The key of a popup or template in the season's theme: the plain name for the ordinary theme or
// when asked for, else "Summer/BP_Popup_Main_Summer".
std::string GetPath(BattlePassType type, const std::string& firstName, bool useDovezPass);

// Opens every popup of the pass and makes its small templates, each in the season's look, and in
// the ordinary look where the theme has none of its own or its own fails. A popup is asked for
// under the themed key first, so that the stack logs what the theme lacks.
class BattlePassUICenter final : public Component, public IBattlePassUICenter {
 public:
  static constexpr const char* RESOURCES = "Prefabs/";
  static constexpr const char* kKey = "BPKey";
  static constexpr const char* kBundle = "BPBundle";
  static constexpr const char* kOffer = "BPOffer";
  static constexpr const char* kCurrency = "BPCurrency";

  // Over when the popup has entered.
  template <class T>
    requires(!PopupWithData<T>)
  static Task<Ref<T>> Push() {
    const std::string name = TypeName<T>();
    const std::string themed = GetPath(Theme(), name, false);
    std::optional<Ref<T>> popup;
    try {
      popup = co_await IPopupContainer::Service().Push<T>(themed);
    } catch (const std::exception&) {
      // The ordinary one serves.
    }
    if (popup) co_return *popup;
    co_return co_await IPopupContainer::Service().Push<T>(name);
  }
  template <class T, class TData = typename T::Payload>
  static Task<Ref<T>> Push(TData data) {
    const std::string name = TypeName<T>();
    const std::string themed = GetPath(Theme(), name, false);
    std::optional<Ref<T>> popup;
    try {
      popup = co_await IPopupContainer::Service().Push<T, TData>(themed, data);
    } catch (const std::exception&) {
    }
    if (popup) co_return *popup;
    co_return co_await IPopupContainer::Service().Push<T, TData>(name, std::move(data));
  }
  // For a caller that does not wait; a failure is logged.
  template <class T>
  static void Open() {
    Forget(Push<T>());
  }
  template <class T>
  static void Open(typename T::Payload data) {
    Forget(Push<T>(std::move(data)));
  }

  // A template at the parent's origin, at scale one.
  static Node& CreateKeyBP(Node& parent) { return Create(kKey, parent); }
  static Node& CreateBundleBP(Node& parent) { return Create(kBundle, parent); }
  static Node& CreateOfferBP(Node& parent) { return Create(kOffer, parent); }
  static Node& CreateCurrencyBP(Node& parent) { return Create(kCurrency, parent); }

  void ShowPopupMain() override;
  void ShowPopupWarningLose(ELosePopupType type, Action onContinue) override;

 private:
  static BattlePassType Theme();
  static Node& Create(const std::string& name, Node& parent);
  static void Forget(TaskBase task);
};

}  // namespace boltara::BattlePass
