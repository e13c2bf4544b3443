#pragma once

#include "engine/task/task.h"
#include "framework/services/services.h"

namespace boltara {

class Node;

// Places in the home screen's queues of popups and of button animations, highest first: what a
// finished event pays comes before new events, and they come before the offers.
enum class EMenuOrder {
  EndlessSale = 10,
  StarterPack = 20,
  PinataParty = 40,
  MagicCauldron = 50,
  DuckRace = 60,
  WinStreak = 70,
  KeyCollection = 80,
  BattlePass = 90,
  DailyReward = 100,
};

constexpr int Priority(EMenuOrder order) { return static_cast<int>(order); }

// A popup that opens by itself on the home screen when its turn comes.
class IMenuPopup {
 public:
  virtual ~IMenuPopup() = default;

  virtual int Priority() const = 0;
  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
  virtual bool IsEnd() const = 0;
};

class IMenuTutorial {
 public:
  virtual ~IMenuTutorial() = default;

  virtual int Priority() const = 0;
  virtual bool CanShow() const = 0;
  virtual bool IsEnd() const = 0;
  virtual void Show() = 0;
};

class IMenuSwitchTabEvent {
 public:
  virtual ~IMenuSwitchTabEvent() = default;

  virtual int Priority() const = 0;
  virtual bool NeedSwitchTab() const = 0;
  virtual Task<> SwitchTab() = 0;
};

// Flies what was earned in a level to its event's home button.
class IButtonCollector {
 public:
  virtual ~IButtonCollector() = default;

  virtual int Priority() const = 0;
  virtual bool HasEvent() const = 0;
  virtual Task<> ShowEvent() = 0;
};

class IButtonPlay : public IService<IButtonPlay> {
 public:
  virtual Node& Transform() const = 0;
};

class IButton {
 public:
  virtual ~IButton() = default;

  virtual Node& ButtonNode() const = 0;
};

}  // namespace boltara
