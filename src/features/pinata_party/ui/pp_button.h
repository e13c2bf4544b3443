#pragma once

#include <vector>

#include "contracts/menu.h"
#include "contracts/pinata_party.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "ui/theme/element.h"

namespace boltara {

class SlicedFilledImage;

namespace PinataParty {

class IPinataPartyButton {
 public:
  virtual ~IPinataPartyButton() = default;
  // Candies won since the home screen last showed them wait to fly in.
  virtual bool HasCollector() const = 0;
  virtual Task<> asyncAnimateButton() = 0;
};

// The home button: the time left, the run's state on a banner, the pinatas waiting to be smashed,
// and the next pinata with the way to it. Candies won in levels jump in when the home screen
// animates its buttons, and only then move the bar and the badge.
class PinataParty_Button final : public LiveEventButton, public IPinataPartyButton {
 public:
  bool HasCollector() const override;
  Task<> asyncAnimateButton() override;

  void UpdateNotice();
  void UpdateBanner();
  void LoadBtnProgress();
  void UpdatePinataSkin();

  Ref<SlicedFilledImage> _ProgressFill;
  Ref<Node> _Notice;
  Ref<Text> _TxtNotice;
  Ref<Node> _BannerTime, _BannerOpen, _BannerFinished, _BannerStart;
  // One for each milestone.
  std::vector<Ref<Node>> _Pinatas;

 protected:
  ILiveEvent& Event() const override { return IPinataPartyService::Service(); }
  void OpenEvent() override;
  void Refresh() override;
  void OnStart() override;

 private:
  Task<> ConfirmProgress();
};

// The button's turn in the home screen's button animations.
class PinataParty_ButtonCollector final : public Component, public IButtonCollector {
 public:
  int Priority() const override { return _Priority; }
  bool HasEvent() const override;
  Task<> ShowEvent() override;

  int _Priority = 0;
};

// As many pinata icons as the longest set has milestones.
Element PinataPartyHomeButton(int pinatas);

}  // namespace PinataParty
}  // namespace boltara
