/*
 * Plays a node's steps one after another, each initialized once before its first play.
 */
#include "ui/transitions/feedback_player.h"

namespace boltara {

void FeedbackPlayer::InitializeSteps() {
  while (_initializedSteps < _steps.size()) _steps[_initializedSteps++]->Initialize();
}

Task<> FeedbackPlayer::PlayAsync() {
  // Catches up on steps added since the last call.
  InitializeSteps();
  // A copy, since steps may be added during the waits.
  for (const Ref<Feedback>& step : std::vector(_steps)) co_await step->Play();
}

Task<> FeedbackSequenceTransition::PlayAsync() {
  return Ref(GetNode().Get<FeedbackPlayer>())->PlayAsync();
}

}  // namespace boltara
