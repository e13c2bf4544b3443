/*
 * Plays tweens built afresh by a stored maker, singly or by id below a root, inactive nodes
 * included.
 */
#include "engine/tween/tween_animation.h"

#include "engine/scene/node.h"

namespace boltara {

Tween TweenAnimation::Restart() {
  // The old tween goes first, or both could write to the node at once.
  Kill();
  return _tween = _make(GetNode());
}

void TweenAnimation::RestartById(const Node& root, std::string_view id) {
  for (auto* animation : root.GetAllInChildren<TweenAnimation>(Inactive::Include)) {
    if (animation->_id == id) animation->Restart();
  }
}

void TweenAnimation::KillById(const Node& root, std::string_view id) {
  for (auto* animation : root.GetAllInChildren<TweenAnimation>(Inactive::Include)) {
    if (animation->_id == id) animation->Kill();
  }
}

}  // namespace boltara
