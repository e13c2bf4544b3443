/*
 * Drives the ad unit panel. OnStart connects the two buttons and lists the units once, and from
 * then on each row polls its own unit on every update. A tap on a row acts on that unit directly,
 * while the buttons go through the ad service.
 */
#include "ostra/debugger/panel_ad_max_debugger.h"

#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "ostra/debugger/debugger_layout.h"
#include "ostra/providers/debugger_providers.h"
#include "ostra/service/ad_service.h"

namespace boltara::ostra {
namespace {

constexpr const char* kPlacement = "visualier";

template <class Provider>
void ListUnits(Node& container) {
  // Without a provider the section just stays empty. Units that the provider gains later get no
  // row.
  const Provider* provider = IGlobalService<Provider>::TryGet();
  if (!provider) return;
  for (AdUnit* unit : provider->Ids()) AddUnitRow(container, unit->AdId()).SetAdUnit(*unit);
}

void ShowInterstitial() {
  // Looked up on each tap; with no service the tap does nothing.
  if (IAdService* ads = IGlobalService<IAdService>::Global()) {
    ads->ShowInterstitial(kPlacement, [] { Log::Info("Interstitial closed"); });
  }
}

void ShowRewarded() {
  if (IAdService* ads = IGlobalService<IAdService>::Global()) {
    ads->ShowRewardedVideo(kPlacement, [] { Log::Info("Rewarded"); });
  }
}

Rgba StateColor(EAdUnitState state) {
  switch (state) {
    case EAdUnitState::Loading:
      return status_color::kYellow;
    case EAdUnitState::Loaded:
      return status_color::kGreen;
    case EAdUnitState::LoadFailed:
      return status_color::kRed;
    case EAdUnitState::Displayed:
      return status_color::kCyan;
    default:
      return status_color::kWhite;
  }
}

}  // namespace

void PanelAdMaxDebugger::Show() { BuildUnitPanel(); }

void PanelAdMaxDebugger::OnStart() {
  // The buttons and containers are dereferenced unchecked, so BuildUnitPanel must have set them
  // before this runs.
  btnShowInterstitial->onClick.Subscribe(*this, &ShowInterstitial);
  btnShowRewarded->onClick.Subscribe(*this, &ShowRewarded);
  ListUnits<IDebuggerInterstitialProvider>(*interstitialContainer);
  ListUnits<IDebuggerRewardProvider>(*rewardedContainer);
}

void AdUnitVisualizer::SetAdUnit(AdUnit& unit) {
  _adUnit = unit;
  txtId->SetPlainText(unit.Identifier() + "\n" + unit.AdId());
}

void AdUnitVisualizer::OnUpdate() {
  if (!_adUnit) return;
  txtState->SetText(EnumName(_adUnit->State()));
  txtState->color = StateColor(_adUnit->State());
  // Only an exact zero is left blank: 1.234 shows as "$1.23", but 0.004 as "$0.00".
  txtRevenue->SetText(_adUnit->Ecpm() == 0 ? "" : fmt::format("${:.2f}", _adUnit->Ecpm()));
}

void AdUnitVisualizer::OnPointerClick(const PointerEvent&) {
  if (!_adUnit) return;
  // The state is read once, before Load can change it, so that one tap never both loads and shows.
  // In the remaining states a tap does nothing.
  const EAdUnitState state = _adUnit->State();
  if (state == EAdUnitState::None || state == EAdUnitState::LoadFailed) _adUnit->Load();
  if (state == EAdUnitState::Loaded) _adUnit->Show();
}

}  // namespace boltara::ostra
