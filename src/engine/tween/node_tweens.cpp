/*
 * Builds tweens that read and write one property of a node. Moves in a straight line go through
 * Whole, or through Axis for a single component, which hand a getter, a setter and an end value to
 * To. Paths, hops, turns and shakes go through Motion, which runs a progress from 0 to 1 and works
 * out each value from the remembered start. The public functions only choose a property and a
 * helper, except Turn and Shake, which bring their own formula.
 */
#include "engine/tween/node_tweens.h"

#include <optional>

#include "engine/core/rng.h"
#include "engine/scene/node.h"

namespace boltara::tween {
namespace {

// Something of a node that can be read and written. A tween never runs after its node has gone.
template <class T>
struct Property {
  T (*get)(Node&);
  void (*set)(Node&, T);
};

constexpr Property<Vec3> kPosition{[](Node& n) { return n.Position(); },
                                   [](Node& n, Vec3 v) { n.SetPosition(v); }};
constexpr Property<Vec3> kLocalPosition{[](Node& n) { return n.LocalPosition(); },
                                        [](Node& n, Vec3 v) { n.SetLocalPosition(v); }};
constexpr Property<Vec3> kScale{[](Node& n) { return n.LocalScale(); },
                                [](Node& n, Vec3 v) { n.SetLocalScale(v); }};
constexpr Property<Vec3> kAngles{[](Node& n) { return EulerAngles(n.LocalRotation()); },
                                 [](Node& n, Vec3 v) { n.SetLocalRotation(Euler(v)); }};
constexpr Property<Quat> kRotation{[](Node& n) { return n.Rotation(); },
                                   [](Node& n, Quat q) { n.SetRotation(q); }};
constexpr Property<Quat> kLocalRotation{[](Node& n) { return n.LocalRotation(); },
                                        [](Node& n, Quat q) { n.SetLocalRotation(q); }};
constexpr Property<Vec2> kAnchored{[](Node& n) { return n.UiRect().AnchoredPosition(); },
                                   [](Node& n, Vec2 v) { n.UiRect().SetAnchoredPosition(v); }};
constexpr Property<Vec2> kSize{[](Node& n) { return n.UiRect().Size(); },
                               [](Node& n, Vec2 v) { n.UiRect().SetSize(v); }};
constexpr Property<Vec2> kSizeDelta{[](Node& n) { return n.UiRect().SizeDelta(); },
                                    [](Node& n, Vec2 v) { n.UiRect().SetSizeDelta(v); }};

template <class T>
Tween Whole(Node& node, Property<T> property, T end, float seconds) {
  return To(
      node, [=, &node] { return property.get(node); },
      [=, &node](T value) { property.set(node, value); }, end, seconds);
}

template <class T>
Tween Axis(Node& node, Property<T> property, int axis, float end, float seconds) {
  // Reads the whole value afresh at each step and replaces one component, so tweens on x and y of
  // the same property can run side by side without undoing each other.
  const auto set = [=, &node](float part) {
    T value = property.get(node);
    value[axis] = part;
    property.set(node, value);
  };
  return To(node, [=, &node] { return property.get(node)[axis]; }, set, end, seconds);
}

// For motions that are no straight line: `at` gives the value from the start value and the
// progress.
template <class T, class Function>
Tween Motion(Node& node, Property<T> property, float seconds, Function at) {
  return Value(node, 0, 1, seconds, [=, &node, start = std::optional<T>()](float t) mutable {
    // The start is read at the first step, not when the tween is made, so a node that moves in
    // between does not jump back. Later steps keep that start and so never build on their own
    // results.
    if (!start) start = property.get(node);
    property.set(node, at(*start, t));
  });
}

// Shares the progress out by length, so short and long legs pass at the same speed. With legs of 3
// and 1, a progress of 0.5 is 2 along, two thirds of the first leg.
Vec3 AlongPath(Vec3 start, const std::vector<Vec3>& points, float t) {
  float length = 0;
  for (Vec3 from = start; const Vec3& to : points)
    length += glm::distance(std::exchange(from, to), to);
  float left = length * t;
  for (Vec3 from = start; const Vec3& to : points) {
    const float leg = glm::distance(from, to);
    // Legs of no length, from repeated points, are passed over instead of dividing by zero. A
    // finished progress skips this too and returns the last point itself, free of rounding.
    if (left < leg && leg > 0 && t < 1) return Lerp(from, to, left / leg);
    left -= leg;
    from = to;
  }
  return points.empty() ? start : points.back();
}

Tween FollowPath(Node& node, Property<Vec3> property, std::vector<Vec3> points, float seconds) {
  return Motion(node, property, seconds, [points = std::move(points)](Vec3 start, float t) {
    return AlongPath(start, points, t);
  });
}

// Up is the y axis of the space that the property is in.
Tween Hops(Node& node, Property<Vec3> property, Vec3 end, float height, int hops, float seconds) {
  return Motion(node, property, seconds,
                [=](Vec3 start, float t) {
                  // Progress within the current hop. The parabola below is 0 at both ends and the
                  // full height in the middle: with 2 hops, t = 0.25 gives 0.5 and the peak. At t
                  // = 1 it is 0 again, so the node lands on its end.
                  const float hop = glm::fract(t * hops);
                  return Lerp(start, end, t) + kUp * (4 * height * hop * (1 - hop));
                })
      .SetEase(Ease::Linear);
}

// Takes the short way round, so it can't make more than half a turn; Turn can.
Tween Slerp(Node& node, Property<Quat> property, Quat end, float seconds) {
  return Motion(node, property, seconds,
                [end](Quat start, float t) { return glm::slerp(start, end, t); });
}

}  // namespace

Tween Move(Node& n, Vec3 world, float seconds) { return Whole(n, kPosition, world, seconds); }
Tween LocalMove(Node& n, Vec3 to, float seconds) { return Whole(n, kLocalPosition, to, seconds); }
Tween LocalMoveX(Node& n, float x, float seconds) { return Axis(n, kLocalPosition, 0, x, seconds); }
Tween LocalMoveY(Node& n, float y, float seconds) { return Axis(n, kLocalPosition, 1, y, seconds); }
Tween AnchoredMove(Node& n, Vec2 to, float seconds) { return Whole(n, kAnchored, to, seconds); }
Tween AnchoredMoveX(Node& n, float x, float seconds) { return Axis(n, kAnchored, 0, x, seconds); }
Tween AnchoredMoveY(Node& n, float y, float seconds) { return Axis(n, kAnchored, 1, y, seconds); }
Tween SizeDelta(Node& n, Vec2 to, float seconds) { return Whole(n, kSizeDelta, to, seconds); }
Tween Size(Node& n, Vec2 size, float seconds) { return Whole(n, kSize, size, seconds); }
Tween Scale(Node& n, Vec3 scale, float seconds) { return Whole(n, kScale, scale, seconds); }
Tween Scale(Node& n, float scale, float seconds) { return Scale(n, Vec3(scale), seconds); }
Tween ScaleX(Node& n, float scale, float seconds) { return Axis(n, kScale, 0, scale, seconds); }
Tween ScaleY(Node& n, float scale, float seconds) { return Axis(n, kScale, 1, scale, seconds); }
Tween Rotate(Node& n, Quat world, float seconds) { return Slerp(n, kRotation, world, seconds); }
Tween LocalRotate(Node& n, Quat to, float seconds) { return Slerp(n, kLocalRotation, to, seconds); }
// Moves the three angles separately, unlike LocalRotate, which turns about a single axis.
Tween LocalAngles(Node& n, Vec3 to, float seconds) { return Whole(n, kAngles, to, seconds); }

Tween Turn(Node& node, Vec3 axis, float degrees, float seconds) {
  // Works from the angle, so 720 degrees really spin twice. Multiplying on the left puts the axis
  // in the parent's space, not in the node's turned one.
  return Motion(node, kLocalRotation, seconds,
                [=](Quat start, float t) { return AngleAxis(degrees * t, axis) * start; });
}

Tween Jump(Node& node, Vec3 world, float height, int hops, float seconds) {
  return Hops(node, kPosition, world, height, hops, seconds);
}

Tween LocalJump(Node& node, Vec3 local, float height, int hops, float seconds) {
  return Hops(node, kLocalPosition, local, height, hops, seconds);
}

Tween Path(Node& node, std::vector<Vec3> world, float seconds) {
  return FollowPath(node, kPosition, std::move(world), seconds);
}

Tween LocalPath(Node& node, std::vector<Vec3> local, float seconds) {
  return FollowPath(node, kLocalPosition, std::move(local), seconds);
}

// Draws all the offsets up front and then swings from one to the next around the start position.
// The first and last offsets stay zero, so the node leaves from and returns to where it was.
Tween Shake(Node& node, float seconds, Vec3 strength, int vibrato, float randomness) {
  // A vibrato of 10 over 0.5 seconds makes 5 swings. With fewer than 2 there would be no offset
  // between the two zero ones.
  const int swings = std::max(2, static_cast<int>(vibrato * seconds));
  Rng rng = NewRng();
  std::vector<Vec3> offsets(swings + 1, Vec3(0));
  float heading = rng.Range(0.0f, 360.0f);
  for (int i = 1; i < swings; ++i) {
    // About half a turn each time, so the node swings across its resting place to the other side.
    heading += 180 + rng.Range(-randomness, randomness);
    const Vec3 direction = Euler({0, rng.Range(-randomness, randomness), heading}) * kRight;
    // Fades out swing by swing: 5 swings have strengths of 1, 0.8, 0.6 and 0.4 before the final
    // zero.
    offsets[i] = direction * strength * (1 - static_cast<float>(i - 1) / swings);
  }
  return Motion(node, kLocalPosition, seconds,
                [=](Vec3 start, float t) {
                  // At t = 1 the index would be one too high and the read of the next offset would
                  // pass the end; the clamp stays in the last swing, at its full progress.
                  const int i = std::clamp(static_cast<int>(t * swings), 0, swings - 1);
                  return start +
                         Lerp(offsets[i], offsets[i + 1], Evaluate(Ease::OutQuad, t * swings - i));
                })
      .SetEase(Ease::Linear);
}

}  // namespace boltara::tween
