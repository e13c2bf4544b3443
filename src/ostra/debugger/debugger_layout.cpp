/*
 * Builds the node trees of the debugger's two screens and the rows that go into them. Each screen
 * is opened with a callback that adds its component, puts a scrolling sheet under the title and
 * stores the sections in the component's references. The components later fill those sections
 * through the row functions here.
 */
#include "ostra/debugger/debugger_layout.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "ostra/debugger/canvas_sdk_debugger.h"
#include "ostra/debugger/panel_ad_max_debugger.h"

namespace boltara::ostra {

using namespace overlay;

namespace {

// The cell sizes and offsets in AddValueRow and AddUnitRow are worked out for this width, so
// change them together.
constexpr float kRowWidth = 980;
constexpr float kTextSize = 36;
constexpr float kGap = 10;
constexpr Rgba kRowColor = Rgba::Hex(0x0c0828);

// Gives the scrolling column under the screen's title.
Node& AddSheet(Node& root, std::string title) {
  Node& viewport = AddToolScreen(root, std::move(title));
  Node& content = viewport.Add<ScrollView>().BuildContent(kAxisY);
  content.Add<ColumnLayout>(kGap);
  // The width stays fixed and the height follows the rows, which gives the view something to
  // scroll.
  content.Add<ContentSize>(false, true);
  return content;
}

Node& AddRow(Node& section, std::string name, float height) {
  Node& row = AddNode(section, std::move(name), {{kRowWidth, height}});
  row.Add<Image>("ui/rounded", kRowColor).borderScale = 0.5f;
  return row;
}

Text& AddCell(Node& row, std::string text, TextAlign align, const Place& place) {
  Text& cell = AddText(row, std::move(text), kTextSize, place);
  cell.format.align = align;
  return cell;
}

}  // namespace

CanvasSdkDebugger& BuildDebuggerCanvas() {
  const auto build = [](Node& root) {
    // CanvasSdkDebugger::OnCreate dereferences both grids, so they must be assigned before it
    // runs.
    auto& canvas = root.Add<CanvasSdkDebugger>();
    Node& sheet = AddSheet(root, "SDK Debugger");
    canvas.validationGrid = AddSection(sheet, "validationGrid");
    canvas.categoryGrid = AddSection(sheet, "categoryGrid");
  };
  // The callback returns nothing, so the component is fetched from the opened node by its type.
  return *Open("CanvasSdkDebugger", kDebuggerOrder, build).Get<CanvasSdkDebugger>();
}

void BuildUnitPanel() {
  // One order above the debugger canvas, from whose button this panel is opened.
  Open("PanelAdMaxDebugger", kDebuggerOrder + 1, [](Node& root) {
    auto& panel = root.Add<PanelAdMaxDebugger>();
    Node& sheet = AddSheet(root, "Ad Units");
    AddSectionTitle(sheet, "Interstitial");
    panel.interstitialContainer = AddSection(sheet, "interstitialContainer");
    panel.btnShowInterstitial = AddActionButton(sheet, "btnShowInterstitial", "Show Interstitial");
    AddSectionTitle(sheet, "Rewarded");
    panel.rewardedContainer = AddSection(sheet, "rewardedContainer");
    panel.btnShowRewarded = AddActionButton(sheet, "btnShowRewarded", "Show Rewarded");
  });
}

Node& AddSection(Node& parent, std::string name) {
  // The zero height is only a start; ContentSize sets it from the rows.
  Node& section = AddNode(parent, std::move(name), {{kRowWidth, 0}});
  section.Add<ColumnLayout>(kGap);
  section.Add<ContentSize>(false, true);
  return section;
}

void AddSectionTitle(Node& section, std::string title) {
  AddHeading(section, std::move(title), 48, {{kRowWidth, 90}}).format.align = TextAlign::Left;
}

Text& AddValueRow(Node& section, const std::string& title, std::string value) {
  Node& row = AddRow(section, title, 58);
  // Measured from the row's centre, the title spans -460 to 260 and the value 270 to 460. That
  // leaves a gap of 10 between them and 30 at either edge.
  AddCell(row, title, TextAlign::Left, {{720, 58}, {-100, 0}});
  // The value's cell is returned so that the caller can colour it, as the validator rows do.
  return AddCell(row, std::move(value), TextAlign::Right, {{190, 58}, {365, 0}});
}

TapButton& AddActionButton(Node& section, std::string name, std::string label) {
  return AddButton(section, std::move(name), "ui/button_blue", std::move(label),
                   {{kRowWidth, 100}});
}

AdUnitVisualizer& AddUnitRow(Node& section, std::string name) {
  Node& row = AddRow(section, std::move(name), 104);
  auto& visualizer = row.Add<AdUnitVisualizer>();
  // From the centre the cells span -460 to 40, 55 to 305 and 310 to 460. The height of 92 has room
  // for the two lines that SetAdUnit writes.
  visualizer.txtId = AddCell(row, "", TextAlign::Left, {{500, 92}, {-210, 0}});
  visualizer.txtState = AddCell(row, "", TextAlign::Center, {{250, 92}, {180, 0}});
  visualizer.txtRevenue = AddCell(row, "", TextAlign::Right, {{150, 92}, {385, 0}});
  return visualizer;
}

}  // namespace boltara::ostra
