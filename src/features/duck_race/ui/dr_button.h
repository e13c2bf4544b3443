#pragma once

#include "contracts/duck_race.h"
#include "contracts/menu.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "ui/theme/element.h"

namespace boltara {

class SlicedFilledImage;

namespace DuckRace {

class IDRButton {
 public:
  virtual ~IDRButton() = default;
  // Levels won since the home screen last showed them wait to hop in.
  virtual bool HasCollector() const = 0;
  virtual Task<> asyncAnimateButton() = 0;
};

// The home button: the time left, the race's state on a banner, the streak against the race's
// target, and marks for a win to claim and a race lost. Won levels hop in as "+n" when the home
// screen animates its buttons.
class DR_Button final : public LiveEventButton, public IDRButton {
 public:
  bool HasCollector() const override;
  Task<> asyncAnimateButton() override;

  void UpdateNotice();
  void UpdateBanners();
  void LoadProgress();

  Ref<SlicedFilledImage> _ProgressFill;
  Ref<Node> _Notice, _NoticeWarning;
  Ref<Node> _BannerStart, _BannerOpen, _BannerFinished, _BannerTime;

 protected:
  ILiveEvent& Event() const override { return IDRService::Service(); }
  void OpenEvent() override;
  void Refresh() override;
  void OnStart() override;

 private:
};

// The button's turn in the home screen's button animations.
class DR_ButtonCollector final : public Component, public IButtonCollector {
 public:
  int Priority() const override { return _Priority; }
  bool HasEvent() const override;
  Task<> ShowEvent() override;

  int _Priority = 0;
};

Element DuckRaceHomeButton();

}  // namespace DuckRace
}  // namespace boltara
