#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/sprite.h"
#include "ui/theme/button_id.h"
#include "ui/theme/element.h"
#include "ui/theme/palette.h"

// A button's words are its part "label", and its picture the part "icon".
namespace boltara {

struct ButtonOptions {
  std::optional<Tone> tone;
  // Left out, the button is a little over twice as wide as high, and grows with its words.
  float width = 0;
  // The lettering and the icon follow it.
  float height = 168;
  Sprite icon;
};

// Green.
Element Button(const ButtonId& id, std::string text, const ButtonOptions& options = {});
// Green, with a coin before the price.
Element CoinButton(const ButtonId& id, std::string price = {}, ButtonOptions options = {});
// Blue, with the mark of an advertisement.
Element AdButton(const ButtonId& id, std::string text = "Free", ButtonOptions options = {});

struct IconButtonOptions {
  Tone tone = Tone::Blue;
  float size = 124;
  bool round = false;
};

Element IconButton(const ButtonId& id, Sprite icon, const IconButtonOptions& options = {});
// The red cross.
Element CloseButton(const ButtonId& id);
// Words alone, for the lesser choice under a button.
Element TextButton(const ButtonId& id, std::string text, Rgba color = palette::kBrown);
// A golden medallion over a caption, as down the sides of the home screen.
Element MedallionButton(const ButtonId& id, Sprite icon, std::string caption = {});

// A switch with the parts "on" and "off", which a VButtonToggle is given as its two groups.
Element Toggle(const ButtonId& id);
// An icon, a name and a switch across a dialog.
Element ToggleRow(const ButtonId& id, Sprite icon, std::string text);

// One tab. Its selected look is the part "active", which a VButtonTab or a UIButtonTab is given.
Element TabButton(const ButtonId& id, std::string text);

struct TabPage {
  // The button's name and the tab's id.
  std::string name;
  std::string text;
  Element page;
};

// A row of tabs over the page of the selected one, run by a VTabManager.
Element Tabs(const std::vector<TabPage>& pages);

struct InputOptions {
  int characterLimit = 0;
  int lines = 1;
};

// A TextField across its column.
Element InputBox(std::string name, std::string placeholder, const InputOptions& options = {});

}  // namespace boltara
