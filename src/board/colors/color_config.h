#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/config/boltara_config.h"
#include "contracts/board_colors.h"
#include "engine/canvas/sprite.h"
#include "engine/json/json_limits.h"

namespace boltara {

// How the screws and the boxes of one colour look.
struct ObjectColorConfig {
  eColorType colorType = eColorType::None;
  Rgba dovezColor;
  std::string sprBoxDownNewUI;
  std::string sprBoxCoverNewUI;
};
BOOST_DESCRIBE_STRUCT(ObjectColorConfig, (),
                      (colorType, dovezColor, sprBoxDownNewUI, sprBoxCoverNewUI))

class ColorConfig : public BoltaraConfig {
 public:
  // The playable colours.
  static constexpr std::array ColorPool{eColorType::Green, eColorType::Cyan,   eColorType::Blue,
                                        eColorType::Brown, eColorType::Red,    eColorType::Pink,
                                        eColorType::White, eColorType::Orange, eColorType::Yellow,
                                        eColorType::Black, eColorType::Purple, eColorType::Violet};

  static const auto& GetPool() { return ColorPool; }
  static eColorType GetRandomColor();

  // The colour's last entry; throws std::out_of_range when it has none.
  const ObjectColorConfig& GetColorConfig(eColorType colorType) const;
  const std::vector<ObjectColorConfig>& ObjectColorConfigs() const { return objectColorConfigs; }

  std::vector<ObjectColorConfig> objectColorConfigs;
};
BOOST_DESCRIBE_STRUCT(ColorConfig, (), (objectColorConfigs))

// A level may use any colour of the pool.
inline void CheckLimits(const ColorConfig& config) {
  limits::EntryForEach("objectColorConfigs", config.objectColorConfigs,
                       &ObjectColorConfig::colorType, ColorConfig::ColorPool);
}

// Shortcuts through the ColorConfig service.
namespace ColorExtension {

const ObjectColorConfig& GetColorConfig(eColorType colorType);
Rgba GetDovezColor(eColorType colorType);
Sprite GetBoxDownSprite(eColorType colorType);
Sprite GetBoxCoverSprite(eColorType colorType);

// The plain colour of a design marker. Black, Violet and Purple have none: std::out_of_range.
Rgba GetDefaultColor(eColorType colorType);

}  // namespace ColorExtension

namespace DovezColorExtension {
using ColorExtension::GetDefaultColor;
}

}  // namespace boltara
