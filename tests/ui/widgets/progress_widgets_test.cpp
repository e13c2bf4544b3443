/*
 * Drives progress bars, a chest meter, a level strip, a timer label and a cycling text on a test
 * canvas and checks what they show. The fixture gives each test one label and one separate fill
 * node, which the test wires into the widget it adds. Changes that take time are followed by
 * stepping frames and reading the label before each step, so the order of the texts is checked as
 * well as the end state.
 */
#include "contracts/global_data.h"
#include "contracts/level_collection.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "support/canvas_test.h"
#include "ui/theme/indicators.h"
#include "ui/widgets/animate_text.h"
#include "ui/widgets/chest_progress.h"
#include "ui/widgets/custom_progress_bar.h"
#include "ui/widgets/level_progress_bar.h"
#include "ui/widgets/text_timer.h"
#include "ui/widgets/ui_progress_bar_tmp.h"

namespace boltara {
namespace {

class ProgressWidgetsTest : public CanvasTest {
 protected:
  // Its fill is at most 200 wide.
  UIProgressBarTMP& AddBar() {
    // The frame is 230 wide and the paddings take 10 and 20, which leaves the 200 that a full bar
    // reaches. The least share of 0.1 makes the shortest visible fill 20.
    auto& bar = node.Add<UIProgressBarTMP>();
    bar.m_ProgressBar = AddRect(node, {230, 40}).Add<Image>();
    bar.m_FillBar = fill.Add<Image>();
    bar.m_TextValue = label;
    bar.m_PaddingLeft = 10;
    bar.m_PaddingRight = 20;
    bar.m_MinValue = 0.1f;
    return bar;
  }

  // Each different text that the label shows over some frames.
  std::string TextsOver(int frames) {
    // The result lists texts in order, each with a space after it. The text is read before the
    // step, so the state after the last step is not in the list.
    std::string texts, last;
    for (int frame = 0; frame < frames; ++frame) {
      // The exchange hands back the text of the frame before while storing the current one, so a
      // text is added just when it changes. A text that returns later is listed again.
      if (std::exchange(last, label.GetText()) != label.GetText()) texts += last + " ";
      Step();
    }
    return texts;
  }

