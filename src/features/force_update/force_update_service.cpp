/*
 * Checks the running build against a remote version record and holds an outdated one behind a
 * popup. The check starts in OnStart, waits for the remote values, then reads the record. A
 * timeout, an empty text or an unreadable one is logged and lets the player carry on.
 */
#include "features/force_update/force_update_service.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/json/json_convert.h"
#include "engine/task/wait.h"
#include "features/force_update/ui/popup_force_update.h"
#include "features/force_update/version_config.h"
#include "platform/device.h"
#include "platform/links.h"
#include "ui/app.h"

namespace boltara {

namespace {

constexpr double kWindowSeconds = 20;
constexpr double kPollSeconds = 1;

bool LocksOutThisBuild(const std::string& configText) {
  try {
    return FromJsonText<VersionConfig>(configText).LocksOut(Device::AppVersion());
  } catch (const JsonError& error) {
    Log::Warning("Force update config is unreadable: {}", error.what());
    return false;
  }
}

// The end of a level hides all popups, which must not set the player free.
Task<> KeepPopupOpen() {
  // Closing the popup opens it again; the loop ends only if Push yields no popup.
  while (const auto popup =
             co_await App::PopupContainer().Push<PopupForceUpdate>(BuildForceUpdate)) {
    co_await popup->WaitForClose();
  }
}

}  // namespace

void ForceUpdateService::OpenStore() { OpenStorePage(); }

void ForceUpdateService::GetUpdateData() { VersionConfig::GetDefaultConfig(); }

Task<> ForceUpdateService::ForceUpdateCheck() {
  // Real time is used for both the deadline and the polls, one a second for up to about 20
  // seconds.
  const double deadline = Time::Real() + kWindowSeconds;
  while (!_firebaseService->IsRemoteConfigFetched()) {
    co_await DelayRealTime(kPollSeconds);
    if (Time::Real() >= deadline) {
      co_return Log::Error("Force update check cancelled: no remote values in time");
    }
  }

  const std::string text = _firebaseService->GetData(ForceUpdateKey, std::string());
  if (text.empty()) {
    Log::Warning("Force update config is empty");
  } else if (LocksOutThisBuild(text)) {
    co_await KeepPopupOpen();
  }
}

}  // namespace boltara
