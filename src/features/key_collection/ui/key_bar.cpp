/*
 * Shows the keys of the current level on a bar that grows out beside the key icon. The count lives
 * in the bridge, and the bar only reads it back after each landing. PrepareIntro collapses the
 * bar, then PlayIntro opens it over time or ForceIntro at once.
 */
#include "features/key_collection/ui/key_bar.h"

#include <string>

#include "engine/scene/rect_transform.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"

namespace boltara::KeyCollection {

void KeyCollector_BarCurrency::OnCreate() { txtKeyCount->SetText(""); }

void KeyCollector_BarCurrency::OnStart() {
  if (!IsActive()) container->SetActive(false);
}

void KeyCollector_BarCurrency::PrepareIntro() {
  if (!IsActive()) return;
  keyRoot->SetActive(false);
  SetBarWidth(0);
  UpdateKeyCount();
}

Task<> KeyCollector_BarCurrency::PlayIntro() {
  if (!IsActive()) co_return;
  keyRoot->SetActive(true);
  _barTween.Kill();
  SetBarWidth(0);
  const float height = barTransform->UiRect().SizeDelta().y;
  _barTween =
      tween::SizeDelta(*barTransform, {WIDTH_BAR, height}, kIntroSeconds).SetEase(Ease::OutQuad);
  co_await _barTween;
}

void KeyCollector_BarCurrency::ForceIntro() {
  if (!IsActive()) return;
  keyRoot->SetActive(true);
  // A tween left running would overwrite the full width on its next frame.
  _barTween.Kill();
  SetBarWidth(WIDTH_BAR);
}

void KeyCollector_BarCurrency::OnCollect() {
  if (!IsActive()) return;
  // Keys can land faster than the pop lasts, so the earlier one is stopped first.
  tween::Kill(*keyRoot);
  tween::Scale(*keyRoot, 1, kLandingSeconds).From(kLandingScale).SetEase(Ease::InBack);
  _counter->CollectKey(1);
  UpdateKeyCount();
}

void KeyCollector_BarCurrency::SetBarWidth(float width) {
  RectTransform& rect = barTransform->UiRect();
  rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void KeyCollector_BarCurrency::UpdateKeyCount() {
  txtKeyCount->SetText(std::to_string(_counter->KeyCountThisLevel()));
}

}  // namespace boltara::KeyCollection
