#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip/clip_player.h"

namespace boltara {

// Clips chosen by triggers, as a character goes from its idle to a run, a fall and back. It drives
// the ClipPlayer on its node, which must be added first; each state is one of its clips, by name.
//
//   states.State("Idle").State("Antic", "Run").State("Run").State("End", "Idle")
//       .Transition("Antic", "Antic").Transition("End", "End", "Run");
class ClipStates final : public Component {
 public:
  // The first is entered whenever the component is switched on, or at once when it is on. When a
  // clip that does not loop ends, the state goes on to `next`, if there is one.
  ClipStates& State(std::string clip, std::string next = {});
  // From any state when `from` is empty. The first that fits the present state is taken.
  ClipStates& Transition(std::string trigger, std::string to, std::string from = {});

  // Enters the state that the trigger leads to from the present one; a trigger that leads nowhere
  // is dropped. Answers the length in seconds of the state that was playing when it was set, 0
  // when none was.
  float SetTrigger(std::string_view trigger);

  // Empty before the first state, or while the player shows a clip that is no state.
  std::string_view CurrentState() const;
  // In seconds at the player's pace; 0 with no state.
  float CurrentLength() const;
  // Over when the present state's clip first reaches its end, or the state is left.
  ClipRun CurrentRun() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  struct Step {
    std::string clip, next;
  };
  struct Edge {
    std::string trigger, to, from;
  };

  ClipPlayer& Player() const;
  const Step* Find(std::string_view clip) const;
  void Enter(const std::string& state);
  void GoOn(const std::string& endedClip);

  std::vector<Step> _states;
  std::vector<Edge> _transitions;
  std::optional<ClipRun> _run;
};

}  // namespace boltara
