/*
 * Keeps two sets of values: Fetch fills _fetched from the service settings, and Activate makes
 * that set the one GetValue reads. Until then a fetch changes nothing that GetValue gives. With a
 * file, the active set is also written there, and the constructor reads it back.
 */
#include "platform/local/local_remote_values.h"

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/task/wait.h"
#include "platform/local/local_answer.h"
#include "platform/platform.h"
#include "platform/service_settings.h"

namespace boltara {
namespace {

constexpr const char* kService = "remote";

}  // namespace

LocalRemoteValues::LocalRemoteValues(std::string file) : _file(std::move(file)) {
  const std::optional<std::string> kept = _file.empty() ? std::nullopt : ReadFile(_file);
  try {
    // Parse throws before the assignment, so unreadable text leaves _active as it was made and
    // only costs the kept values.
    if (kept) _active = Json::Parse(*kept);
  } catch (const JsonError& error) {
    Log::Warning("Ignoring the remote values kept in {}: {}", _file, error.what());
  }
}

void LocalRemoteValues::Fetch(std::function<void(FetchOutcome)> onDone) {
  Run([this, onDone = std::move(onDone)]() -> Task<> {
    const bool succeeded = co_await LocalAnswer(kService);
    // A failed fetch leaves the last fetched set in place.
    if (succeeded) _fetched = Platform::Settings()[kService]["values"];
    onDone(succeeded ? FetchOutcome::Succeeded : FetchOutcome::Failed);
  });
}

void LocalRemoteValues::Activate(std::function<void()> onDone) {
  Run([this, onDone = std::move(onDone)]() -> Task<> {
    co_await NextFrame();
    ActivateFetched();
    onDone();
  });
}

void LocalRemoteValues::ActivateFetched() {
  if (!_fetched || *_fetched == _active) return;
  _active = *_fetched;
  // A failed write costs only the copy on disk; the new values are active for this run.
  if (!_file.empty() && !WriteFile(_file, _active.Dump())) {
    Log::Info("Cannot keep the remote values in {}", _file);
  }
}

RemoteValue LocalRemoteValues::GetValue(const std::string& key) const {
  const Json& value = _active[key];
  if (value.IsNull()) return {};
  // A record or a number may stand in the settings as it is, without quoting.
  return {value.IsString() ? value.AsString() : value.Dump(), RemoteValue::Source::Server};
}

}  // namespace boltara
