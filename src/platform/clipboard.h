#pragma once

#include <string>

namespace boltara {

// This class keeps the text to itself; a subclass shares it with other apps.
class Clipboard {
 public:
  virtual ~Clipboard() = default;

  virtual std::string Text() const { return _text; }
  virtual void SetText(const std::string& text) { _text = text; }

 private:
  std::string _text;
};

// Works while the game has a window.
class DesktopClipboard : public Clipboard {
 public:
  std::string Text() const override;
  void SetText(const std::string& text) override;
};

}  // namespace boltara
