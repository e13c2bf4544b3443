/*
 * Finds the two keys around a time and blends them by their values and tangents. The search needs
 * keys sorted by time, which AddKey preserves and Polyline expects of its input.
 */
#include "engine/tween/curve.h"

#include <algorithm>

namespace boltara {

Curve Curve::Polyline(std::vector<Keyframe> keys) {
  for (size_t i = 1; i < keys.size(); ++i) {
    const float span = keys[i].time - keys[i - 1].time;
    // Two keys at the same time make a step, whose slope is set to 0 instead of dividing by zero.
    const float slope = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
    keys[i - 1].outTangent = keys[i].inTangent = slope;
  }
  return {std::move(keys)};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The first key later than the time, so of keys that share a time the last one wins and the span
  // below is above zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float u = 1 - t;
  return u * u * ((1 + 2 * t) * a.value + t * span * a.outTangent) +
         t * t * ((1 + 2 * u) * b.value - u * span * b.inTangent);
}

void Curve::AddKey(Keyframe key) {
  keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Keyframe::time), key);
}

}  // namespace boltara
