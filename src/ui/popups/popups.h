#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "framework/services/services.h"
#include "ui/popups/popup.h"
#include "ui/ui_templates.h"

namespace boltara {

template <class T>
concept PopupWithData = requires { typename T::Payload; };

// The popup stack of the whole game. A push is over when the popup has entered, not when it has
// closed. It fails when its key has no template, and runs to its end whatever becomes of the
// caller.
class IPopupContainer : public IService<IPopupContainer> {
 public:
  static constexpr const char* ResourcePath = "Popup/";

  template <class TPopup>
  Task<Ref<TPopup>> Push() {
    return PushAs<TPopup>({.key = TypeName<TPopup>()});
  }
  template <class TPopup>
    requires(!PopupWithData<TPopup>)
  Task<Ref<TPopup>> Push(std::string key) {
    return PushAs<TPopup>({.key = std::move(key)});
  }
  template <class TPopup, class TData = typename TPopup::Payload>
  Task<Ref<TPopup>> Push(std::type_identity_t<TData> data) {
    return Push<TPopup, TData>(TypeName<TPopup>(), std::move(data));
  }
  template <class TPopup, class TData = typename TPopup::Payload>
  Task<Ref<TPopup>> Push(std::string key, std::type_identity_t<TData> data) {
    const auto setData = [data](Popup& popup) { static_cast<TPopup&>(popup).SetPopupData(data); };
    return PushAs<TPopup>({.key = std::move(key), .setData = setData});
  }
  // Always a new popup, from a template that need not be registered.
  template <class TPopup, std::invocable<TPopup&> Builder>
  Task<Ref<TPopup>> Push(Builder build) {
    return PushAs<TPopup>(
        {.key = TypeName<TPopup>(), .ownTemplate = UiTemplates::Filling<TPopup>(std::move(build))});
  }

  // A popup is showing, or the stack is forced busy.
  virtual bool IsBusy() const = 0;
  // Of the whole UI.
  virtual void EnableTouch() = 0;
  virtual void DisableTouch() = 0;
  // Also while a push is under way.
  virtual bool HasPopupIsShowing() const = 0;
  // A popup that is still entering ignores it.
  virtual void HideAll() = 0;
  virtual void ForceBusy(bool pIsForce) = 0;
  // Bottom first.
  virtual std::vector<Popup*> ActivePopups() const = 0;

  // The lowest active one, or null.
  template <class TPopup>
  TPopup* GetPopup() const {
    for (Popup* popup : ActivePopups()) {
      if (auto* match = dynamic_cast<TPopup*>(popup)) return match;
    }
    return nullptr;
  }

 protected:
  struct Request {
    std::string key;
    NodeBuilder ownTemplate;
    std::function<void(Popup&)> setData;
    const std::type_info* type = nullptr;
    Popup* (*findOn)(const Node&) = nullptr;
  };

  virtual Task<Ref<Popup>> PushRequest(Request request) = 0;

 private:
  template <class TPopup>
  Task<Ref<TPopup>> PushAs(Request request) {
    request.type = &typeid(TPopup);
    request.findOn = [](const Node& node) -> Popup* { return node.Get<TPopup>(); };
    const Ref<Popup> popup = co_await PushRequest(std::move(request));
    co_return static_cast<TPopup*>(popup.Get());
  }
};

// The popup templates. A feature adds its own when it is installed:
//
//   Popups::Add<PopupPause>(BuildPause);
//
// The builder gets the popup on a node that covers the screen.
class Popups {
 public:
  template <class TPopup>
  static void Add(void (*build)(TPopup&), const std::string& key = TypeName<TPopup>()) {
    Add<TPopup>(std::function<void(TPopup&)>(build), key);
  }
  template <class TPopup, std::invocable<TPopup&> Builder>
  static void Add(Builder build, const std::string& key = TypeName<TPopup>()) {
    UiTemplates::Add(IPopupContainer::ResourcePath + key,
                     UiTemplates::Filling<TPopup>(std::move(build)));
  }
};

}  // namespace boltara
