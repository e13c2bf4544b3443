#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "framework/components/update_optimize_behaviour.h"

namespace boltara {

class Text;

// Shows a countdown in its node's Text. Units above the first that is shown are dropped.
class TimerCounter : public UpdateOptimizeBehaviour {
 public:
  enum class ECounterType { Day_Hours, Hours_Minutes, Hours_Minutes_Seconds };

  void UpdateTime();

  ECounterType counterType = ECounterType::Day_Hours;

 protected:
  // The time that remains.
  virtual TimeSpan GetTime() const = 0;

  void OnCreate() override;
  void DoUpdate() override { UpdateTime(); }

 private:
  Ref<Text> _text;
};

}  // namespace boltara
