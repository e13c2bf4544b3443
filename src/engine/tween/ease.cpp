/*
 * Keeps one In function for each family and derives the other forms from it: Out is the In form
 * mirrored, and InOut joins a half-size In to a half-size Out. The table of functions must stay in
 * the order of the enum's families.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace boltara {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
constexpr float kElasticPeriod = 0.3f;

// A ball let go at t = 0, which lands on 1 and bounces three times, each a quarter as high.
float Bounce(float t) {
  // The fall and the three bounces last 1, 1, 0.5 and 0.25 of these units, 2.75 in all.
  const float time = t * 2.75f;
  const auto arc = [time](float apex, float height) {
    return 1 - height + (time - apex) * (time - apex);
  };
  if (time < 1) return arc(0, 1);
  if (time < 2) return arc(1.5f, 1 / 4.0f);
  if (time < 2.5f) return arc(2.25f, 1 / 16.0f);
  return arc(2.625f, 1 / 64.0f);
}

constexpr float (*kInForms[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
    [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); },
    [](float t) { return 1 - Bounce(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
  // Makes the ends exact: the exponential form alone would start at 1/1024.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // OutCubic is 8, so 7 / 3 = 2 picks the third function and 7 % 3 = 1 the mirrored form.
  const int family = (std::to_underlying(ease) - 1) / 3;
  const int form = (std::to_underlying(ease) - 1) % 3;
  const auto in = kInForms[family];
  if (form == 0) return in(t);
  if (form == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace boltara
