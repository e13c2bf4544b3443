#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace boltara {
class Node;
}

// Tweens of a node's pose and rectangle. Their target is the node.
namespace boltara::tween {

Tween Move(Node& node, Vec3 world, float seconds);
Tween LocalMove(Node& node, Vec3 local, float seconds);
Tween LocalMoveX(Node& node, float x, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);

Tween AnchoredMove(Node& node, Vec2 anchored, float seconds);
Tween AnchoredMoveX(Node& node, float x, float seconds);
Tween AnchoredMoveY(Node& node, float y, float seconds);
Tween SizeDelta(Node& node, Vec2 sizeDelta, float seconds);
// The rectangle's own size, whatever its anchors.
Tween Size(Node& node, Vec2 size, float seconds);

Tween Scale(Node& node, Vec3 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
Tween ScaleX(Node& node, float scale, float seconds);
Tween ScaleY(Node& node, float scale, float seconds);

// The short way. From and SetRelative do not apply.
Tween Rotate(Node& node, Quat world, float seconds);
Tween LocalRotate(Node& node, Quat local, float seconds);
// Angle by angle, so the long way and through any number of turns.
Tween LocalAngles(Node& node, Vec3 degrees, float seconds);
// From wherever the node is turned, by so many degrees about an axis of its parent.
Tween Turn(Node& node, Vec3 axis, float degrees, float seconds);

// In hops of that height; linear. The local one hops along its parent's up.
Tween Jump(Node& node, Vec3 world, float height, int hops, float seconds);
Tween LocalJump(Node& node, Vec3 local, float height, int hops, float seconds);
// From the node's place through the points, in straight lines at an even pace.
Tween Path(Node& node, std::vector<Vec3> world, float seconds);
Tween LocalPath(Node& node, std::vector<Vec3> local, float seconds);

// It fades out and ends where it began. `vibrato` is the number of swings a second;
// `randomness` how many degrees a swing may stray from straight back.
Tween Shake(Node& node, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90);

}  // namespace boltara::tween
