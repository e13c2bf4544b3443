/*
 * Picks the damaged files out of the errors that guards catch, keeps their names in one global
 * state and tells the listeners.
 */
#include "engine/core/damaged_files.h"

#include <algorithm>

#include "engine/core/global.h"

namespace boltara {
namespace {

struct DamageState {
  std::vector<std::string> found;
  Signal<const std::string&> onFound;
};

}  // namespace

void DamagedFiles::Note(const std::exception& error) {
  const auto* damage = dynamic_cast<const DamagedFileError*>(&error);
  if (!damage) return;
  auto& state = Global<DamageState>();
  if (std::ranges::find(state.found, damage->File()) != state.found.end()) return;
  // Stored before the signal, so a handler finds the file in Found(), and noting it again there
  // raises nothing.
  state.found.push_back(damage->File());
  state.onFound.Raise(damage->File());
}

const std::vector<std::string>& DamagedFiles::Found() { return Global<DamageState>().found; }

Signal<const std::string&>& DamagedFiles::OnFound() { return Global<DamageState>().onFound; }

}  // namespace boltara
