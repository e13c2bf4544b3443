/*
 * Checks links and paths, journals those that pass, and then hands them to a virtual launch step,
 * which the desktop class passes to SDL. Open and OpenFile are not virtual, so a subclass changes
 * only that last step. The free functions find the desktop folder, look up addresses in the
 * service settings and percent-encode text.
 */
#include "platform/links.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/device.h"
#include "platform/journal.h"
#include "platform/platform.h"
#include "platform/service_settings.h"

namespace boltara {
namespace {

bool IsSafe(const std::string& url) {
  // Taken as unsigned, the bytes of UTF-8 letters stay above the space; as signed ones they could
  // be negative and be refused.
  if (std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) return false;
  const std::string lower = ToLower(url);
  return lower.starts_with("http://") || lower.starts_with("https://") ||
         lower.starts_with("mailto:");
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").contains(c);
}

}  // namespace

bool LinkOpener::Open(const std::string& url) {
  if (!IsSafe(url)) {
    // Dump quotes the link and escapes its control characters, so a line break in it cannot split
    // the log line.
    Log::Warning("Refused to open the link {}", Json(url).Dump());
    return false;
  }
  // Journalled before the launch, so a link that then fails to open is recorded too.
  Platform::Get().journal->Record("links", "open", Json::Object({{"url", url}}));
  return Launch(url);
}

bool DesktopLinkOpener::Launch(const std::string& url) {
  // The link goes to the desktop's opener as one argument; no command line is built from it.
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warning("Cannot open {}: {}", url, SDL_GetError());
  return false;
}

bool LinkOpener::OpenFile(const std::string& path) {
  if (path.empty() || std::ranges::any_of(path, [](unsigned char c) { return c < ' '; })) {
    Log::Warning("Refused to open the file {}", Json(path).Dump());
    return false;
  }
  Platform::Get().journal->Record("links", "open_file", Json::Object({{"path", path}}));
  return LaunchFile(path);
}

bool DesktopLinkOpener::LaunchFile(const std::string& path) {
  const std::string absolute = std::filesystem::absolute(path).string();
  std::string url = "file://";
  for (const char c : absolute) {
    // The slash stays as the separator, and other reserved bytes are escaped one by one: a space
    // becomes %20.
    url += IsUnreserved(c) || c == '/' ? std::string(1, c)
                                       : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  // Goes straight to Launch, because Open would refuse the file scheme.
  return Launch(url);
}

std::string DesktopFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* desktop = std::getenv("XDG_DESKTOP_DIR"); desktop && *desktop) return desktop;
  if (const char* home = std::getenv("HOME"); home && *home) {
    const std::filesystem::path folder = std::filesystem::path(home) / "Desktop";
    if (std::filesystem::is_directory(folder)) return folder.string();
    return home;
  }
  return std::filesystem::temp_directory_path().string();
}

std::string OutsideAddress(std::string_view name) {
  return Platform::Settings()["addresses"][name].Or("");
}

// The address is a prefix: the app id follows it directly, with no separator added.
void OpenStorePage() { Platform::Get().links->Open(OutsideAddress("store") + Device::AppId()); }

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Here the slash is escaped too, unlike in a file path: "a/b" becomes "a%2Fb".
    escaped +=
        IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

}  // namespace boltara
