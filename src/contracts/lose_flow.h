#pragma once

#include <functional>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

enum class ELosePopupType { Quit, Replay };
BOOST_DESCRIBE_ENUM(ELosePopupType, Quit, Replay)

// Warns of what giving up a level would cost, then takes it.
class ILoseFlow : public IService<ILoseFlow> {
 public:
  virtual bool CanWarning() const = 0;
  virtual bool CanWarningLiveOps() const = 0;
  virtual void StartLoseFlow(ELosePopupType type, Action onLose) = 0;
  virtual void Lose() = 0;
};

// Something that the player loses along with a level.
class ILoseWarning {
 public:
  virtual ~ILoseWarning() = default;

  virtual bool CanWarning() const = 0;
  virtual void Lost() = 0;
};

// The timed events' places in the lose flow, which shows their rows and takes their losses in this
// order, after the life and the season pass.
enum class ELiveOpsLoss { Keys, Streak, DuckRace, Cauldron, Pinata };

// The timed events that a given-up level costs something, each added from its own feature.
class LiveOpsLosses {
 public:
  // `find` answers null while the event's service is absent. A second finder for one place
  // replaces the first.
  static void Add(ELiveOpsLoss place, std::function<ILoseWarning*()> find);
  // Those present, in their order.
  static std::vector<ILoseWarning*> Present();
};

class IPopupLoseProvider : public IService<IPopupLoseProvider> {
 public:
  virtual void ShowPopupLose() = 0;
  virtual void ShowPopupLoseDailyChallenge() = 0;
};

}  // namespace boltara
