#pragma once

#include "contracts/ads.h"
#include "ui/views/view.h"

namespace boltara {

// Covers the screen just before an advertisement. The cover also leaves by itself.
class AdsBreakProvider final : public Component, public IPopupAdsBreakService {
 public:
  static void Build(AdsBreakProvider& provider);

  void ShowPopup() override;
  void HidePopup() override;

  Ref<View> view;

 private:
  Task<> HideLater();
  Task<> Hide();

  TaskHandle _hiding;
};

}  // namespace boltara
