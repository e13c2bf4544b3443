/*
 * Builds clips through chained calls and works out a track's value at a given time. AddTrack
 * widens every kind of value to Vec4, so At can blend them all in the same way. Tracks and events
 * both stretch the clip's length as they are added.
 */
#include "engine/clip/clip.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace boltara {
namespace {

Vec4 FromVec3(Vec3 value) { return {value, 0}; }
Vec4 FromNumber(float value) { return Vec4(value); }

}  // namespace

Vec4 ClipTrack::At(float time) const {
  // Finds the first key later than `time`. Of keys that share a time the last one wins, which
  // allows a sudden jump, and the divisor below cannot be zero. With keys at 0 and 0.2, time 0.05
  // gives the ease 0.25. There must be at least one key, which AddTrack ensures.
  const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey<Vec4>::time);
  if (next == keys.begin()) return next->value;
  const ClipKey<Vec4>& last = *(next - 1);
  if (next == keys.end() || property == ClipProperty::Active) return last.value;
  return Lerp(last.value, next->value,
              Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

template <class T>
Clip& Clip::AddTrack(std::string path, ClipProperty property, Keys<T> keys, Vec4 (*widen)(T)) {
  // Checked before the track is added, so a throw leaves the clip as it was. Equal times pass.
  if (keys.size() == 0 || !std::ranges::is_sorted(keys, {}, &ClipKey<T>::time)) {
    throw std::invalid_argument(
        fmt::format("Clip \"{}\" needs keys in order of time for \"{}\"", _name, path));
  }
  ClipTrack& track = _tracks.emplace_back(std::move(path), property);
  for (const ClipKey<T>& key : keys) track.keys.push_back({key.time, widen(key.value), key.ease});
  return Lasting(track.keys.back().time);
}

Clip& Clip::Move(std::string path, Keys<Vec2> offsets) {
  return AddTrack<Vec2>(std::move(path), ClipProperty::Position, offsets,
                        [](Vec2 offset) { return Vec4(offset, 0, 0); });
}

Clip& Clip::Turn(std::string path, Keys<float> degrees) {
  return AddTrack<float>(std::move(path), ClipProperty::Rotation, degrees,
                         [](float angle) { return Vec4(0, 0, angle, 0); });
}

Clip& Clip::Stretch(std::string path, Keys<Vec2> factors) {
  // The third factor is 1, so a flat stretch leaves the depth alone.
  return AddTrack<Vec2>(std::move(path), ClipProperty::Scale, factors,
                        [](Vec2 factor) { return Vec4(factor, 1, 1); });
}

Clip& Clip::Turn3D(std::string path, Keys<Vec3> degrees) {
  return AddTrack(std::move(path), ClipProperty::Rotation, degrees, FromVec3);
}

Clip& Clip::Stretch3D(std::string path, Keys<Vec3> factors) {
  return AddTrack(std::move(path), ClipProperty::Scale, factors, FromVec3);
}

Clip& Clip::Scale(std::string path, Keys<float> factors) {
  return AddTrack(std::move(path), ClipProperty::Scale, factors, FromNumber);
}

Clip& Clip::Fade(std::string path, Keys<float> alphas) {
  return AddTrack(std::move(path), ClipProperty::Alpha, alphas, FromNumber);
}

Clip& Clip::Tint(std::string path, Keys<Rgba> colors) {
  return AddTrack<Rgba>(std::move(path), ClipProperty::Color, colors,
                        [](Rgba color) { return Vec4(color.r, color.g, color.b, color.a); });
}

Clip& Clip::Show(std::string path, Keys<bool> states) {
  return AddTrack<bool>(std::move(path), ClipProperty::Active, states,
                        [](bool shown) { return Vec4(shown ? 1 : 0); });
}

Clip& Clip::Event(float time, std::string name) {
  // Goes in behind events of the same time, so these are raised in the order in which they were
  // added.
  _events.insert(std::ranges::upper_bound(_events, time, {}, &ClipEvent::time),
                 {time, std::move(name)});
  return Lasting(time);
}

Clip& Clip::Lasting(float seconds) {
  // Can only lengthen: after a key at 0.4, asking for 0.3 leaves 0.4.
  _length = std::max(_length, seconds);
  return *this;
}

Clip& Clip::Looping() {
  _looping = true;
  return *this;
}

}  // namespace boltara
