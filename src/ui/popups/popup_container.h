#pragma once

#include <vector>

#include "ui/popups/popup_back_drop.h"
#include "ui/popups/popups.h"

namespace boltara {

// The stack is the order of its node's children: each popup lies just above its own backdrop.
class PopupContainer final : public Component, public IPopupContainer {
 public:
  bool IsBusy() const override { return _isForcedBusy || HasPopupIsShowing(); }
  void EnableTouch() override;
  void DisableTouch() override;
  bool HasPopupIsShowing() const override;
  void HideAll() override;
  void ForceBusy(bool pIsForce) override { _isForcedBusy = pIsForce; }
  std::vector<Popup*> ActivePopups() const override;

  NodeBuilder backDropTemplate = PopupBackDrop::Build;

 protected:
  Task<Ref<Popup>> PushRequest(Request request) override;

 private:
  Task<Ref<Popup>> Show(Request request);
  Popup* FindRecycled(const Request& request) const;
  Popup& Create(const Request& request);
  void PlaceOnTop(Popup& popup);

  std::vector<Ref<Popup>> _recyclable;
  int _pushesUnderWay = 0;
  bool _isForcedBusy = false;
};

}  // namespace boltara
