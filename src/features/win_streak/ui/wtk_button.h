#pragma once

#include "contracts/menu.h"
#include "contracts/win_streak.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "ui/theme/element.h"

namespace boltara {

class ImageWithTextTMP;
class SlicedFilledImage;
class Text;

namespace WinStreak {

class IWTKButton {
 public:
  virtual ~IWTKButton() = default;
  // Points won since the home screen last showed them wait to fly in.
  virtual bool HasCollector() const = 0;
  virtual Task<> asyncAnimateButton() = 0;
};

// The home button: the time left, the streak, the way to the next rung and the rungs waiting to be
// claimed. Points won in levels are not shown at once: they jump in when the home screen animates
// its buttons, and the bar then fills rung by rung.
class WTK_Button final : public LiveEventButton, public IWTKButton {
 public:
  bool HasCollector() const override;
  Task<> asyncAnimateButton() override;

  void UpdateNoti(int count);
  void UpdateWinStreak();
  void LoadBtnProgress();

  Ref<SlicedFilledImage> _ProgressFill;
  // The bar that holds the fill; the locked teaser has no way to a rung to show.
  Ref<Node> _ProgressBar;
  // The wins along the stretch to the next rung.
  Ref<Text> _TxtProgress;
  Ref<ImageWithTextTMP> _IWTNoti;
  Ref<ImageWithTextTMP> _IWTStreakVal;

 protected:
  ILiveEvent& Event() const override { return IWTKService::Service(); }
  void OpenEvent() override;
  void Refresh() override;
  void OnStart() override;

 private:
  // The streak as the button showed it last.
  int ButtonScore() const;
  void ShowCount(int score);
  void ActiveButton();
  Task<> ConfirmProgress();
};

// The button's turn in the home screen's button animations.
class WTK_ButtonCollector final : public Component, public IButtonCollector {
 public:
  int Priority() const override { return _Priority; }
  bool HasEvent() const override;
  Task<> ShowEvent() override;

  int _Priority = 0;

 private:
  // The button is in the home page, which may be built after this.
  IWTKButton* Button() const;
};

Element WinStreakHomeButton();

}  // namespace WinStreak
}  // namespace boltara
