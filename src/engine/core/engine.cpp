/*
 * Runs the frame loop by raising one signal for each phase, in the order of the enumeration. The
 * signals live in a Global, so systems subscribe through the static accessors without holding an
 * engine. Every notice is raised guarded, handler by handler.
 */
#include "engine/core/engine.h"

#include <array>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/core/time.h"

namespace boltara {
namespace {

struct Notices {
  std::array<Signal<>, std::to_underlying(Phase::Count)> phases;
  Signal<bool> pause;
  Signal<> quit;
  Signal<> shutdown;
};

// One failing system must not stop the others.
template <class... Args>
void RaiseGuarded(const Signal<Args...>& signal, Args... args) {
  signal.ForEach([&](const auto& handler) { LogFailure([&] { handler(args...); }); });
}

}  // namespace

Engine::Engine(const Clock& clock, std::uint64_t seed) {
  Log::OnLine();  // Made first, so that it is destroyed last.
  Time::Start(clock);
  SeedRun(seed);
}

Engine::~Engine() {
  RaiseGuarded(OnQuit());
  RaiseGuarded(OnShutdown());
  RaiseGuarded(On(Phase::Commit));
  // Comes last, as the notices above are themselves a Global and their handlers may use others.
  detail::DestroyGlobals();
}

void Engine::Step() {
  Time::BeginFrame();
  if (_halted) {
    // The other phases are skipped, Commit among them, so a halted frame saves nothing.
    RaiseGuarded(On(Phase::Layout));
    return;
  }
  for (const Signal<>& phase : Global<Notices>().phases) RaiseGuarded(phase);
}

void Engine::SetPaused(bool paused) {
  // Repeating the present state raises nothing.
  if (std::exchange(_paused, paused) == paused) return;
  // Done before the notice, so handlers of the return run after the absence is skipped.
  if (!paused) Time::SkipAbsence();
  RaiseGuarded(OnPause(), paused);
  // A phone may end a paused app without another frame.
  RaiseGuarded(On(Phase::Commit));
}

Signal<>& Engine::On(Phase phase) { return Global<Notices>().phases[std::to_underlying(phase)]; }
Signal<bool>& Engine::OnPause() { return Global<Notices>().pause; }
Signal<>& Engine::OnQuit() { return Global<Notices>().quit; }
Signal<>& Engine::OnShutdown() { return Global<Notices>().shutdown; }

}  // namespace boltara
