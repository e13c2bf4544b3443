/*
 * Makes the steps of which the gallery's scenes consist. Each function only packs its arguments
 * into a callable, and the game is touched when that is run on a session. The steps that start a
 * player go through Boot, which lays the requested changes over a standard save; the others tap,
 * type, drag or wait in the running game. FromShowcase maps a feature's own description of a step
 * onto the same set.
 */
#include "gallery/gallery_steps.h"

#include "contracts/level_collection.h"
#include "engine/render/screen.h"
#include "session/game_session.h"

namespace boltara::gallery {
namespace {

constexpr int kFirstLevelFromHome = 11;
constexpr int kFirstLevelWithSales = 12;
// Until the advertisement network and the store have answered.
constexpr double kServicesSeconds = 1.5;

void Boot(GameSession& game, int level, const std::string& prefs, const std::string& services) {
  // The last refill lies 440 seconds before the session's clock, so a step that changes `now` must
  // do so before it calls this. Dump stores the time as JSON text, quotes included.
  Json saved = Json::Object({{"level", level},
                             {"coin", 1250},
                             {"live_system_left", 4},
                             {"live_system_last_auto_refill_time",
                              Json(game.now.ToLocalTime().AddSeconds(-440).ToIso()).Dump()}});
  const Json changes = Json::Parse(prefs);
  // Replaces key by key: {"coin": 9999999} changes the coins and leaves the four lives.
  for (const auto& [key, value] : changes.Members()) saved.Set(key, value);
  game.Boot(saved, Json::Parse(services));
  game.Wait(kServicesSeconds);
}

// Taps the first screw that is free and tells whether there was one. It looks at the board anew on
// each call, as every screw taken can free or block others.
bool TakeScrew(GameSession& game) {
  const Json look = game.Look();
  for (const Json& screw : look["board"]["screws"].Items()) {
    if (!screw["tappable"].AsBool() || screw["blocked"].AsBool()) continue;
    game.Do("tap", Json::Object({{"x", screw["x"]}, {"y", screw["y"]}}));
    return true;
  }
  return false;
}

}  // namespace

Step Launch() {
  return [](GameSession& game) { game.Start(); };
}

Step Player(int level, std::string prefs, std::string services) {
  return [=](GameSession& game) { Boot(game, level, prefs, services); };
}

Step PlayerWithSales(std::string prefs, std::string services) {
  return [=](GameSession& game) {
    game.withSales = true;
    Boot(game, kFirstLevelWithSales, prefs, services);
  };
}

Step PlayerAtHardLevel() {
  return [](GameSession& game) {
    // The level collection can be asked only in a running game, so this boots once to search and
    // Player then boots again at the level found.
    game.Boot();
    int level = kFirstLevelFromHome;
    while (!ILevelCollection::Service().GetLevel(level).isHard) ++level;
    Player(level)(game);
  };
}

Step Tap(std::string button, std::string view) {
  return [=](GameSession& game) { game.Tap(button, view); };
}

Step TapOn(std::string node, std::string button) {
  return [=](GameSession& game) { game.TapIn(node, button); };
}

Step Type(std::string field, std::string text) {
  return [=](GameSession& game) {
    // The tap gives the field the focus, without which the text would have nowhere to go.
    game.Tap(field);
    game.Do("type", Json::Object({{"text", text}}));
  };
}

Step Await(std::string text) {
  return [=](GameSession& game) { game.WaitForText(text); };
}

Step Wait(double seconds) {
  return [=](GameSession& game) { game.Wait(seconds); };
}

Step Swipe(float x, float y) {
  return [=](GameSession& game) {
    // The drag is centred on the screen: with the middle at y = 900, Swipe(0, -1000) runs from
    // 1400 up to 400.
    const Vec2 middle = Screen::Size() / 2.0f, half = Vec2(x, y) / 2.0f;
    game.Drag(middle - half, middle + half, 30);
  };
}

Step Play() {
  return [](GameSession& game) {
    game.Tap("btnPlay");
    game.WaitForPlay();
  };
}

Step TakeScrews(int count) {
  return [=](GameSession& game) {
    for (int i = 0; i < count; ++i) {
      // The condition does the work itself: it is tried until a tap has been made, and then ends
      // the wait.
      game.WaitUntil("a free screw", [&] { return TakeScrew(game); });
      game.Wait(0.6);
    }
  };
}

Step GetStuck() { return &GameSession::PlayUntilStuck; }

Step Win() { return &GameSession::PlayToWin; }

Step Stage(std::function<void()> action) {
  return [=](GameSession& game) {
    // The subscription is tied to an object that lives only as long as this step, so the action
    // runs in the one frame below.
    Object listener;
    game.driver->onStepping.Subscribe(listener, action);
    game.driver->Step();
  };
}

Step FromShowcase(const ShowcaseStep& step) {
  using enum ShowcaseStep::Kind;
  // The enum's names hide the functions of the same name here, which is why those are called with
  // `gallery::` in front.
  switch (step.kind) {
    case Start:
      return [step](GameSession& game) {
        game.withEvents = true;
        // Set before Boot, which derives the saved refill time from it.
        if (step.now) game.now = *step.now;
        Boot(game, step.level, step.prefs.Dump(), step.services.Dump());
      };
    case Tap:
    case Gain:
      return gallery::Tap(step.name, step.view);
    case TapIn:
      // TapOn takes the node first and then the button, so the two fields change places.
      return TapOn(step.view, step.name);
    case Await:
      // The name may be a text on the screen or a popup; whichever appears ends the wait.
      return [name = step.name](GameSession& game) {
        game.WaitUntil(name, [&] { return game.HasText(name) || game.HasPopup(name); });
      };
    case Wait:
      return gallery::Wait(step.seconds);
    case Play:
      return gallery::Play();
    case Win:
      return gallery::Win();
    case GetStuck:
      return gallery::GetStuck();
    case Stage:
      return gallery::Stage(step.action);
    case WatchAd:
      return &GameSession::WatchAdvertisement;
  }
  throw std::invalid_argument("a step of an unknown kind");
}

}  // namespace boltara::gallery
