/*
 * Builds and fades the dimming layer behind one popup, and passes clicks on it to that popup,
 * which decides whether to close. Enter and Exit share one fade, and a new fade takes the place of
 * the one before.
 */
#include "ui/popups/popup_back_drop.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "ui/popups/popup.h"
#include "ui/theme/containers.h"
#include "ui/theme/lettering.h"

namespace boltara {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kTextFadeSeconds = 0.25f;

}  // namespace

void PopupBackDrop::Build(Node& node) {
  node.UiRect().Stretch();
  node.Add<Image>(Sprite(), kDimColor);
  node.Add<CanvasGroup>();

  auto& backDrop = node.Add<PopupBackDrop>();
  Mount(node, SafeRoot(Heading("Tap to continue")
                           .At(anchor::kBottom, {0, 130})
                           .Bind(backDrop.txtTapToContinue)));
}

void PopupBackDrop::OnCreate() {
  _group = GetNode().GetOrAdd<CanvasGroup>();
  // Must be read before Enter starts its fade from 0, since this is the level that the fade climbs
  // back to.
  _endAlpha = _group->alpha;
  ActiveTextTapToContinue(false);
}

void PopupBackDrop::OnUpdate() {
  // A popup that was destroyed without an exit must not leave the screen covered.
  if (!_popup) GetNode().Destroy();
}

Tween PopupBackDrop::Enter() { return FadeTo(_endAlpha).From(0.0f); }
Tween PopupBackDrop::Exit() { return FadeTo(0); }

Tween PopupBackDrop::FadeTo(float alpha) {
  // Two fades would fight over the same alpha, so an exit that begins during the entrance stops it
  // first.
  tween::Kill(*_group);
  return tween::Fade(*_group, alpha, kFadeSeconds);
}

void PopupBackDrop::AssignPopup(Popup& popup) { _popup = popup; }

void PopupBackDrop::ActiveTextTapToContinue(bool isActive) {
  txtTapToContinue->GetNode().SetActive(isActive);
  if (isActive) tween::Fade(*txtTapToContinue, 1, kTextFadeSeconds).From(0.0f);
}

void PopupBackDrop::OnPointerClick(const PointerEvent&) {
  if (_popup) _popup->OnBackdropClick();
}

}  // namespace boltara
