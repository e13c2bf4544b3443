/*
 * Runs the game from JSON commands, with a clock that moves only when a command moves it. Execute
 * looks up the handler by name; most handlers queue input or change a setting, call Step for the
 * frames they need and reply with the frame number. Step advances the clock, the game and, on
 * request, the renderer. Log lines and frame times pile up between commands until they are taken,
 * and exceptions come back as an error reply.
 */
#include "driver/driver.h"

#include <fstream>
#include <map>

#include "devtools/tool_scenes.h"
#include "driver/look.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/task/task_owner.h"
#include "engine/tween/tween.h"
#include "platform/platform.h"
#include "platform/preferences/preference_store.h"
#include "platform/service_settings.h"

namespace boltara {
namespace {

constexpr glm::ivec2 kDefaultSize{1080, 2340};
constexpr double kFrameSeconds = 1.0 / Time::kMaxFrameRate;
// A century, which keeps the clock inside the calendar.
constexpr double kLongestSpan = 100 * 365.25 * 86400;
constexpr double kLongestWaitFrames = 1e8;

// The result points into the command, so the command must outlive it.
const Json& Require(const Json& command, const char* name) {
  if (const Json* member = command.Find(name)) return *member;
  throw std::invalid_argument(fmt::format("\"{}\" is missing", name));
}

double Number(const Json& command, const char* name, double min, double max) {
  const Json& member = Require(command, name);
  if (!member.IsNumber() || member.AsDouble() < min || member.AsDouble() > max) {
    throw std::invalid_argument(fmt::format("\"{}\" must be from {} to {}", name, min, max));
  }
  return member.AsDouble();
}

// DescribeButtons gives positions with the same vertical direction as a command, so both are
// flipped here.
Vec2 PointOf(const Json& position) {
  constexpr double kFar = 1e6;
  return FlipY({Number(position, "x", -kFar, kFar), Number(position, "y", -kFar, kFar)});
}

Vec2 PointOfButton(const Json& command) {
  const Json buttons = DescribeButtons();
  for (const Json& button : buttons.Items()) {
    // Without a view in the command, a button of any view will do; the first match is taken.
    const bool inView = !command.Contains("view") || button["view"] == command["view"];
    if (button["name"] == command["name"] && inView) return PointOf(button);
  }
  throw std::runtime_error("no button " + command["name"].Dump() + " can be reached");
}

double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    // Linux gives the peak in kilobytes, so 204800 becomes 200. If the file can't be read, the
    // result is 0.
    if (word == "VmHWM:") status >> kilobytes;
  }
  return kilobytes / 1024;
}

Json Done() { return Json::Object({{"frame", Time::Frame()}}); }

}  // namespace

Driver::LogBook::LogBook(LogLevel printFrom) {
  Log::PrintFrom(printFrom);
  Log::OnLine().Subscribe(*this, [this](LogLevel level, const std::string& text) {
    // Indexed by the level's number, so the order must follow LogLevel.
    constexpr const char* kNames[] = {"info", "warning", "error"};
    lines.Push(Json::Object({{"level", kNames[std::to_underlying(level)]}, {"text", text}}));
  });
}

Driver::Driver(const GameOptions& options, DateTime utcNow, LogLevel printFrom)
    : _log(printFrom), _clock(utcNow.Ticks()), _game(options, _clock) {
  const glm::ivec2 size = options.size.value_or(kDefaultSize);
  // Size and capture are set before Boot, so code that runs while booting finds them in place.
  Screen::Resize(size.x, size.y);
  ScreenCapture::Lend(_lender, [this](int scale) { return _renderer.Capture(scale); });
  _game.Boot();
}

Json Driver::Execute(const Json& command) {
  static const std::map<std::string, Json (Driver::*)(const Json&)> kCommands = {
      {"wait", &Driver::Wait},
      {"look", &Driver::Look},
      {"tap", &Driver::Tap},
      {"down", &Driver::Touch},
      {"move", &Driver::Touch},
      {"up", &Driver::Touch},
      {"type", &Driver::Type},
      {"key", &Driver::PressKey},
      {"away", &Driver::Away},
      {"clock", &Driver::JumpClock},
      {"notch", &Driver::SetNotch},
      {"prefs", &Driver::Prefs},
      {"services", &Driver::PatchServices},
      {"scene", &Driver::LoadToolScene},
      {"log", &Driver::TakeLog},
      {"stats", &Driver::TakeStats},
      {"screenshot", &Driver::SaveScreenshot},
      {"quit", &Driver::Quit}};
  try {
    const std::string& name = Require(command, "do").AsString();
    if (!kCommands.contains(name)) throw std::invalid_argument("unknown command: " + name);
    // Raised after the name is checked, so listeners hear of known commands only, including those
    // that then fail.
    onCommand.Raise(command);
    return (this->*kCommands.at(name))(command);
  } catch (const std::exception& error) {
    // The driver can take the next command after a failure, but frames already stepped are not
    // undone.
    return Json::Object({{"error", error.what()}});
  }
}

void Driver::Step(bool draw) {
  _clock.Advance(kFrameSeconds);
  // A real clock, because the game's own moves by one fixed frame whatever the work costs.
  const SystemClock stopwatch;
  const double start = stopwatch.SteadySeconds();
  onStepping.Raise();
  _game.Step();
  onStepped.Raise();
  if (draw) _renderer.Prepare();
  // Pushed before Draw, so the time covers the listeners, the game step and Prepare.
  _frameMilliseconds.Push(static_cast<float>((stopwatch.SteadySeconds() - start) * 1000));
  if (draw) _renderer.Draw();
}

