#pragma once

#include <utility>

#include "engine/core/ref.h"
#include "ui/views/view.h"

namespace boltara {

class PopupBackDrop;

// A view on the popup stack. Its template sets the flags. An override of a hook calls the base's
// first.
class Popup : public View {
 public:
  bool IsRecyclePopup() const { return recyclePopup; }
  bool IsShowBackDrop() const { return isShowBackDrop; }
  // Null for a popup without one.
  PopupBackDrop* BackDrop() const { return _backDrop.Get(); }
  void AssignBackDrop(PopupBackDrop& backDrop);
  void OnBackdropClick();

  // Kept after closing, for later pushes of its type, rather than destroyed.
  bool recyclePopup = false;
  bool isShowBackDrop = true;
  bool isBackDropClickedExitPopup = false;
  // Only together with the one above.
  bool isShowTextTapToContinue = false;

 protected:
  ITransitionAnimation* GetDefaultEnterTransitionAnimation() override;
  ITransitionAnimation* GetDefaultExitTransitionAnimation() override;
  void StartEnter() override;
  // Unseen, it waits for its pictures to be made, so that its first frame rasterises none.
  Task<> BeforeTransitions() override;
  void EndEnter() override;
  void StartExit() override;
  void EndExit() override;

 private:
  Task<> WaitUnseenForPictures();

  Ref<PopupBackDrop> _backDrop;
};

// A popup that is handed a payload before it enters.
template <class TData>
class PopupT : public Popup {
 public:
  using Payload = TData;

  virtual void SetPopupData(TData data) { _popupData = std::move(data); }
  const TData& PopupData() const { return _popupData; }

 private:
  TData _popupData{};
};

}  // namespace boltara
