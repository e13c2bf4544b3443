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

 protected:
  virtual bool Launch(const std::string& /*url*/) { return true; }
};

// Hands links to the user's browser or mail program.
class DesktopLinkOpener : public LinkOpener {
 protected:
  bool Launch(const std::string& url) override;
};

// One of the "addresses" of the service settings: "support", "community" or "store".
std::string OutsideAddress(std::string_view name);
// The game's own page in the store.
void OpenStorePage();

// Percent-encodes a text for use as one value inside a link.
std::string EscapeUrl(std::string_view text);

}  // namespace boltara
