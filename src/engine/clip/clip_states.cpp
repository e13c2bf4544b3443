/*
 * A state machine on top of the ClipPlayer at the same node, in which each state is a clip of that
 * name. Triggers move it along transitions, and a clip that ends moves it to its follow-up state,
 * if it has one. The present state is not stored but derived from the clip the player shows, so a
 * clip played directly may leave it without a state.
 */
#include "engine/clip/clip_states.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/node.h"

namespace boltara {

ClipStates& ClipStates::State(std::string clip, std::string next) {
  _states.push_back({std::move(clip), std::move(next)});
  // Covers a component that was enabled before it had states; otherwise OnEnable enters the first
  // one.
  if (_states.size() == 1 && IsActiveAndEnabled()) Enter(_states.front().clip);
  return *this;
}

ClipStates& ClipStates::Transition(std::string trigger, std::string to, std::string from) {
  _transitions.push_back({std::move(trigger), std::move(to), std::move(from)});
  return *this;
}

float ClipStates::SetTrigger(std::string_view trigger) {
  // Both are read before Enter changes the clip, so the result is the length of the state being
  // left. The first matching transition in order of adding wins, and an empty `from` fits any
  // state.
  const std::string_view present = CurrentState();
  const float playing = CurrentLength();
  const auto edge = std::ranges::find_if(_transitions, [&](const Edge& it) {
    return it.trigger == trigger && (it.from.empty() || it.from == present);
  });
  if (edge != _transitions.end()) Enter(edge->to);
  return playing;
}

std::string_view ClipStates::CurrentState() const {
  const std::string_view shown = Player().CurrentClip();
  return Find(shown) ? shown : std::string_view();
}

float ClipStates::CurrentLength() const {
  const std::string_view present = CurrentState();
  const ClipPlayer& player = Player();
  // In seconds of play: a clip of 0.4 at timeScale 2 lasts 0.2. A stopped timeScale gives 0 and
  // avoids a division by zero.
  return present.empty() || player.timeScale <= 0 ? 0 : player.Length(present) / player.timeScale;
}

ClipRun ClipStates::CurrentRun() const {
  return _run && !CurrentState().empty() ? *_run : ClipRun(Player(), 0);
}

void ClipStates::OnCreate() { Player().onComplete.Subscribe(*this, &ClipStates::GoOn); }

void ClipStates::OnEnable() {
  if (!_states.empty()) Enter(_states.front().clip);
}

ClipPlayer& ClipStates::Player() const {
  ClipPlayer* player = GetNode().Get<ClipPlayer>();
  if (!player) {
    throw std::invalid_argument(fmt::format("\"{}\" has states but no clips", GetNode().Name()));
  }
  return *player;
}

const ClipStates::Step* ClipStates::Find(std::string_view clip) const {
  const auto found = std::ranges::find(_states, clip, &Step::clip);
  return found == _states.end() ? nullptr : &*found;
}

void ClipStates::Enter(const std::string& state) {
  if (!Find(state)) {
    throw std::invalid_argument(fmt::format("\"{}\" has no state \"{}\"", GetNode().Name(), state));
  }
  _run = Player().Play(state);
}

// A looping clip also completes at the end of each round, and then is still playing.
void ClipStates::GoOn(const std::string& endedClip) {
  const Step* step = Find(endedClip);
  // Goes on only if nothing else is playing, so a clip started by the queue or by another listener
  // is not cut off.
  if (step && !step->next.empty() && !Player().IsPlaying() && CurrentState() == endedClip) {
    Enter(step->next);
  }
}

}  // namespace boltara
