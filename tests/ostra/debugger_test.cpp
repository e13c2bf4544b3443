/*
 * Opens the debugger canvas and its panel of ad units and works them by touch, reading back the
 * texts and colours they show. One test leaves the SDK unstarted to see gaps reported, the other
 * loads and shows a unit from its row.
 */
#include "engine/scene/scenes.h"
#include "ostra/debugger/canvas_sdk_debugger.h"
#include "ostra/debugger/debugger_layout.h"
#include "ostra/debugger/panel_ad_max_debugger.h"
#include "ostra/debugger/sdk_debugger.h"
#include "sdk_test.h"

namespace boltara::ostra {
namespace {

using DebuggerTest = SdkTest;

TEST_F(DebuggerTest, ShowsWhatIsMissingAndStillOpensThePanel) {
  SdkDebugger::Show();
  SdkDebugger::Show();
  ASSERT_EQ(Scenes::FindAll<CanvasSdkDebugger>().size(), 1u);
  // A row's last text holds its status; the pair compares wording and colour together.
  const auto status = [](const char* name) {
    const Node& grid = *Scenes::Find<CanvasSdkDebugger>()->validationGrid;
    const Text& text = *grid.Find(name)->GetAllInChildren<Text>().back();
    return std::pair(text.GetText(), text.color);
  };
  using Status = std::pair<std::string, Rgba>;
  EXPECT_EQ(status("IRemoteConfig"), Status("Valid", status_color::kGreen));
  EXPECT_EQ(status("IAdService"), Status("Invalid", status_color::kRed));
  // This permission is not registered by the fixture either, but its absence is yellow where the
  // missing ad service is red.
  EXPECT_EQ(status("IAdInterstitialLoadPermission"), Status("Invalid", status_color::kYellow));
  EXPECT_EQ(Logged("Failed to create category element for AdService"), 1);

  Tap("Show Debugger Panel");
  EXPECT_TRUE(Screen("PanelAdMaxDebugger"));
  // The first touch closes the panel on top, the second the canvas beneath it.
  Tap("btnClose");
  Tap("btnClose");
  EXPECT_FALSE(Screen("CanvasSdkDebugger"));
  SdkDebugger::Show();
  EXPECT_TRUE(Screen("CanvasSdkDebugger"));
}

TEST_F(DebuggerTest, ARowLoadsItsUnitAndThenShowsIt) {
  SetNetwork(R"({"fill": false, "revenue": 0.0015})");
  StartSdk();
  PanelAdMaxDebugger::Show();
  Step(2);
  const auto& row = *Scenes::Find<AdUnitVisualizer>();
  EXPECT_EQ(row.txtState->GetText(), "LoadFailed");
  EXPECT_EQ(row.txtRevenue->GetText(), "");

  // The patch leaves the revenue of 0.0015 in force, shown below per thousand impressions: 0.0015
  // * 1000 = $1.50.
  SetNetwork(R"({"fill": true})");
  Tap("android_inter");
  EXPECT_EQ(row.txtState->color, status_color::kYellow);
  Tap("android_inter");
  EXPECT_EQ(row.txtRevenue->GetText(), "$1.50");
  Step(3);
  EXPECT_TRUE(IsAdOnScreen());
  EXPECT_EQ(row.txtState->GetText(), "Displayed");
}

}  // namespace
}  // namespace boltara::ostra