Json Driver::Wait(const Json& command) {
  // Seconds win if both are given, and are rounded to whole frames. Nothing sleeps, so the frames
  // run as fast as they can.
  const double frames =
      command.Contains("seconds")
          ? Number(command, "seconds", 0, kLongestWaitFrames * kFrameSeconds) / kFrameSeconds
          : Number(command, "frames", 0, kLongestWaitFrames);
  const bool draw = command["draw"].Or(false);
  for (long left = std::lround(frames); left > 0; --left) Step(draw);
  return Done();
}

Json Driver::Look(const Json&) { return DescribeGame(); }

Json Driver::Tap(const Json& command) {
  const Vec2 point = command.Contains("name") ? PointOfButton(command) : PointOf(command);
  // The press gets a frame to itself before the release, so a tap costs two frames.
  Input::QueueDown(0, point);
  Step();
  Input::QueueUp(0, point);
  Step();
  return Done();
}

Json Driver::Touch(const Json& command) {
  const std::string& phase = command["do"].AsString();
  // Execute sends just down, move and up here, so the last case can only be up.
  const auto queue = phase == "down"   ? &Input::QueueDown
                     : phase == "move" ? &Input::QueueMove
                                       : &Input::QueueUp;
  queue(command["finger"].Or(0), PointOf(command));
  Step();
  return Done();
}

Json Driver::Type(const Json& command) {
  if (!Input::WantsKeyboard()) throw std::runtime_error("no text field has the keyboard");
  // A backspace character is that key.
  std::string_view text = Require(command, "text").AsString();
  while (!text.empty()) {
    // For ab, a backspace and c, this queues the text ab, the key, then the text c. With no
    // letters in front, one character is still removed, or the loop would not end.
    const size_t letters = std::min(text.find('\b'), text.size());
    letters > 0 ? Input::QueueText(std::string(text.substr(0, letters)))
                : Input::QueueKey(EditKey::Backspace);
    text.remove_prefix(std::max<size_t>(letters, 1));
  }
  Step();
  return Done();
}

Json Driver::PressKey(const Json& command) {
  const std::string& key = Require(command, "key").AsString();
  // Counts bytes, so a letter that takes several in UTF-8 is refused.
  if (key.size() != 1) throw std::invalid_argument("a key is one letter");
  Keys::QueueDown(key[0]);
  Step();
  Keys::QueueUp(key[0]);
  Step();
  return Done();
}

Json Driver::Away(const Json& command) {
  const double seconds = Number(command, "seconds", 0, kLongestSpan);
  // The clock moves while the game is paused, so the time passes in one jump instead of in frames.
  _game.SetPaused(true);
  _clock.Advance(seconds);
  _game.SetPaused(false);
  Step();
  return Done();
}

Json Driver::JumpClock(const Json& command) {
  // Unlike Away, this may go backwards, and it steps no frame.
  _clock.JumpWallClock(Number(command, "seconds", -kLongestSpan, kLongestSpan));
  return Done();
}

Json Driver::SetNotch(const Json& command) {
  const Vec2 size = Screen::Size();
  // A quarter at most from either end leaves half the height. With a height of 2340, top 100 and
  // bottom 50, the area runs from 50 to 2240.
  const double top = Number(command, "top", 0, size.y / 4);
  const double bottom = Number(command, "bottom", 0, size.y / 4);
  Screen::SetSafeArea({Vec2(0, bottom), Vec2(size.x, size.y - top)});
  return Done();
}

Json Driver::Prefs(const Json&) { return Json::Object({{"prefs", Preferences().AsJson()}}); }

Json Driver::PatchServices(const Json& command) {
  Platform::Settings().Patch(Require(command, "patch"));
  return Done();
}

Json Driver::LoadToolScene(const Json& command) {
  const std::string& name = Require(command, "name").AsString();
  LevelRange& range = ToolScenes::RangeOf(name);
  const auto level = [&](const char* member, int last) {
    using Limits = std::numeric_limits<int>;
    if (!command.Contains(member)) return last;
    return static_cast<int>(Number(command, member, Limits::min(), Limits::max()));
  };
  // An end that isn't given keeps its earlier value. The range is set before Open, so the scene
  // can start with it.
  range = {level("from", range.LevelFrom), level("to", range.LevelTo)};
  Services::Get<ToolScenes>().Open(name);
  return Done();
}

Json Driver::TakeLog(const Json&) {
  // Swapped for an empty list, so a line is handed out once.
  return Json::Object({{"log", std::exchange(_log.lines, Json::Array())}});
}

Json Driver::TakeStats(const Json&) {
  // The frame times are emptied by the call and cover the steps since the last one; the other
  // values are just read.
  return Json::Object({{"frame_ms", std::exchange(_frameMilliseconds, Json::Array())},
                       {"draw_calls", _renderer.DrawCalls()},
                       {"objects", Object::Count()},
                       {"tasks", TaskOwner::TaskCount()},
                       {"tweens", tween::Count()},
                       {"peak_resident_mb", PeakResidentMegabytes()}});
}

Json Driver::SaveScreenshot(const Json& command) {
  const std::string& path = Require(command, "path").AsString();
  // Steps no frame first, so the picture shows the game as the last command left it.
  _renderer.Capture().SavePng(path);
  return Done();
}

Json Driver::Quit(const Json&) {
  _hasQuit = true;
  return Done();
}

}  // namespace boltara
