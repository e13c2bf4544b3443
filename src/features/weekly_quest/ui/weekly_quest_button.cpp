#include "features/weekly_quest/ui/weekly_quest_button.h"

#include "features/weekly_quest/ui/weekly_quest_board.h"
#include "ui/app.h"
#include "ui/helpers/notification_seed.h"

namespace boltara::WeeklyQuest {

void ButtonOpenWeeklyQuest::OnCreate() {
  VButton::OnCreate();
  Services::Set<IButtonWeeklyQuest>(*this);
}

// Asked once: the home screen is built again after every level.
void ButtonOpenWeeklyQuest::OnStart() {
  VButton::OnStart();
  if (!IWeeklyQuestService::Service().IsActive()) return GetNode().SetActive(false);
  auto* seed = GetNode().GetInChildren<NotificationSeed>(Inactive::Include);
  auto* condition = GetNode().GetInChildren<WeeklyQuest_NotificationCondition>(Inactive::Include);
  if (seed && condition) seed->Init(*condition);
}

void ButtonOpenWeeklyQuest::OnClick() { App::OpenPopup<PopupWeeklyQuest>(); }

TimeSpan WeeklyQuest_TimeLeftCounter::GetTime() const {
  return IWeeklyQuestService::Service().TimeLeft();
}

// Days while there are any, then hours and minutes.
void WeeklyQuest_TimeLeftCounter::DoUpdate() {
  counterType = GetTime().Days() > 0 ? ECounterType::Day_Hours : ECounterType::Hours_Minutes;
  TimerCounter::DoUpdate();
}

void WeeklyQuest_MenuTutorial::Init(IWeeklyQuestTutorialService& tutorial, IPopupContainer& popups,
                                    ITutorialService& tutorials) {
  _tutorial = &tutorial;
  _popups = &popups;
  _tutorials = &tutorials;
}

// The flag comes first, so that a tutorial left half-way is not shown again.
void WeeklyQuest_MenuTutorial::Show() {
  _tutorial->SetShowedTutorial();
  IButtonWeeklyQuest* button = IButtonWeeklyQuest::TryGet();
  if (!button) return;
  _tutorials->ShowTutorial(
      button->ButtonNode(), [] { App::OpenPopup<PopupWeeklyQuest>(); },
      ETutorialDirection::TopLeft);
}

}  // namespace boltara::WeeklyQuest
