/*
 * Drives the rating popups in two stages: a click only notes what was chosen and starts the
 * closing, and EndExit then picks the callback from that note. A popup closed without a choice or
 * a submit thus reports a plain close.
 */
#include "features/rating/ui/rate_popups.h"

#include "engine/canvas/text_field.h"
#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace boltara {

namespace {

void LightStars(const std::vector<Ref<StarRateItem>>& stars, int count) {
  // A count of 3 lights indices 0, 1 and 2; a count of 0 darkens the whole row.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetLight(i < count);
}

}  // namespace

void StarRateItem::SetLight(bool on) { light->SetActive(on); }

void PopupRateStep1::OnAwake() {
  btnClose->RegisterOnClick(*this, &PopupRateStep1::Close);
  for (int i = 0; i < std::ssize(Stars); ++i) {
    // Ratings start at 1, so the last of five stars reports 5, the value that the service compares
    // with kMostStars.
    Stars[i]->starCount = i + 1;
    Stars[i]->onSelect.Subscribe(*this, &PopupRateStep1::Choose);
  }
  LightStars(Stars, 0);
}

void PopupRateStep1::Choose(int stars) {
  _chosen = stars;
  LightStars(Stars, stars);
  Close();
}

void PopupRateStep1::EndExit() {
  Popup::EndExit();
  _chosen ? Call(PopupData().onRate, *_chosen) : Call(PopupData().onClose);
}

void PopupRateStep2::OnAwake() {
  inputField->SetTextWithoutNotify("");
  btnClose->RegisterOnClick(*this, &PopupRateStep2::Close);
  btnSubmit->RegisterOnClick(*this, [this] {
    _isSubmitted = true;
    Close();
  });
}

void PopupRateStep2::StartEnter() {
  Popup::StartEnter();
  LightStars(Stars, PopupData().starCount);
}

void PopupRateStep2::EndExit() {
  Popup::EndExit();
  Call(_isSubmitted ? PopupData().onSubmit : PopupData().onClose);
}

void PopupRateStep3::EndExit() {
  Popup::EndExit();
  Call(PopupData());
}

}  // namespace boltara
