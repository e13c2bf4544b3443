#include "features/lose_flow/ui/ads_break_provider.h"

#include "engine/task/wait.h"

namespace boltara {
namespace {

constexpr double kAutoHideSeconds = 2;

}  // namespace

void AdsBreakProvider::ShowPopup() {
  _hiding.Cancel();
  view->Open();
  _hiding = Run(HideLater());
}

void AdsBreakProvider::HidePopup() {
  _hiding.Cancel();
  _hiding = Run(Hide());
}

Task<> AdsBreakProvider::HideLater() {
  co_await Delay(kAutoHideSeconds);
  co_await Hide();
}

Task<> AdsBreakProvider::Hide() {
  // A view that is still entering would ignore the request, and cover the game for good.
  co_await WaitWhile([this] { return view && view->IsAnimating(); });
  if (view->IsShowing()) view->Close();
}

}  // namespace boltara
