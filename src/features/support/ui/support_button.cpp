/*
 * Opens a mail to support, filled in with the app version, system, device and level, so the player
 * need not look them up.
 */
#include "features/support/ui/support_button.h"

#include <fmt/format.h>

#include "platform/device.h"
#include "platform/links.h"
#include "platform/platform.h"

namespace boltara {

namespace {

constexpr const char* kSubject = "Threadmere3D";

std::string SystemFamily(const Device& device) {
  for (const char* family : {"Android", "iOS"}) {
    // Matches the start of the system's name, so "Android 14" becomes "Android". Anything that
    // starts with neither name is "Unknown".
    if (device.OperatingSystem().starts_with(family)) return family;
  }
  return "Unknown";
}

}  // namespace

void SupportButton::Init(ILevelPersistentDataService& levels, IMainController& mainController) {
  // Both are kept as bare pointers and read at each press, so they must outlive the button.
  _levelService = &levels;
  _mainController = &mainController;
}

void SupportButton::OnClick() {
  const Device& device = *Platform::Get().device;
  // Plain text with real line breaks, which EscapeUrl encodes for the link.
  const std::string body =
      fmt::format("App Version: {0}\nOS: {1}\nDevice: {2}\nLevel: {3}\nLevel Id: {4}",
                  Device::AppVersion(), SystemFamily(device), device.Model(),
                  _levelService->GetCurrentLevel(), _mainController->GetCurrentLevelId());
  Platform::Get().links->Open(fmt::format("mailto:{} ?subject={}&body={}",
                                          OutsideAddress("support"), EscapeUrl(kSubject),
                                          EscapeUrl(body)));
}

}  // namespace boltara
