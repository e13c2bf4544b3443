/*
 * Describes the device: family and network come from the service settings, read at each call,
 * while the desktop's names and id are gathered once in its constructor.
 */
#include "platform/device.h"

#include <sys/utsname.h>

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "platform/data_folder.h"
#include "platform/platform.h"
#include "platform/service_settings.h"
#include "version.h"

namespace boltara {
namespace {

std::string KeptId(const std::string& path) {
  constexpr std::size_t kDigits = 32;
  // Only the length is checked: a file cut short counts as missing and is replaced by a new id.
  if (const auto kept = ReadFile(path); kept && kept->size() == kDigits) return *kept;
  Rng rng = NewRng();
  // Two zero-padded halves of 16 digits give the 32 that the next run looks for.
  std::string id = fmt::format("{:016x}{:016x}", rng.Next(), rng.Next());
  if (!WriteFile(path, id)) Log::Info("Cannot keep the device id in {}", path);
  return id;
}

}  // namespace

std::string Device::AppVersion() { return BOLTARA_VERSION; }

DeviceFamily Device::Family() const {
  const Json& name = Platform::Settings()["device"]["family"];
  // Any other name, or none, counts as Android.
  return name == "iOS"     ? DeviceFamily::iOS
         : name == "macOS" ? DeviceFamily::macOS
                           : DeviceFamily::Android;
}

bool Device::IsNetworkReachable() const {
  return Platform::Settings()["network"]["reachable"].Or(true);
}

bool RunsOnIos() { return Platform::Get().device->Family() == DeviceFamily::iOS; }

DesktopDevice::DesktopDevice(const DataFolder& folder) : _id(KeptId(folder.PathOf("device_id"))) {
  // Zeroed so that the names read as empty if uname fails.
  utsname system{};
  uname(&system);
  _system = fmt::format("{} {}", system.sysname, system.release);
  _model = fmt::format("Desktop {}", system.machine);
}

}  // namespace boltara
