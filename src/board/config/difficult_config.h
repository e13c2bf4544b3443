#pragma once

#include <string>
#include <vector>
#include "contracts/difficulty.h"
#include "engine/tween/curve.h"
#include "framework/config/game_config.h"

namespace boltara {

// A level's own difficulty curve.
class DifficultConfigBase : public GameConfig, public IDifficultConfig {};

class DifficultConfig : public DifficultConfigBase {
 public:
  float GetDifficult(float progress) const override { return difficultCurve.Evaluate(progress); }

  // For authoring: the first writes to the log.
  void GetJson() const;
  void LoadFromJson(const std::string& json);

  Curve difficultCurve{{{0, 0}, {1, 1}}};
};
BOOST_DESCRIBE_STRUCT(DifficultConfig, (), (difficultCurve))

// A stair holds the former value until one percent before its own.
enum class EKeyFrameType { Stair, Linear };
BOOST_DESCRIBE_ENUM(EKeyFrameType, Stair, Linear)

struct AwesomeKeyFrames {
  // In percent.
  int progress = 50;
  float value = 1;
  EKeyFrameType type = EKeyFrameType::Stair;
};
BOOST_DESCRIBE_STRUCT(AwesomeKeyFrames, (), (progress, value, type))

// A curve that starts at 0 and is given as steps and slopes.
class DifficultConfigVer2 : public DifficultConfigBase {
 public:
  float GetDifficult(float progress) const override { return _generatedCurve.Evaluate(progress); }
  void GenerateCurve();

  std::vector<AwesomeKeyFrames> keyFrames;

 protected:
  void OnLoaded() override { GenerateCurve(); }

 private:
  Curve _generatedCurve;
};
BOOST_DESCRIBE_STRUCT(DifficultConfigVer2, (), (keyFrames))

}  // namespace boltara
