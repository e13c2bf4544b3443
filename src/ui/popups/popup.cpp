#include "ui/popups/popup.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/pictures_ahead.h"
#include "engine/core/global.h"
#include "framework/services/services.h"
#include "ui/popups/popup_back_drop.h"
#include "ui/views/navigator_database.h"

namespace boltara {
namespace {

// Some half a second: what is left then is made as the popup is drawn, a stand-in first.
constexpr int kMostFramesUnseen = 30;

}  // namespace

void Popup::AssignBackDrop(PopupBackDrop& backDrop) {
  _backDrop = backDrop;
  backDrop.AssignPopup(*this);
}

void Popup::OnBackdropClick() {
  if (isBackDropClickedExitPopup) Close();
}

ITransitionAnimation* Popup::GetDefaultEnterTransitionAnimation() {
  return Services::Get<NavigatorDatabase>().DefaultPopupEnterAnimation();
}

ITransitionAnimation* Popup::GetDefaultExitTransitionAnimation() {
  return Services::Get<NavigatorDatabase>().DefaultPopupExitAnimation();
}

void Popup::StartEnter() {
  if (!_backDrop) return;
  _backDrop->GetNode().SetActive(true);
  _backDrop->Enter();
}

Task<> Popup::BeforeTransitions() {
  PicturesAhead& ahead = Global<PicturesAhead>();
  if (!ahead.IsMaking()) return {};
  // What its components' first frame puts in is named too.
  GetNode().StartComponents();
  ahead.AddDrawnUnder(GetNode());
  if (ahead.IsMadeUnder(GetNode())) return {};
  return WaitUnseenForPictures();
}

// Once what was named is made, it is named again: the frames since may have shown more, as a clip
// that lights a shine.
Task<> Popup::WaitUnseenForPictures() {
  PicturesAhead& ahead = Global<PicturesAhead>();
  CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
  const float alpha = std::exchange(group.alpha, 0.0f);
  for (int frame = 0; frame < kMostFramesUnseen && ahead.IsMaking(); ++frame) {
    co_await NextFrame();
    if (!ahead.IsMadeUnder(GetNode())) continue;
    ahead.AddDrawnUnder(GetNode());
    if (ahead.IsMadeUnder(GetNode())) break;
  }
  group.alpha = alpha;
}

void Popup::EndEnter() {
  if (!_backDrop) return;
  _backDrop->ActiveTextTapToContinue(isBackDropClickedExitPopup && isShowTextTapToContinue);
}

void Popup::StartExit() {
  if (_backDrop) _backDrop->Exit();
}

void Popup::EndExit() {
  if (!recyclePopup) GetNode().Destroy();
  if (!_backDrop) return;
  _backDrop->GetNode().SetActive(false);
  _backDrop->ActiveTextTapToContinue(false);
  if (!recyclePopup) _backDrop->GetNode().Destroy();
}

}  // namespace boltara