  // Members are initialised from top to bottom, and the label is added to the node, so the node
  // must stay above it.
  Node& node = canvas.AddChild();
  Node& fill = canvas.AddChild();
  Text& label = node.Add<Text>();
  std::vector<bool> calls;
  const std::function<void(bool)> record = [this](bool isFull) { calls.push_back(isFull); };
};

TEST_F(ProgressWidgetsTest, ABarClampsAndKeepsASmallAmountVisible) {
  UIProgressBarTMP& bar = AddBar();
  // Of 100, 5 is a share of 0.05 and is raised to 0.1, so 20 wide, while 5 of 1000 stays at 0.
  // Amounts outside the range are clamped in the text too: 15 of 10 reads 10/10 and -2 reads 0/10.
  const std::tuple<int, int, float, const char*> cases[] = {
      {3, 10, 60, "3/10"},    {5, 1000, 0, "5/1000"}, {5, 100, 20, "5/100"},
      {15, 10, 200, "10/10"}, {-2, 10, 0, "0/10"},    {3, 0, 0, "0/0"}};
  for (const auto& [current, max, width, text] : cases) {
    bar.SetProgress(current, max, record);
    EXPECT_FLOAT_EQ(fill.UiRect().Size().x, width) << text;
    EXPECT_EQ(label.GetText(), text);
  }
  // The fourth and sixth cases report a full bar: 15 of 10 after clamping, and 0/0, which counts
  // as full although its fill is 0 wide.
  EXPECT_EQ(calls, (std::vector{false, false, false, true, false, true}));
}

TEST_F(ProgressWidgetsTest, AnAnimatedBarCountsAlongAndOnlyTheLastCallCallsBack) {
  UIProgressBarTMP& bar = AddBar();
  bar.SetProgress(2, 10);
  // No frame passes before the next call replaces this one, so the count climbs from 2 to 6 and
  // never heads for 10. The single callback gets false, as 6 of 10 is not full, and the fill ends
  // at 0.6 * 200 = 120.
  bar.SetProgress(10, 10, record, true);
  bar.SetProgress(6, 10, record, true);
  EXPECT_EQ(TextsOver(65), "2/10 3/10 4/10 5/10 6/10 ");
  EXPECT_FLOAT_EQ(fill.UiRect().Size().x, 120);
  EXPECT_EQ(calls, std::vector{false});
}

TEST_F(ProgressWidgetsTest, AnimatingToAnUnchangedAmountShowsTheNewCountAndCallsBack) {
  UIProgressBarTMP& bar = AddBar();
  bar.SetProgress(1, 2);
  // 1 of 2 and 5 of 10 are both one half, so the fill has no way to go. The text must still change
  // and the callback must still come, once.
  bar.SetProgress(5, 10, record, true);
  EXPECT_EQ(TextsOver(65), "1/2 5/10 ");
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ProgressWidgetsTest, APlainBarRefusesWhatItCannotShow) {
  auto& bar = node.Add<CustomProgressBar>();
  // Nothing is wired yet, so this call may only log the first of the errors expected below. The
  // total comes first and the value second, as the text 2.5/10 shows.
  bar.SetValue(4, 1);
  bar.fillImage = fill.Add<SlicedFilledImage>();
  bar.valueText = label;
  bar.SetValue(10, 2.5f);
  // A total of zero is refused with an error, and the text and fill of the call before stay.
  bar.SetValue(0, 1);
  EXPECT_EQ(label.GetText(), "2.5/10");
  EXPECT_EQ(bar.fillImage->FillAmount(), 0.25f);
  EXPECT_EQ(TakeErrors(),
            (std::vector<std::string>{"Fill Image or Value Text not assigned in CustomProgressBar!",
                                      "Total value must be greater than zero!"}));

  // The kit's bar is one, wired to its own fill and label.
  auto& kit = *Mount(node, ProgressBar()).Get<CustomProgressBar>();
  kit.SetValue(4, 3);
  EXPECT_EQ(kit.valueText->GetText(), "3/4");
  EXPECT_EQ(kit.fillImage->FillAmount(), 0.75f);
}

TEST_F(ProgressWidgetsTest, AChestCreepsUpAndJumpsDown) {
  auto& chest = node.Add<ChestProgress>();
  chest.slider = fill.Add<Slider>();
  chest.txtProgress = label;
  chest.ShowProgress(1, 4);
  const Task<> rise = chest.SmoothProgress(2, 4);
  Step(20);
  // The slider has made about 0.21 of its way from 0.25 to 0.5 by now, while the label still reads
  // 1/4. It turns to 2/4 within the next ten frames.
  EXPECT_NEAR(chest.slider->Value(), 0.46f, 0.011f);
  EXPECT_EQ(TextsOver(10), "1/4 2/4 ");
  EXPECT_EQ(chest.slider->Value(), 0.5f);

  // A total of zero must not lead to a division: the task is done at once and the slider stands at
  // 0.
  EXPECT_TRUE(chest.SmoothProgress(1, 0).IsDone());
  EXPECT_EQ(chest.slider->Value(), 0);
}

TEST_F(ProgressWidgetsTest, TheLevelStripShowsTheBlockOfThePlayingLevel) {
  struct Levels : ILevelCollection {
    LevelConfig GetLevel(int level) const override {
      asked.push_back(level);
      return config;
    }
    // Mutable because GetLevel is const but has to note which levels it was asked for.
    mutable std::vector<int> asked;
    LevelConfig config;
  };
  // The strip asks for its levels while it is instantiated, so the service and the playing level
  // have to be in place before that.
  Levels& levels = Services::Create<Levels, ILevelCollection>();
  GlobalData::SetPlayingLevel(7);
  const Node& strip = Instantiate(canvas, "Strip", [](Node& root) {
    auto& bar = root.Add<LevelProgressBar>();
    for (int i = 0; i < 5; ++i) {
      auto& step = root.AddChild().Add<LevelProgressNode>();
      step.containerCurrent = step.GetNode().AddChild();
      step.imgLevelIcon = step.GetNode().Add<Image>();
      bar.nodes.push_back(step);
    }
  });

  // With five nodes, level 7 falls into the block from 6 to 10. It is the second there, hence
  // sibling index 1 below.
  EXPECT_EQ(levels.asked, (std::vector{6, 7, 8, 9, 10}));
  for (const auto& step : strip.Get<LevelProgressBar>()->nodes) {
    const bool isCurrent = step->GetNode().SiblingIndex() == 1;
    EXPECT_EQ(step->containerCurrent->IsActiveSelf(), isCurrent);
    EXPECT_EQ(step->GetNode().UiRect().Size().x, isCurrent ? 90 : 80);
    EXPECT_EQ(step->imgLevelIcon->color.a, isCurrent ? 1 : 0.5f);
  }
}

TEST_F(ProgressWidgetsTest, ATimerShowsItsTwoLargestUnits) {
  struct Timer : TextTimer {
    TimeSpan GetTime() override { return TimeSpan::FromSeconds(seconds); }
    int seconds = 0;
  };
  Timer& timer = node.Add<Timer>();
  // 94200 seconds are 1 day, 2 hours and 10 minutes, and the minutes are dropped. Under an hour
  // the form changes to minutes and seconds: 3545 is 59 * 60 + 5. A time below zero shows as
  // 00:00.
  const std::pair<int, const char*> cases[] = {
      {94200, "1d 2h"}, {3600, "1h 0m"}, {3545, "59:05"}, {249, "04:09"}, {-65, "00:00"}};
  for (const auto& [seconds, text] : cases) {
    timer.seconds = seconds;
    Step(60);
    EXPECT_EQ(label.GetText(), text);
  }
}

TEST_F(ProgressWidgetsTest, AnAnimatedTextCyclesInRealTimeWhileEnabled) {
  // With the scale at 0 scaled time stands still, so the text can only change by real time.
  Time::SetScale(0);
  // The first two added characters take more than one byte each in UTF-8, so the text must grow by
  // whole characters. It starts over after the second one.
  auto& dots = node.Add<AnimateText>("Wait", "·é.");
  EXPECT_EQ(TextsOver(45), "Wait Wait· Wait·é Wait ");
  dots.SetEnabled(false);
  EXPECT_EQ(TextsOver(45), "Wait ");
  dots.textToAnimate = "";
  dots.SetEnabled(true);
  EXPECT_EQ(TextsOver(45), "Wait ");
}

}  // namespace
}  // namespace boltara
