#pragma once

#include "contracts/menu.h"
#include "contracts/notifications.h"
#include "contracts/tutorial.h"
#include "contracts/weekly_quest.h"
#include "framework/services/needs.h"
#include "ui/buttons/v_button.h"
#include "ui/helpers/timer_counter.h"
#include "ui/popups/popups.h"
#include "ui/theme/element.h"

namespace boltara::WeeklyQuest {

// The home button, by which the home tutorial finds it.
class IButtonWeeklyQuest : public IButton, public IService<IButtonWeeklyQuest> {};

// Opens the board from the home screen; it is not there before the board's level.
class ButtonOpenWeeklyQuest final : public VButton, public IButtonWeeklyQuest {
 public:
  Node& ButtonNode() const override { return const_cast<Node&>(GetNode()); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnClick() override;
};

// The time to the end of the week, on the button.
class WeeklyQuest_TimeLeftCounter final : public TimerCounter {
 protected:
  TimeSpan GetTime() const override;
  void DoUpdate() override;
};

// The button's red dot.
class WeeklyQuest_NotificationCondition final : public Component, public INotificationCondition {
 public:
  bool CanNoti() const override { return IWeeklyQuestService::Service().CanNoti(); }
};

// Points at the button once, on the board's first level.
class WeeklyQuest_MenuTutorial final
    : public Component,
      public IMenuTutorial,
      public Needs<IWeeklyQuestTutorialService, IPopupContainer, ITutorialService> {
 public:
  static constexpr int kPriority = 1;

  void Init(IWeeklyQuestTutorialService& tutorial, IPopupContainer& popups,
            ITutorialService& tutorials) override;

  int Priority() const override { return kPriority; }
  bool CanShow() const override { return _tutorial->CanShowTutorial(); }
  bool IsEnd() const override { return !_popups->IsBusy(); }
  void Show() override;

 private:
  IWeeklyQuestTutorialService* _tutorial = nullptr;
  IPopupContainer* _popups = nullptr;
  ITutorialService* _tutorials = nullptr;
};

// Shortcuts to the board's service.
struct WeeklyQuestExtension {
  static int GetQuestCurrentProgress(EWeeklyQuestQuestType type) {
    return IWeeklyQuestService::Service().GetQuestProgress(type);
  }
  static bool IsQuestCollected(EWeeklyQuestQuestType type) {
    return IWeeklyQuestService::Service().IsCollected(type);
  }
  static bool IsQuestRewardable(EWeeklyQuestQuestType type) {
    return IWeeklyQuestService::Service().IsQuestRewardable(type);
  }
};

Element WeeklyQuestHomeButton();

}  // namespace boltara::WeeklyQuest
