#pragma once

#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/json/json.h"
#include "engine/render/renderer.h"

namespace boltara {

// The whole game with no window, on a virtual clock, run by the commands of docs/driver.md.
class Driver : public Object {
 public:
  Driver(const GameOptions& options, DateTime utcNow, LogLevel printFrom = LogLevel::Info);

  // A command that cannot be carried out answers {"error": why}.
  Json Execute(const Json& command);
  bool HasQuit() const { return _hasQuit; }

  void Step(bool draw = false);
  Renderer& GetRenderer() { return _renderer; }

  // Around the game's work in each frame.
  Signal<> onStepping, onStepped;
  // Before each command is carried out.
  Signal<const Json&> onCommand;

 private:
  Json Wait(const Json& command);
  Json Look(const Json& command);
  Json Tap(const Json& command);
  Json Touch(const Json& command);
  Json Type(const Json& command);
  Json PressKey(const Json& command);
  Json Away(const Json& command);
  Json JumpClock(const Json& command);
  Json SetNotch(const Json& command);
  Json Prefs(const Json& command);
  Json PatchServices(const Json& command);
  Json LoadToolScene(const Json& command);
  Json TakeLog(const Json& command);
  Json TakeStats(const Json& command);
  Json SaveScreenshot(const Json& command);
  Json Quit(const Json& command);

  // Listens from before the game starts, so that what is said about the save is in it too.
  struct LogBook : Object {
    explicit LogBook(LogLevel printFrom);
    Json lines = Json::Array();
  };

  // These two are written to until the game has gone.
  LogBook _log;
  Json _frameMilliseconds = Json::Array();
  VirtualClock _clock;
  Game _game;
  Renderer _renderer;
  // Lends the renderer to the game's own screenshots.
  Object _lender;
  bool _hasQuit = false;
};

}  // namespace boltara
