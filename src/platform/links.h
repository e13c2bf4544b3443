#pragma once

#include <string>
#include <string_view>

namespace boltara {

// Opens web pages and mail drafts. This class only journals them; a subclass shows them.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  // Refuses anything but http, https and mailto, with a warning.
  bool Open(const std::string& url);
  // A file or folder, with the program that the system opens it with. The path is only ever one
  // argument; it never passes through a shell.
  bool OpenFile(const std::string& path);

 protected:
  virtual bool Launch(const std::string& /*url*/) { return true; }
  virtual bool LaunchFile(const std::string& /*path*/) { return true; }
};

// Hands links to the user's browser or mail program.
class DesktopLinkOpener : public LinkOpener {
 protected:
  bool Launch(const std::string& url) override;
  bool LaunchFile(const std::string& path) override;
};

// The user's desktop, where tools leave what they make for a person to find; without one, the home
// folder, or else the temporary one.
std::string DesktopFolder();

// One of the "addresses" of the service settings: "support", "community" or "store".
std::string OutsideAddress(std::string_view name);
// The game's own page in the store.
void OpenStorePage();

// Percent-encodes a text for use as one value inside a link.
std::string EscapeUrl(std::string_view text);

}  // namespace boltara
