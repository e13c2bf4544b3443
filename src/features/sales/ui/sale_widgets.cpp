/*
 * Ties the sale buttons, countdowns and queued popups to the services of the two offers. A button
 * subscribes to the start and end of its offer and then reads the present state, so an offer
 * already running shows as well. A timer subscribes while it is enabled and draws the remaining
 * time at once instead of waiting for the first update.
 */
#include "features/sales/ui/sale_widgets.h"
#include <algorithm>
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "features/sales/ui/els_popup_main.h"
#include "features/sales/ui/starter_pack_views.h"
#include "framework/helpers/time_helpers.h"
#include "ui/app.h"

namespace boltara {
namespace {

using enum Event_IAP_TRACK::PLACEMENT;

// The placement is set first, so that it already holds while the popup opens.
template <class TPopup>
void OpenFrom(Event_IAP_TRACK::PLACEMENT placement) {
  Event_IAP_TRACK::SetPlacement(placement);
  App::OpenPopup<TPopup>();
}

// The action keeps a reference to the node, so it must not outlive it; the buttons register it
// with themselves as owner.
Action Switch(Node& node, bool on) {
  return [&node, on] { node.SetActive(on); };
}

}  // namespace

void StarterPack_Button::OnStart() {
  IStarterPackService& offer = IStarterPackService::Service();
  offer.RegisterOnStartSPack(*this, Switch(GetNode(), true));
  offer.RegisterOnEndSPack(*this, Switch(GetNode(), false));
  GetNode().SetActive(offer.IsActiveSPack());
}

void StarterPack_Button::OnClick() { OpenFrom<StarterPack_Popup_Main>(_home); }

void ELS_Button::OnStart() {
  IEndlessSaleService& sale = IEndlessSaleService::Service();
  sale.RegisterOnStartELS(*this, Switch(GetNode(), true));
  sale.RegisterOnEndELS(*this, Switch(GetNode(), false));
  GetNode().SetActive(sale.IsActiveELS());
}

void ELS_Button::OnClick() { OpenFrom<ELS_Popup_Main>(_home); }

void SaleTimer::Show(int seconds) {
  // A negative remainder is drawn as zero.
  Text::Beside(*this).SetText(GameHelper::SecondToStringShort(std::max(seconds, 0)));
}

void StarterPackTimer::OnEnable() {
  IStarterPackService& offer = IStarterPackService::Service();
  _updates = offer.RegisterOnUpdateTimeSPack(*this, [this](int seconds) { Show(seconds); });
  Show(offer.GetTimeRemainSPack());
}

void ELS_Timer::OnEnable() {
  const auto show = [this](int seconds) {
    if (seconds > 0) Show(seconds);
  };
  // Kept in _updates, so that OnDisable can cancel it and the next OnEnable subscribes afresh.
  _updates = IEndlessSaleService::Service().RegisterOnUpdateTimeELS(*this, show);
  show(IEndlessSaleService::Service().TimeRemainELS());
}

bool StarterPackPopupShower::CanShow() const {
  return IStarterPackService::Service().ForceShowSPack();
}

void StarterPackPopupShower::Show() {
  OpenFrom<StarterPack_Popup_Main>(_popup);
  IStarterPackService::Service().OnForceShowSPack();
}

bool ELS_PopupShower::CanShow() const {
  const IEndlessSaleService& sale = IEndlessSaleService::Service();
  return sale.IsActiveELS() && sale.ForceShowELS();
}

void ELS_PopupShower::Show() {
  OpenFrom<ELS_Popup_Main>(_popup);
  IEndlessSaleService::Service().OnConfirmActiveSale();
}

}  // namespace boltara
