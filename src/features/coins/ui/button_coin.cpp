/*
 * Shows the coin balance and animates coins flying into it. The balance already holds the granted
 * coins, so a fly is recorded in _flies and the text leaves out the share still in the air; each
 * landing lowers that share and refreshes the text. RunFly owns the record for the length of the
 * fly, and FlyCoins and MoveCoin work on it by pointer. The counter is also published as the
 * current collector while enabled.
 */
#include "features/coins/ui/button_coin.h"

#include <cmath>
#include <vector>

#include "contracts/audio.h"
#include "engine/canvas/canvas.h"
#include "engine/core/rng.h"
#include "engine/core/scope_exit.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/task/run_to_end.h"
#include "engine/text/text.h"
#include "features/coins/coin_collector_handle.h"
#include "ui/fly/flying_item.h"
#include "ui/fly/resources_attractor.h"
#include "ui/guards.h"

namespace boltara {
namespace {

constexpr int kCoinsPerFly = 20;
constexpr float kSpawnDelay = 0.025f;
constexpr float kScatter = 100;
constexpr float kHoverSeconds = 0.1f;
constexpr float kRestSeconds = 0.5f;

}  // namespace

void ButtonCoin::OnEnable() {
  UpdateCoin();
  Services::Set<ICoinCollector>(*this);
}

void ButtonCoin::OnStart() {
  UpdateCoin();
  _coins->RegisterOnCoinChange(*this, [this](int, int) { UpdateCoin(); });
  CoinCollectorHandle::Register(*this);
}

void ButtonCoin::OnDisable() {
  // Another counter may have taken over the service since, and its registration must stay.
  if (Services::TryGet<ICoinCollector>() == this) Services::Unset<ICoinCollector>();
}

bool ButtonCoin::CanBeUsed() const {
  const Vec2 point = GetScreenPoint();
  const Vec2 screen = Screen::Size();
  return GetNode().IsActiveSelf() && point.x >= 0 && point.x <= screen.x && point.y >= 0 &&
         point.y <= screen.y;
}

void ButtonCoin::UpdateCoin() {
  // With a balance of 150 after a grant of 100, the text starts at 50. Once 5 of the 20 coins have
  // landed, 15 are in the air and it shows 150 - 75 = 75. The sum stays fractional and is rounded
  // once at the end.
  double shown = _coins->GetCoin();
  for (const Fly& fly : _flies) {
    shown -= static_cast<double>(fly.coinValue) * fly.coinsInTheAir / kCoinsPerFly;
  }
  txtCoin->SetText(std::to_string(std::llrint(shown)));
}

Task<> ButtonCoin::CoinCollector(int, int coinValue, Vec2 screenPoint, std::string) {
  return RunToEnd(*this, RunFly(coinValue, screenPoint));
}

Task<> ButtonCoin::RunFly(int coinValue, Vec2 screenPoint) {
  const InputOff inputOff;
  // A list keeps this element in place while overlapping flies are added and erased, so the
  // iterator and the pointer handed to FlyCoins stay valid.
  const auto fly = _flies.insert(_flies.end(), {coinValue, kCoinsPerFly});
  // Runs on failure too. Dropping the record before the update brings back the full balance even
  // if some coins never landed.
  const ScopeExit forget([this, fly] {
    _flies.erase(fly);
    if (!IsDestroyed()) UpdateCoin();
  });
  try {
    UpdateCoin();
    co_await FlyCoins(&*fly, screenPoint);
  } catch (const std::exception& error) {
    Log::Error(" CoinCollector error: {}", error.what());
  }
}

Task<> ButtonCoin::FlyCoins(Fly* fly, Vec2 screenPoint) {
  const Vec3 worldPoint = Ref(Canvas::RootOf(GetNode()))->WorldPoint(screenPoint);
  Log::Info("({:.2f}, {:.2f}, {:.2f})", worldPoint.x, worldPoint.y, worldPoint.z);
  std::vector<Ref<FlyingItem>> coins;
  // Spawning is spread over at least 20 * 0.025 = 0.5 seconds.
  for (int i = 0; i < kCoinsPerFly; ++i) {
    coins.emplace_back(SpawnCoin(worldPoint, i));
    co_await Delay(kSpawnDelay);
  }
  co_await Delay(kHoverSeconds);

  std::vector<Task<>> flights;
  // The moves are gathered first and awaited together, so one coin does not wait for another to
  // land.
  for (const Ref<FlyingItem>& coin : coins) flights.push_back(MoveCoin(coin, fly));
  co_await WhenAll(std::move(flights));
  co_await Delay(kRestSeconds);
}

FlyingItem& ButtonCoin::SpawnCoin(Vec3 worldPoint, int index) {
  FlyingItem& coin = *Ref(Instantiate(*flyingCoins, "Coin", coinTemplate).Get<FlyingItem>());
  coin.SpawnNear(worldPoint, kScatter, *iconCoin, kSpawnDelay * static_cast<float>(index));
  return coin;
}

Task<> ButtonCoin::MoveCoin(Ref<FlyingItem> coin, Fly* fly) {
  if (coin) co_await coin->Move();
  // Tested again because the coin may be destroyed during its move. It then stays counted as in
  // the air until RunFly drops the record.
  if (!coin) {
    Log::Info("MoveCoin operation was canceled");
    co_return;
  }
  FeedbackCoin();
  --fly->coinsInTheAir;
  UpdateCoin();
}

void ButtonCoin::FeedbackCoin() {
  ResourcesAttractor::ShowHit(*iconCoin, vfxCoinBurst.Get());
  IAudioService::Service().PlaySoundCoin();
}

}  // namespace boltara
