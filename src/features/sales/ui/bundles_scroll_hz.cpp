/*
 * Shows the offers that are running: a single one by itself, several as pages that turn on their
 * own. LoadBundles works everything out afresh, both when the component is enabled and when the
 * starter pack or the battle pass reports a change. The count of running offers picks the layout
 * and, through _maxIndexPage, decides whether pages turn. A press stops the turning and the
 * release starts it again.
 */
#include "features/sales/ui/bundles_scroll_hz.h"
#include "contracts/battle_pass.h"
#include "contracts/monetisation.h"
#include "contracts/starter_pack.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "ui/widgets/horizontal_scroll_snap.h"

namespace boltara {
namespace {

constexpr double kSecondsOnFirstPage = 5;
constexpr double kSecondsOnPage = 7;

}  // namespace

void BundlesScrollHZ::OnCreate() {
  pager->onScreenChanged.Subscribe(*this, &BundlesScrollHZ::LightMarker);
  // An offer that has run out must not stay on sale on a page that stays open.
  const auto reload = [this] {
    // Nothing is lost by skipping a hidden carousel, since OnEnable loads the offers again.
    if (IsActiveAndEnabled()) LoadBundles();
  };
  IStarterPackService::Service().RegisterOnStartSPack(*this, reload);
  IStarterPackService::Service().RegisterOnEndSPack(*this, reload);
  // The pass's page goes as soon as premium is bought, wherever it was bought, and with its season.
  IBattlePassService& pass = IBattlePassService::Service();
  pass.RegisterOnActivePremiumBP(*this, reload);
  pass.RegisterOnStart(*this, reload);
  pass.RegisterOnEnd(*this, reload);
}

void BundlesScrollHZ::LoadBundles() {
  // Stopped first, or the old loop could turn pages while the offers are being moved between
  // parents.
  _autoScroll.Cancel();
  const std::vector<Node*> offers = ShowRunningOffers();
  // No offers give -1 and one gives 0, and StartAutoScroll turns pages only above 0.
  _maxIndexPage = static_cast<int>(offers.size()) - 1;
  _ParentBundle->SetActive(offers.size() == 1);
  _OBMultiBundle->SetActive(offers.size() > 1);
  if (offers.size() > 1) FillPager(offers);
}

std::vector<Node*> BundlesScrollHZ::ShowRunningOffers() {
  std::vector<Node*> running;
  const auto show = [&](Node& offer, bool isRunning) {
    offer.SetActive(isRunning);
    // Even offers that have ended go back to the single parent, which empties the pager of them
    // before FillPager moves in those that run.
    offer.SetParent(*_ParentBundle, false);
    offer.UiRect().Stretch();
    if (isRunning) running.push_back(&offer);
  };
  show(*_OBKeepOffer, ICanShowPopupKeepOffer::Service().CanShow());
  show(*_OBStarterPack, IStarterPackService::Service().IsActiveSPack());
  show(*_OBBattlePassOffer, IBattlePassCanShowOffer::Service().CanShowOffer());
  return running;
}

void BundlesScrollHZ::FillPager(const std::vector<Node*>& offers) {
  for (Node* offer : offers) offer->SetParent(*_ParentMultiBundle, false);
  if (_OBBattlePassOffer->IsActiveSelf() && IBattlePassService::Service().BoughtBPLastMonth()) {
    _OBBattlePassOffer->SetAsFirstSibling();
  }
  pager->LayOutScreens();
  pager->JumpToFirstScreen();
  // With two offers and three markers, the third marker is hidden.
  for (size_t i = 0; i < _pageMap.size(); ++i) _pageMap[i]->SetActive(i < offers.size());
  LightMarker(0);
  StartAutoScroll();
}

void BundlesScrollHZ::LightMarker(int page) {
  for (int i = 0; const Ref<Node>& light : pageLights) light->SetActive(i++ == page);
}

void BundlesScrollHZ::OnPointerUp(const PointerEvent&) {
  // Has to be cleared before the restart, because AutoScroll leaves its loop as soon as it finds
  // the flag set.
  _isCancel = false;
  StartAutoScroll();
}

void BundlesScrollHZ::StartAutoScroll() {
  _autoScroll.Cancel();
  if (_maxIndexPage > 0 && IsActiveAndEnabled()) _autoScroll = RunWhileActive(AutoScroll());
}

// The flag is tested after each wait, so a press during a wait prevents the next turn. A release
// replaces this task with a new one, which waits the full five seconds again.
Task<> BundlesScrollHZ::AutoScroll() {
  co_await Delay(kSecondsOnFirstPage);
  while (!_isCancel) {
    pager->NextScreen();
    co_await Delay(kSecondsOnPage);
  }
}

}  // namespace boltara
