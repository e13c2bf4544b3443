/*
 * Fills difficulty curves, either straight from JSON text or from key frames given in percent.
 */
#include "board/config/difficult_config.h"

#include <algorithm>
#include "engine/core/log.h"
#include "engine/json/json_convert.h"

namespace boltara {

void DifficultConfig::GetJson() const { Log::Info("{}", ToJsonText(*this)); }

void DifficultConfig::LoadFromJson(const std::string& json) {
  difficultCurve = FromJsonText<DifficultConfig>(json).difficultCurve;
}

void DifficultConfigVer2::GenerateCurve() {
  _generatedCurve = {};
  if (keyFrames.empty()) return;

  const auto addUnlessTaken = [this](float percent, float value) {
    const float time = percent / 100;
    // The first key at a time wins, so a key frame at 0 percent cannot replace the starting 0.
    if (!std::ranges::count(_generatedCurve.keys, time, &Keyframe::time)) {
      _generatedCurve.AddKey({time, value});
    }
  };
  std::vector<AwesomeKeyFrames> sorted = keyFrames;
  std::ranges::sort(sorted, {}, &AwesomeKeyFrames::progress);

  float value = 0;
  addUnlessTaken(0, value);
  for (const AwesomeKeyFrames& key : sorted) {
    const auto percent = static_cast<float>(key.progress);
    // A stair to 1 at 50 percent gives the keys 0:0, 0.49:0, 0.5:1 and 1:1; a linear one lacks the
    // second and slopes.
    if (key.type == EKeyFrameType::Stair) addUnlessTaken(percent - 1, value);
    value = key.value;
    addUnlessTaken(percent, value);
  }
  addUnlessTaken(100, value);
}

}  // namespace boltara
