/*
 * Keeps one ad format stocked from three tiers of units, each a loop of check, load, then success
 * or failure. A check that may not load and a load that fails both end in Fail, which raises the
 * tier's attempt count and books the same check again through CheckLater; a success resets the
 * count. The tiers meet in the bid-floor cache, which holds back the main unit too once it is
 * full.
 */
#include "ostra/providers/waterfall_side.h"

#include <algorithm>

#include <fmt/core.h>

#include "ostra/core/debugger.h"
#include "ostra/core/ostra_go.h"

namespace boltara::ostra {
namespace {

constexpr double kSecondsToFirstCheck = 1;
constexpr double kSecondsBetweenFirstChecks = 2;

}  // namespace

WaterfallSide::WaterfallSide(EAdFormat format, const AdUnitConfig_MaxBidfloor& config)
    : AdProviderBase(format),
      _mainTier{"Main", &WaterfallSide::CheckLoadMain, config.MainIdLoadInterval},
      _bfTier{"Bf", &WaterfallSide::CheckLoadBf, config.BfIdsLoadInterval},
      _defaultTier{"Default", &WaterfallSide::CheckLoadDefault, config.BackUpIdLoadInterval},
      _adsCacheSize(config.AdsCacheSize) {
  _main = &CreateTierUnit(config.MainId, "main");
  const size_t count = config.BfIds.size();
  for (size_t i = 0; i < count; ++i) {
    // Three ids are labelled bf_0, bf_1, bf_2 for interstitials but bf_3, bf_2, bf_1 for rewarded
    // units. Only the label differs: both are tried in the order of the config.
    const size_t number = IsInterstitial() ? i : count - i;
    _bfs.push_back(&CreateTierUnit(config.BfIds[i], fmt::format("bf_{}", number)));
  }
  _default = &CreateTierUnit(config.BackUpId, "default");

  StartOpportunity();
  OstraGo::Instance().Run(FirstChecks());
  // A ready backup ends its check without booking another, so this timer keeps the tier checked.
  EveryMinute([this] { CheckLoadDefault(); });
}

AdUnit& WaterfallSide::CreateTierUnit(const std::string& adId, const std::string& label) {
  AdUnit& unit = CreateAdUnit(adId, (IsInterstitial() ? "interstitial_" : "rewarded_") + label);
  // Fail books the retries, so a unit that retried by itself would load outside its tier's count.
  unit.DisableAutoRetry();
  return unit;
}

Task<> WaterfallSide::FirstChecks() {
  AdDebugger::Log(IsInterstitial() ? "CheckLoadInterstitial All" : "CheckLoadReward All");
  co_await Delay(kSecondsToFirstCheck);
  CheckLoadDefault();
  co_await Delay(kSecondsBetweenFirstChecks);
  CheckLoadBf();
  co_await Delay(kSecondsBetweenFirstChecks);
  CheckLoadMain();
}

void WaterfallSide::CheckLoadDefault() {
  if (_default->IsReady()) return;
  if (!CanLoad()) return Fail(_defaultTier);
  LogLoad(_defaultTier);
  LoadForTier(*_default, _defaultTier);
}

void WaterfallSide::CheckLoadBf() {
  if (IsAdsCacheFull() || !CanLoad()) return Fail(_bfTier);
  // A load under way carries the walk on from its own callbacks, so no second walk starts beside
  // it.
  if (std::ranges::none_of(_bfs, &AdUnit::IsLoading)) LoadBf(0);
}

void WaterfallSide::CheckLoadMain() {
  const bool mayLoad = !IsAdsCacheFull() && CanLoad();
  if (mayLoad || !IsInterstitial()) LogLoad(_mainTier);
  mayLoad ? LoadForTier(*_main, _mainTier) : Fail(_mainTier);
}

// Recurses from the failure callback: when unit 0 fails, unit 1 is tried, and after the last one
// the index equals the size and the whole tier backs off. An empty list fails at once.
void WaterfallSide::LoadBf(size_t index) {
  if (index == _bfs.size()) return Fail(_bfTier);
  AdUnit& unit = *_bfs[index];
  if (unit.IsLoading()) return;
  // What follows a loaded unit would pay less.
  if (unit.IsReady()) return Fail(_bfTier);
  LogLoad(_bfTier);
  unit.Load([this](const AdInfo*) { LoadBfSuccess(); },
            [this, index](const ErrorInfo*) { LoadBf(index + 1); });
}

void WaterfallSide::LoadBfSuccess() {
  Succeed(_bfTier);
  if (IsAdsCacheFull()) return;
  IsInterstitial() ? CheckLoadBf() : CheckLater(_bfTier);
}

void WaterfallSide::LoadForTier(AdUnit& unit, Tier& tier) {
  unit.Load([this, &tier](const AdInfo*) { Succeed(tier); },
            [this, &tier](const ErrorInfo*) { Fail(tier); });
}

void WaterfallSide::Succeed(Tier& tier) {
  tier.attempt = tier.interval.MinAttempts;
  AdDebugger::Log(fmt::format("Load{}Success: {}", tier.name, tier.attempt));
  OpportunitySuccess();
}

void WaterfallSide::Fail(Tier& tier) {
  const int most = tier.interval.MaxAttempts;
  // Stops at the maximum: with MaxAttempts 5, a count of 4 becomes 5 and then stays 5.
  tier.attempt = tier.attempt < most ? tier.attempt + 1 : most;
  CheckLater(tier);
  if (HasOnePendingCheck(tier)) return;
  AdDebugger::Log(fmt::format("Load{}Fail: {} Delay: {}", tier.name, tier.attempt,
                              BackOffSeconds(tier.attempt)));
}

void WaterfallSide::CheckLater(Tier& tier) {
  const TaskHandle check = After(BackOffSeconds(tier.attempt), std::bind_front(tier.check, this));
  // The newest booking replaces the one before it, so repeated failures don't pile up checks.
  if (HasOnePendingCheck(tier)) std::exchange(_pendingBfCheck, check).Cancel();
}

bool WaterfallSide::HasOnePendingCheck(const Tier& tier) const {
  return &tier == &_bfTier && !IsInterstitial();
}

bool WaterfallSide::IsAdsCacheFull() const {
  // A cache size of zero counts as full even with nothing ready, so neither the bid-floor nor the
  // main tier loads.
  return std::ranges::count_if(_bfs, &AdUnit::IsReady) >= _adsCacheSize;
}

void WaterfallSide::LogLoad(const Tier& tier) const {
  AdDebugger::Log(fmt::format("Load {} {}", IsInterstitial() ? "Inter" : "Reward", tier.name));
}

void WaterfallSide::OnNothingToShow() { AdDebugger::Log("No ad unit is ready"); }

void WaterfallSide::OnAdClosed(AdUnit& unit) {
  const Tier& closed = &unit == _main ? _mainTier : &unit == _default ? _defaultTier : _bfTier;
  (this->*closed.check)();
  for (Tier* tier : {&_mainTier, &_bfTier, &_defaultTier}) {
    tier->attempt = tier->interval.MinAttempts;
  }
  NotifyClosed();
}

}  // namespace boltara::ostra
