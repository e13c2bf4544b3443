#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace boltara {

// A value at a time in seconds, and the ease by which the track arrives at it.
template <class T>
struct ClipKey {
  float time;
  T value;
  Ease ease = Ease::InOutSine;
};

enum class ClipProperty { Position, Rotation, Scale, Alpha, Color, Active };

// The keys of one property of one node. The first and last values hold outside them.
struct ClipTrack {
  Vec4 At(float time) const;

  std::string path;
  ClipProperty property;
  std::vector<ClipKey<Vec4>> keys;
};

struct ClipEvent {
  float time;
  std::string name;
};

// A keyframed animation of a tree of nodes, which a ClipPlayer at the tree's root plays. A path is
// as for Node::Find, and "" is the root itself. Positions, turns and scales are relative to the
// pose in which the tree was built, so one clip suits any layout.
//
//   Clip("Close")
//       .Move("Lid", {{0, {0, 220}}, {0.2f, {0, 0}, Ease::InQuad}})
//       .Turn("Lid", {{0, -15}, {0.2f, 0}})
//       .Stretch("", {{0.2f, {1, 1}}, {0.26f, {1.1f, 0.9f}}, {0.4f, {1, 1}}})
//       .Event(0.2f, "OnHit")
//
// Keys must be in order of time, or std::invalid_argument is thrown.
class Clip {
 public:
  template <class T>
  using Keys = std::initializer_list<ClipKey<T>>;

  explicit Clip(std::string name) : _name(std::move(name)) {}

  // In the plane of a canvas. Turn is in degrees, anticlockwise.
  Clip& Move(std::string path, Keys<Vec2> offsets);
  Clip& Turn(std::string path, Keys<float> degrees);
  Clip& Stretch(std::string path, Keys<Vec2> factors);
  // In space. Angles are as for Euler, and may go round many times.
  Clip& Turn3D(std::string path, Keys<Vec3> degrees);
  Clip& Stretch3D(std::string path, Keys<Vec3> factors);
  Clip& Scale(std::string path, Keys<float> factors);

  // A UI node with all that is below it, or a mesh of a translucent material.
  Clip& Fade(std::string path, Keys<float> alphas);
  // The node's graphic or mesh.
  Clip& Tint(std::string path, Keys<Rgba> colors);
  // Switches at each key.
  Clip& Show(std::string path, Keys<bool> states);

  Clip& Event(float time, std::string name);
  // A clip otherwise ends with its last key or event.
  Clip& Lasting(float seconds);
  // For a player that is not told whether to loop.
  Clip& Looping();

  const std::string& Name() const { return _name; }
  float Length() const { return _length; }
  bool IsLooping() const { return _looping; }
  const std::vector<ClipTrack>& Tracks() const { return _tracks; }
  // In order of time.
  const std::vector<ClipEvent>& Events() const { return _events; }

 private:
  template <class T>
  Clip& AddTrack(std::string path, ClipProperty property, Keys<T> keys, Vec4 (*widen)(T));

  std::string _name;
  std::vector<ClipTrack> _tracks;
  std::vector<ClipEvent> _events;
  float _length = 0;
  bool _looping = false;
};

}  // namespace boltara
