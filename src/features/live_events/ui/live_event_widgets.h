#pragma once

#include <string>
#include <vector>

#include "contracts/live_events.h"
#include "contracts/menu.h"
#include "features/live_events/live_event_service.h"
#include "ui/buttons/v_button.h"
#include "ui/theme/element.h"

namespace boltara {

class CurrencyAttractionMoveFast;
class GreyscaleImage;
class IAudioService;
class Text;

// The pieces that every timed event repeats on its screens, each driven through ILiveEvent.

// The home button. It is there while the service says so, and is greyed with "Level N" as the
// teaser below the unlock level, when a tap only toasts "Unlock at level N". Otherwise a tap opens
// the event. A subclass adds the event's own marks.
class LiveEventButton : public VButton {
 public:
  // The time left, or the teaser's level.
  Ref<Text> txtTime;
  std::vector<Ref<GreyscaleImage>> greyIms;
  // The "+n" icon that jumps into the button with what was won.
  Ref<CurrencyAttractionMoveFast> iconAttraction;

 protected:
  virtual ILiveEvent& Event() const = 0;
  virtual void OpenEvent() = 0;
  // Also at the first frame, after the button has been shown or hidden.
  virtual void Refresh() {}

  void OnStart() override;
  void OnClick() override;
  // A short push, as what was won lands in the button.
  void ScaleBtn();
  // Jumps "+points" into the button, with its sounds, and ends with the push once it has landed.
  Task<> JumpPointsIn(int points);

 private:
  void Show();
  void UpdateTime(int seconds);
};

// The time left of a run, in the Text of its node, at each look of the countdown.
class LiveEventTimer : public Component {
 public:
  LiveEventSource event = nullptr;
  // For a run that is over; left empty, the timer stays at "0s ".
  std::string finishedText;

 protected:
  void OnEnable() override;
  void OnDisable() override { _updates.Cancel(); }

 private:
  void Show(int seconds);

  Subscription _updates;
};

// A pill with the time left of the event's run, kept by a LiveEventTimer.
Element LiveEventTimerPill(LiveEventSource event, std::string finishedText = {});

// The round badge with a count at a home button's top right corner, hidden until there is one.
// Its component is an ImageWithTextTMP.
Element HomeButtonCountBadge();

// Plays one of the sounds of the audio service, if there is one.
void PlayEventSound(void (IAudioService::*play)());

// Whether the run is over for the screens: also when its end passed while the game was closed,
// which the countdown notes only at its first look, a moment after the home screen has asked.
bool IsRunOver(const ILiveEvent& event);

// An event's entry in the home screen's queue of popups: it opens one of them when its turn comes,
// and is done once the popups have settled.
class LiveEventPopupShower : public Component, public IMenuPopup {
 public:
  int Priority() const override { return priority; }
  bool IsEnd() const override;

  int priority = 0;
};

}  // namespace boltara
