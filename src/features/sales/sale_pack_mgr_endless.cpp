/*
 * Carries the endless sale through a wave. When the check finds a wave open, it writes a fresh
 * record with the end date and the chain, starts the countdown and tells the listeners. Claims
 * then move the step on and save it, until the time or the steps run out.
 */
#include <algorithm>
#include "engine/core/saturate.h"
#include "features/sales/sale_pack_mgr.h"
#include "framework/helpers/time_helpers.h"

namespace boltara {
namespace {

int ChainForSpend(float dollars) {
  constexpr float kSecondChainFrom = 9.99f, kThirdChainFrom = 29.99f;
  // A spend equal to a limit belongs to the higher chain: 9.99f gives 2 and 29.99f gives 3.
  return dollars < kSecondChainFrom ? 1 : dollars < kThirdChainFrom ? 2 : 3;
}

}  // namespace

void SalePackMgr::LoadELS() {
  _sale.Init();
  int& step = _sale.RuntimeValue().packIndex;
  // The saved step may not fit the chain as it is now. With 10 packs, a saved 15 becomes 11, which
  // means finished, and 0 becomes 1. The reference changes the record in memory; the next Save
  // stores it.
  step = std::clamp(step, 1, MaxPackELS() + 1);
  if (IsActiveELS()) CountDownELS();
}

// Nothing records a finished chain, so it starts again within the same wave.
void SalePackMgr::CheckActiveELS() {
  if (!IsEnableELS() || _levels->GetCurrentLevel() < _saleRemote->LevelUnlock()) return;
  const std::optional<std::int64_t> end = EndOfRunningWave();
  if (!end) return;

  // The chain is fixed here, so spending during the sale does not swap the packs. Fields not
  // named, the step among them, go back to their defaults.
  _sale.SetRuntimeValue(
      {.endDate = *end, .isForceShow = true, .scriptIndex = ChainForSpend(_spend->TotalIAP())});
  _sale.Save();
  CountDownELS();
  // Raised last, so that listeners find the record saved and the countdown running.
  _onStartELS.Raise();
}

std::optional<std::int64_t> SalePackMgr::EndOfRunningWave() const {
  const std::vector<std::int64_t>& starts = _saleRemote->StartWaves();
  const std::vector<std::int64_t>& ends = _saleRemote->EndWaves();
  const std::int64_t now = GameHelper::UnixNow();
  for (size_t i = 0; i < std::min(starts.size(), ends.size()); ++i) {
    // The first wave that is not over decides, since the later ones start after it. With waves 100
    // to 200 and 300 to 400, time 150 gives 200, times 200 and 250 give nothing, and 300 gives
    // 400.
    if (ends[i] > now) return starts[i] <= now ? std::optional(ends[i]) : std::nullopt;
  }
  return {};
}

void SalePackMgr::CountDownELS() {
  _saleCountdown.Start(*_updates, [this] { return TimeRemainELS(); });
}

int SalePackMgr::TimeRemainELS() const {
  // Saturates instead of wrapping, so a very distant date cannot flip the sign and with it the
  // answer of IsActiveELS.
  return SaturateToInt(SaturatedLongSum(_sale.RuntimeValue().endDate, -GameHelper::UnixNow()));
}

void SalePackMgr::OnClaimPackELS() {
  // Only moves the step: it grants nothing and does not check for the end, so the caller must do
  // both.
  ++_sale.RuntimeValue().packIndex;
  _sale.Save();
  // Claiming the last pack ends the countdown now instead of at the wave's date.
  if (!IsActiveELS()) _saleCountdown.End();
}

void SalePackMgr::OnConfirmActiveSale() {
  _sale.RuntimeValue().isForceShow = false;
  _sale.Save();
}

const EndlessSaleChain& SalePackMgr::GetPacks() const {
  switch (_sale.RuntimeValue().scriptIndex) {
    case 1:
      return _saleConfig->Packs_1();
    case 2:
      return _saleConfig->Packs_2();
    // Any number other than 1 or 2 falls to the third chain, so there is a chain to return
    // whatever the record holds.
    default:
      return _saleConfig->Packs_3();
  }
}

Subscription SalePackMgr::RegisterOnUpdateTimeELS(const Object& owner,
                                                  std::function<void(int)> listener) {
  return _saleCountdown.onUpdateTime.Subscribe(owner, std::move(listener));
}

Subscription SalePackMgr::RegisterOnStartELS(const Object& owner, Action listener) {
  return _onStartELS.Subscribe(owner, std::move(listener));
}

Subscription SalePackMgr::RegisterOnEndELS(const Object& owner, Action listener) {
  return _saleCountdown.onEnd.Subscribe(owner, std::move(listener));
}

}  // namespace boltara
