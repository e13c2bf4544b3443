/*
 * Runs the popup stack: a push finds a kept popup or builds one, puts it on top, hands it its data
 * and waits until it has entered. Popups marked for recycling are remembered when they are made,
 * and a later push of the same type takes them up again. The stack counts as showing a popup from
 * the start of a push, even while that push waits for an old one to close.
 */
#include "ui/popups/popup_container.h"

#include <algorithm>
#include <stdexcept>

#include "engine/canvas/event_system.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/task/run_to_end.h"

namespace boltara {

void PopupContainer::EnableTouch() { EventSystem::SetEnabled(true); }
void PopupContainer::DisableTouch() { EventSystem::SetEnabled(false); }

bool PopupContainer::HasPopupIsShowing() const {
  return _pushesUnderWay > 0 || std::ranges::any_of(GetNode().Children(), [](const Node* child) {
           return child->IsActiveSelf() && (child->Get<Popup>() || child->GetInChildren<Popup>());
         });
}

void PopupContainer::HideAll() {
  for (Popup* popup : ActivePopups()) popup->Close();
}

std::vector<Popup*> PopupContainer::ActivePopups() const {
  return GetNode().GetAllInChildren<Popup>();
}

Task<Ref<Popup>> PopupContainer::PushRequest(Request request) {
  return RunToEnd(*this, Show(std::move(request)));
}

Task<Ref<Popup>> PopupContainer::Show(Request request) {
  ++_pushesUnderWay;
  // Counts down however the coroutine ends, also when Create throws, so that a failed push does
  // not leave the stack busy for good.
  const ScopeExit finish([this] { --_pushesUnderWay; });

  Ref<Popup> popup = FindRecycled(request);
  if (popup && popup->IsExiting()) {
    co_await WaitWhile([popup] { return popup && popup->IsExiting(); });
    // Whoever waits for it to close must get to see it closed.
    co_await NextFrame();
  }
  // Null when none was kept, or when the kept one was destroyed during the wait above.
  if (!popup) popup = Create(request);
  PlaceOnTop(*popup);
  Call(request.setData, *popup);
  co_await popup->Enter();
  co_return popup;
}

Popup* PopupContainer::FindRecycled(const Request& request) const {
  if (request.ownTemplate) return nullptr;
  for (const Ref<Popup>& kept : _recyclable) {
    // The exact type is compared, so a kept popup of a derived class is not handed out for its
    // base.
    if (Popup* popup = kept.Get(); popup && typeid(*popup) == *request.type) return popup;
  }
  return nullptr;
}

Popup& PopupContainer::Create(const Request& request) {
  const NodeBuilder build =
      request.ownTemplate ? request.ownTemplate : UiTemplates::Find(ResourcePath + request.key);
  Node* node = build ? &Instantiate(GetNode(), request.key, build, false) : nullptr;
  Popup* popup = node ? request.findOn(*node) : nullptr;
  if (!popup) {
    // The template made a node without the expected popup on it, so the node goes before the error
    // is thrown.
    if (node) node->Destroy();
    Log::Error("Popup prefab not found key: {}", request.key);
    throw std::runtime_error("Could not push the popup " + request.key);
  }
  if (popup->IsShowBackDrop()) {
    Node& backDrop = Instantiate(GetNode(), "BackDrop", backDropTemplate, false);
    popup->AssignBackDrop(*backDrop.Get<PopupBackDrop>());
  }
  if (popup->IsRecyclePopup()) _recyclable.emplace_back(popup);
  return *popup;
}

void PopupContainer::PlaceOnTop(Popup& popup) {
  // The order matters: the popup moves last and so ends up just above its backdrop, not under it.
  if (popup.BackDrop()) popup.BackDrop()->GetNode().SetAsLastSibling();
  popup.GetNode().SetAsLastSibling();
}

}  // namespace boltara
