/*
 * Turns a stream of random numbers into touches, typing, absences, clock jumps and service faults,
 * and sends them to the driver as commands. Play draws a mood, then calls Act until its frames are
 * used up; Act draws one deed by weight, and the touching deeds aim at a screw, a clickable button
 * or any point. OpenConsole is a separate gesture that Play does not use. The draws share one Rng,
 * so adding, dropping or reordering a draw changes what the same seed does from there on.
 */
#include "stress/fidget.h"

#include <cmath>
#include <numbers>

#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/picking/pick_dovez_handle.h"
#include "contracts/game_controller.h"
#include "driver/look.h"
#include "engine/canvas/event_system.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "ui/popups/popups.h"

namespace boltara {
namespace {

constexpr double kHour = 3600, kDay = 24 * kHour;
// How far outside the screen a touch may stray.
constexpr float kMargin = 40;
// The console opens to a long drag in the band across the top that ends near its start: circles in
// that band, which may stop short of enough or end too far away.
constexpr float kCircleRadius = 200;
constexpr float kCircleTop = 300;
constexpr int kCircleSteps = 48;

// The list must not be empty. Range leaves out its upper end, and repeating a choice gives it more
// weight: four "ok" among six answers come up two times in three.
template <class T>
T OneOf(Rng& rng, std::initializer_list<T> choices) {
  return choices.begin()[rng.Range(0, static_cast<int>(choices.size()))];
}

// The draw runs from 0 to 99, so a chance of 0 never holds and one of 100 always does.
bool Percent(Rng& rng, int chance) { return rng.Range(0, 100) < chance; }

Json Connection(Rng& rng) {
  return Json::Object({{"answer", OneOf(rng, {"ok", "ok", "ok", "ok", "fail", "never"})},
                       {"delay", OneOf(rng, {0.0, 0.0, 0.3, 2.0, 8.0})}});
}

// Null unless a controller exists, its state is Playing and a Level is registered, so callers must
// test the result.
const Level* LevelInPlay() {
  const IGameController* game = IGameController::TryGet();
  const bool isPlaying = game && game->State() == GameState::Playing;
  return isPlaying ? Services::TryGet<Level>() : nullptr;
}

}  // namespace

Json Fidget::UnreliableServices(Rng& rng) {
  const Json provider = Json::Object({{"ad_provider_key", OneOf(rng, {"1", "2", "4"})}});
  const char* campaign = OneOf(rng, {"ads", "iap", "blended", "gg", "tapjoy", "organic", ""});
  return Json::Object({{"network", Json::Object({{"reachable", Percent(rng, 85)}})},
                       {"remote", Connection(rng).Set("values", provider)},
                       {"analytics", Connection(rng).Set("available", Percent(rng, 90))},
                       {"documents", Connection(rng)},
                       {"attribution", Connection(rng).Set("campaign", campaign)},
                       {"review", Connection(rng).Set("launches", Percent(rng, 70))},
                       {"store", Connection(rng).Set("available", Percent(rng, 90))},
                       {"ads", Json::Object({{"available", Percent(rng, 90)},
                                             {"fill", Percent(rng, 80)},
                                             {"displayFails", Percent(rng, 15)},
                                             {"latency", OneOf(rng, {0.05, 1.0, 10.0})}})}});
}

void Fidget::Play(double seconds) {
  // Drawn once and kept for the whole call: 0 leaves screws to the general lot in Act, while 99
  // taps one at nearly every turn on an open board.
  const int earnestness = OneOf(_rng, {0, 40, 90, 99});
  const int longestPause = OneOf(_rng, {2, 12, 40});
  // The limit is a frame number: at 60 frames a second, 10 seconds would end 600 frames from now.
  // It is tested only between deeds, so the last one may run past it.
  const double end = static_cast<double>(Time::Frame()) + seconds * Time::kMaxFrameRate;
  while (static_cast<double>(Time::Frame()) < end) {
    Act(earnestness);
    // Now and then long enough for an advertisement to pay.
    _player.Wait(Percent(_rng, 2) ? 200 : _rng.Range(0, longestPause));
  }
}

void Fidget::OpenConsole() {
  const float turns = OneOf(_rng, {2.0f, 2.0f, 2.0f, 0.5f});
  const float gap = OneOf(_rng, {0.0f, 0.0f, 20.0f, 400.0f});
  const Vec2 centre{Screen::Size().x / 2, kCircleTop};
  // Two turns are about 12.57 radians, which 48 steps cut into 15 degrees each; half a turn gives
  // steps of 3.75 degrees.
  const float end = turns * 2 * std::numbers::pi_v<float>;
  const auto at = [&](float angle) {
    return centre + Vec2(std::cos(angle), std::sin(angle)) * kCircleRadius;
  };
  _player.Do("down", at(0));
  for (int step = 1; step <= kCircleSteps; ++step) {
    _player.Do("move", at(end * static_cast<float>(step) / kCircleSteps));
  }
  // Whole turns end where they began, so the gap alone sets the distance from the start. Half a
  // turn already ends 400 away, on the other side of the circle.
  _player.Do("up", at(end) + Vec2(0, gap));
  _player.Wait(_rng.Range(1, 20));
  // Where no button shows, the driver only answers so.
  _driver.Execute(Json::Object({{"do", "tap"}, {"name", "btnOptionsConsole"}}));
}

// Tries the keyboard first, then an earnest tap on an open board, and otherwise draws from the
// table of deeds.
void Fidget::Act(int earnestness) {
  if (Input::WantsKeyboard() && Percent(_rng, 60)) return Type();
  const bool isAtBoard = LevelInPlay() && !IPopupContainer::Service().HasPopupIsShowing();
  // Three in a hundred of these earnest taps take any idle screw, whether it fits or not.
  if (isAtBoard && Percent(_rng, earnestness)) return TapScrew(Percent(_rng, 97));

  // The shares add up to 100, matching the draw below. With a smaller sum some draws would do
  // nothing; with a larger one the last deeds would lose part of their share.
  const std::pair<int, Action> deeds[] = {{48, [this] { TapButton(); }},
                                          {8, [this] { TapTwoButtonsAtOnce(); }},
                                          {12, [this] { TapScrew(false); }},
                                          {10, [this] { TapAnywhere(); }},
                                          {10, [this] { Drag(); }},
                                          {4, [this] { Pinch(); }},
                                          {1, [this] { LeaveWithAFingerDown(); }},
                                          {2, [this] { GoAway(); }},
                                          {2, [this] { JumpClock(); }},
                                          {3, [this] { ChangeServices(); }}};
  int lot = _rng.Range(0, 100);
  for (const auto& [percent, deed] : deeds) {
    // Each share is taken off until the lot falls below zero: 60 becomes 12, then 4, then -8,
    // which picks TapScrew(false).
    if ((lot -= percent) < 0) return deed();
  }
}

void Fidget::TapButton() {
  // value_or evaluates its argument either way, so AnyPoint uses up its draws even when a button
  // was found.
  const Vec2 point = AnyButton().value_or(AnyPoint());
  // The point is fixed before the first tap, so a second or third lands there even if the button
  // has gone by then.
  for (int taps = OneOf(_rng, {1, 1, 1, 1, 2, 3}); taps > 0; --taps) _player.Do("tap", point);
}

void Fidget::TapTwoButtonsAtOnce() {
  const Vec2 points[] = {AnyButton().value_or(AnyPoint()), AnyButton().value_or(AnyPoint())};
  // Both fingers are down before either lifts. The two points may fall on the same button.
  for (const char* phase : {"down", "up"}) {
    for (const int finger : {0, 1}) _player.Do(phase, points[finger], finger);
  }
}

void Fidget::TapScrew(bool mustFit) {
  const Level* level = LevelInPlay();
  if (!level) return;
  const DovezList& screws = level->Screws();
  const size_t first = _rng.Range(0, static_cast<int>(screws.size()));
  // Walks round the whole list from a random start, so that each screw gets a look: with 5 screws
  // and a start of 3 the order is 3, 4, 0, 1, 2.
  for (size_t i = 0; i < screws.size(); ++i) {
    const Dovez* screw = screws[(first + i) % screws.size()].Get();
    if (!screw || screw->State() != DovezState::Idle) continue;
    // A fitting screw can move to a box and is held back by neither kind of block.
    if (mustFit && (!screw->CanMoveBox() || screw->IsBlockedByBlocker() || screw->IsBlocked())) {
      continue;
    }
    // A screw without a pick point is passed over for the next one.
    if (const auto point = DovezExtension::PickPoint(*screw)) {
      return _player.Do("tap", FlipY(*point));
    }
  }
  // Reached only when no screw could be tapped: none idle, none fitting or none with a pick point.
  _player.Turn();
}

void Fidget::Drag() {
  const Vec2 from = Percent(_rng, 30) ? AnyButton().value_or(AnyPoint()) : AnyPoint();
  const Vec2 to = AnyPoint();
  _player.Drag(from, to, _rng.Range(1, 15));
}

void Fidget::Pinch() {
  const Vec2 from[] = {AnyPoint(), AnyPoint()};
  // At times the fingers meet.
  const Vec2 first = AnyPoint();
  const Vec2 to[] = {first, Percent(_rng, 20) ? first : AnyPoint()};
  const int steps = _rng.Range(1, 8);
  for (const int finger : {0, 1}) _player.Do("down", from[finger], finger);
  for (int step = 1; step <= steps; ++step) {
    // The last step has part 1, so each finger arrives exactly where it is lifted below.
    const float part = static_cast<float>(step) / static_cast<float>(steps);
    for (const int finger : {0, 1})
      _player.Do("move", Lerp(from[finger], to[finger], part), finger);
  }
  // Draws 0 or 1, so either finger may be the first to lift.
  const int firstUp = _rng.Range(0, 2);
  for (const int finger : {firstUp, 1 - firstUp}) _player.Do("up", to[finger], finger);
}

void Fidget::LeaveWithAFingerDown() {
  const Vec2 from = AnyButton().value_or(AnyPoint());
  _player.Do("down", from);
  if (Percent(_rng, 50)) _player.Do("move", AnyPoint());
  GoAway();
  // Lifts at the starting point even if the finger has moved since.
  _player.Do("up", from);
}

void Fidget::Type() {
  // The type is spelled out because the list mixes literals with a std::string. Among the texts
  // are unmatched markup, format placeholders, eight backspaces, bytes that are not valid UTF-8
  // and a run of 500 letters.
  Do("type", "text",
     OneOf<std::string>(_rng, {"WELCOME", "Ada", " ", "\b\b\b\b\b\b\b\b", "<b><size=9999>x</color>",
                               "{0}%s\\\"|\n", "é日本語🔩", "\xff\xc3", std::string(500, 'W')}));
}

void Fidget::GoAway() {
  Do("away", "seconds", OneOf(_rng, {0.0, 2.0, 40.0, 1500.0, 5 * kHour, 3 * kDay, 40 * kDay}));
}

void Fidget::JumpClock() {
  const double seconds = OneOf(_rng, {30.0, kHour, kDay, 8 * kDay, 400 * kDay});
  // Half of the jumps go backwards, so the game also meets times earlier than those it has already
  // seen.
  Do("clock", "seconds", Percent(_rng, 50) ? seconds : -seconds);
}

void Fidget::ChangeServices() { Do("services", "patch", UnreliableServices(_rng)); }

// Empty when nothing can be clicked; callers then fall back on AnyPoint.
std::optional<Vec2> Fidget::AnyButton() {
  const std::vector<EventSystem::Clickable> buttons = EventSystem::Clickables();
  if (buttons.empty()) return {};
  return FlipY(buttons[_rng.Range(0, static_cast<int>(buttons.size()))].screenPoint);
}

Vec2 Fidget::AnyPoint() {
  const Vec2 size = Screen::Size();
  return {_rng.Range(-kMargin, size.x + kMargin), _rng.Range(-kMargin, size.y + kMargin)};
}

// Do("away", "seconds", 2.0) sends {"do": "away", "seconds": 2.0}.
void Fidget::Do(std::string_view command, const char* member, Json value) {
  _driver.Execute(Json::Object({{"do", command}, {member, std::move(value)}}));
}

}  // namespace boltara
