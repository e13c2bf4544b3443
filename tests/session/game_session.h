#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"
#include "support/temp_folder.h"

namespace boltara {

// A patch of the outside services by which these remote values are served.
Json Serving(const Json& values);

// The whole game under the driver, in this process, so that its services may also be asked. A step
// that cannot be done throws.
class GameSession {
 public:
  ~GameSession();

  // Writes the preferences, {{"level", "11"}}, lays a patch over the outside services, and starts.
  // A second call is a restart on the same data, with the clock going on.
  void Start(const Json& prefs = {}, const Json& services = {});
  // The same, then waits until the level is being played or the menu is up.
  void Boot(const Json& prefs = {}, const Json& services = {});
  // All that Start does before it starts.
  void Prepare(const Json& prefs, const Json& services = {});
  void Stop();
  // Stops, and leaves a fresh install.
  void EraseSave();

  // Any driver command.
  Json Do(std::string_view command, Json members = {});
  Json Look() { return Do("look"); }
  void PatchServices(const Json& patch);
  void Wait(double seconds);
  void WaitUntil(const std::string& what, const std::function<bool()>& condition,
                 double seconds = 20);
  void WaitForPopup(const std::string& type);
  void WaitForText(const std::string& text);
  void WaitForPlay();
  void WaitForMenu();
  // Waits until the button can be reached, then taps it.
  void Tap(const std::string& name, const std::string& view = {});
  // The button of that name below the node of that name.
  void TapIn(const std::string& node, const std::string& button);
  void Drag(Vec2 from, Vec2 to, int frames = 10);

  // Each plays by touches until a popup opens.
  void PlayToWin();
  void PlayUntilStuck();
  // Lets the rewarded advertisement that is opening run, and closes it.
  void WatchAdvertisement();

  bool HasPopup(const std::string& type);
  bool HasText(const std::string& text);
  bool HasButton(const std::string& name, const std::string& view = {});
  static int Coins();
  // As stored; empty for an absent key.
  std::string Pref(const std::string& key);
  // The journal's entries of one service since the last start.
  std::vector<Json> Journal(const std::string& service) const;
  // The parameters of each analytics event of that name.
  std::vector<Json> Events(const std::string& name) const;
  int Logged(std::string_view text) const;
  std::vector<std::string> TakeErrors();
  // The device's time zone ("Pacific/Kiritimati") from the next start, until the session ends.
  void LiveIn(const std::string& zone);
  // Drops the log, the journal and the frame times, which a long run would pile up.
  void ForgetHistory();

  TempFolder data;
  GameOptions options;
  DateTime now{2026, 3, 7, 10, 0, 0, DateTimeKind::Utc};
  // Off, the timed sales keep their popups out of the way of a test that is not about them.
  bool withSales = false;
  // Off, the live features (timed events, the daily reward) are kept out of the way by the saved
  // values that they name, but for those named here.
  bool withEvents = false;
  std::set<std::string> awake;
  std::optional<Driver> driver;
  // Before the first frame of each start.
  Signal<> onStarted;

 private:
  void PlayUntilPopup(bool toWin);

  std::vector<Json> _journal;
  std::vector<std::string> _lines, _errors;
  // The zone that the process had before LiveIn, empty for none.
  std::optional<std::string> _zoneBefore;
};

}  // namespace boltara
