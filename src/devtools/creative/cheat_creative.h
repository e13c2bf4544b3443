#pragma once

#include <string>

#include "devtools/console/base_cheat.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/popups/popup.h"

namespace boltara {

class Button;
class TextField;
class VButton;

// "Creative": aids for recording a level, in a category of the console. What it switches lasts
// for the run, across levels and across showing the category again.
class CheatCreative final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "Creative";
  static constexpr const char* kHotKeys = "R: Reset Level\nS: Save Screenshot\n";

  CheatCreative();

  static void ToggleUI();
  static void ToggleGreenScreen();
  static bool IsUiShowing();
};

// A screenshot at four times the screen's pixels, named by the local time, in the data folder.
class CreativeCheat {
 public:
  static constexpr int kScale = 4;
  // Answers the path, or empty when nothing draws.
  static std::string SaveScreenshot();
  static std::string FileName();
};

// A text field and its button: the button hands over what was typed.
class CheatInputField : public Component {
 public:
  Ref<TextField> _input;
  Ref<VButton> _button;

 protected:
  void OnStart() override;
  virtual void OnClick(const std::string& text) = 0;
};

// Loads the picture at a pasted path as the level's background.
class CheatLoadBg final : public CheatInputField {
 public:
  static constexpr const char* kField = "inputBackground";
  static constexpr const char* kButton = "btnLoadBackground";

  // Without the quotes that a pasted path may have around it.
  static std::string PathOf(const std::string& text);

 protected:
  void OnClick(const std::string& text) override;
};

// The panel of the advanced recording aids.
class PopupCheat final : public Popup {};

void BuildPopupCheat(PopupCheat& popup);

// The advanced panel: one at a time, made by the popup container the first time and then reused
// while it lasts.
class CanvasCheat {
 public:
  // Makes the panel, which opens as it is made, unless there is one already.
  static void CheckInstantiate();
  // Makes the panel if need be, and opens it again if it was closed.
  static void Show();
  // The panel, or null.
  static PopupCheat* Instance();

 private:
  static Ref<PopupCheat>& Kept();
};

}  // namespace boltara
