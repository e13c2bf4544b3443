#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>

#include "features/live_events/event_calendar.h"
#include "features/live_events/event_data.h"
#include "framework/prefs/save_data.h"

namespace boltara {

// The calendar side of a timed event's saved record, whatever else the event keeps in it. A run
// starts only inside a window, once the player's level is high enough and the last run's end has
// been confirmed; it ends with its window.
//
//   state                      isActive  isNConfirmedCompleted
//   idle                       false     false
//   running                    true      true
//   ended, not confirmed       false     true
//   running, already confirmed true      false
class IGameEvent {
 public:
  virtual ~IGameEvent() = default;

  // Loads the saved record, or a new idle one.
  virtual void Init() = 0;
  // The windows from remote configuration; until they are set, the event's own.
  virtual void SetScheduleEvents(EventSchedule windows) = 0;
  virtual EventSchedule ScheduleEvents() const = 0;

  virtual bool IsActive() const = 0;
  virtual bool IsNotConfirmedCompleted() const = 0;
  virtual DateTime EndDate() const = 0;

  // Starts a run if it may, and says whether it did.
  virtual bool OnCheckActive(int levelCurrent, int levelUnlock) = 0;
  virtual void EndEvent() = 0;
  virtual void ConfirmEventFinished() = 0;

  // None for an empty list of windows.
  std::optional<EventCalendar::Window> GetEventScheduleComing() const;
  // Whether now is inside the coming window.
  bool IsInTimeEvent() const;
  // Whole seconds to the coming window's start: 0 or less inside it, the most an int holds when
  // there is none.
  int GetDurationStartEvent() const;

 protected:
  // Whether a run may start now, and if so when it would end. A run that would have less than a
  // whole second would end at its first look at the clock, so it does not start.
  std::optional<DateTime> WindowToStart() const;
};

namespace detail {

// Unix seconds, as the record keeps them.
std::int64_t ToEventEndDate(DateTime end);
DateTime FromEventEndDate(std::int64_t endDate);

}  // namespace detail

// One event's record handler: T is the event's record, derived from EventData. A subclass names
// the event and its default windows, and as a rule overrides ActiveEvent to reset its own fields
// before calling this one.
template <std::derived_from<EventData> T>
class GameEventBase : public SaveData<T>, public IGameEvent {
 public:
  // The name is the preference key of the record.
  GameEventBase(std::string name, EventSchedule defaultWindows)
      : SaveData<T>(name), _defaultWindows(std::move(defaultWindows)) {}

  const std::string& GetNameEvent() const { return SaveData<T>::Key(); }

  void Init() override { SaveData<T>::Init(); }
  void SetScheduleEvents(EventSchedule windows) override { _ScheduleEvents = std::move(windows); }
  EventSchedule ScheduleEvents() const override {
    return _ScheduleEvents.value_or(_defaultWindows);
  }

  bool IsActive() const override { return Record().isActive; }
  bool IsNotConfirmedCompleted() const override { return Record().isNConfirmedCompleted; }
  DateTime EndDate() const override { return detail::FromEventEndDate(Record().endDate); }

  bool OnCheckActive(int levelCurrent, int levelUnlock) override {
    if (IsActive() || levelCurrent < levelUnlock || IsNotConfirmedCompleted()) return false;
    const std::optional<DateTime> end = WindowToStart();
    if (end) ActiveEvent(*end);
    return end.has_value();
  }

  virtual void ActiveEvent(DateTime end) {
    EventData& record = this->RuntimeValue();
    record.isActive = true;
    record.isNConfirmedCompleted = true;
    record.endDate = detail::ToEventEndDate(end);
    this->Save();
  }

  void EndEvent() override {
    this->RuntimeValue().isActive = false;
    this->Save();
  }

  void ConfirmEventFinished() override {
    this->RuntimeValue().isNConfirmedCompleted = false;
    this->Save();
  }

 private:
  const EventData& Record() const { return this->RuntimeValue(); }

  EventSchedule _defaultWindows;
  std::optional<EventSchedule> _ScheduleEvents;
};

}  // namespace boltara
