#pragma once

#include <string>

#include "platform/overlay/overlay.h"

// The look of the debugger's two screens, and the templates of their rows.
namespace boltara::ostra {

class AdUnitVisualizer;
class CanvasSdkDebugger;

namespace status_color {

inline constexpr Rgba kGreen{0, 1, 0, 1};
inline constexpr Rgba kRed{1, 0, 0, 1};
inline constexpr Rgba kYellow{1, 0.922f, 0.016f, 1};
inline constexpr Rgba kCyan{0, 1, 1, 1};
inline constexpr Rgba kWhite{1, 1, 1, 1};

}  // namespace status_color

CanvasSdkDebugger& BuildDebuggerCanvas();
void BuildUnitPanel();

// A column as tall as its rows.
Node& AddSection(Node& parent, std::string name);
void AddSectionTitle(Node& section, std::string title);
// Gives the value's text.
Text& AddValueRow(Node& section, const std::string& title, std::string value);
overlay::TapButton& AddActionButton(Node& section, std::string name, std::string label);
AdUnitVisualizer& AddUnitRow(Node& section, std::string name);

}  // namespace boltara::ostra
