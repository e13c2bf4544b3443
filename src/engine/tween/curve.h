#pragma once

#include <initializer_list>
#include <vector>

#include <boost/describe/class.hpp>

namespace boltara {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};
BOOST_DESCRIBE_STRUCT(Keyframe, (), (time, value, inTangent, outTangent))

// Cubic Hermite segments between keys in order of time. The end values hold outside the keys.
struct Curve {
  // Straight lines through the keys, whose tangents are worked out here.
  static Curve Polyline(std::vector<Keyframe> keys);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  void AddKey(Keyframe key);

  std::vector<Keyframe> keys;
};
BOOST_DESCRIBE_STRUCT(Curve, (), (keys))

}  // namespace boltara
