#pragma once

#include <vector>
#include "contracts/level_types.h"
#include "engine/tween/curve.h"
#include "framework/config/game_config.h"

namespace boltara {

class IDynamicCurveProvider {
 public:
  virtual ~IDynamicCurveProvider() = default;
  virtual Curve GetRandomCurve(ELevelType levelType) const = 0;
};

// One curve as an asset of its own; by default an ease from easiest to hardest.
struct DynamicCurveConfig : GameConfig {
  Curve curve{{{0, 0}, {1, 1}}};
};
BOOST_DESCRIBE_STRUCT(DynamicCurveConfig, (), (curve))

// The shapes that a dynamic level's difficulty may take inside its band.
class DynamicDiff_CurvePoolProvider : public GameConfig, public IDynamicCurveProvider {
 public:
  static constexpr const char* kAssetName = "dynamic_diff_curve_pool_provider";

  // Cube levels are always hard late. An empty list gives the default curve.
  Curve GetRandomCurve(ELevelType levelType) const override;

  std::vector<Curve> curves, hardEarlyCurves, hardLateCurves;

 protected:
  void OnLoaded() override;

 private:
  std::vector<Curve> _allCurves;
};
BOOST_DESCRIBE_STRUCT(DynamicDiff_CurvePoolProvider, (), (curves, hardEarlyCurves, hardLateCurves))

}  // namespace boltara
