#pragma once

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "ui/popups/popups.h"
#include "ui/sort_order.h"
#include "ui/toolkit.h"

namespace boltara {

// An engine with the toolkit installed, an empty canvas, and a finger.
class UiTest : public EngineTest {
 protected:
  // Until a button accepts its next click, or the first one after the start.
  static constexpr double kClickDelay = 0.55;

  UiTest() {
    InstallToolkit(Scenes::KeepAlive());
    canvas = AddCanvas(Scenes::KeepAlive(), "TestCanvas", sort_order::kBoard);
    Wait(kClickDelay);
  }

  static Vec2 ScreenCenterOf(Node& node) {
    return Canvas::RootOf(node)->ScreenPoint(node.UiRect().WorldCenter());
  }

  // A real touch, which lands on whatever is topmost there. Takes two frames.
  void TapAt(Vec2 screenPoint) { Drag(screenPoint, screenPoint, 0); }
  void Tap(Node& node) { TapAt(ScreenCenterOf(node)); }
  void Tap(const Component& component) { Tap(component.GetNode()); }

  // Down, so many frames of moving, and up.
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Input::QueueDown(0, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
      Input::QueueMove(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      Step();
    }
    Input::QueueUp(0, to);
    Step();
  }

  // Steps until a popup of the type has entered. Empty, and a failure, when none does.
  template <class TPopup>
  Ref<TPopup> AwaitPopup(double seconds = 10) {
    const auto find = [] { return IPopupContainer::Service().GetPopup<TPopup>(); };
    EXPECT_TRUE(StepUntil([&] { return find() && !find()->IsAnimating(); }, seconds))
        << TypeName<TPopup>() << " did not enter";
    return find();
  }

  [[nodiscard]] bool AwaitNoPopup(double seconds = 10) {
    return StepUntil([] { return !IPopupContainer::Service().HasPopupIsShowing(); }, seconds);
  }

  // Below the pages and popups.
  Ref<Node> canvas;
};

}  // namespace boltara
