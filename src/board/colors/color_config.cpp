/*
 * Finds the look of a colour. The ColorExtension shortcuts fetch the registered ColorConfig on
 * every call, so that service must exist before they are used, while GetDefaultColor works from
 * constants alone.
 */
#include "board/colors/color_config.h"

#include "engine/core/enum_name.h"
#include "framework/helpers/random_helpers.h"
#include "framework/services/services.h"

namespace boltara {

eColorType ColorConfig::GetRandomColor() { return GameHelper::RandomValue(ColorPool); }

const ObjectColorConfig& ColorConfig::GetColorConfig(eColorType colorType) const {
  // Searching from the back lets a later duplicate override an earlier one.
  const auto found = std::ranges::find(objectColorConfigs.rbegin(), objectColorConfigs.rend(),
                                       colorType, &ObjectColorConfig::colorType);
  if (found == objectColorConfigs.rend()) {
    throw std::out_of_range("ColorConfig has no entry for " + EnumName(colorType));
  }
  // The reference points into objectColorConfigs and ends with any change that moves its elements.
  return *found;
}

namespace ColorExtension {

const ObjectColorConfig& GetColorConfig(eColorType colorType) {
  return Services::Get<ColorConfig>().GetColorConfig(colorType);
}

Rgba GetDovezColor(eColorType colorType) { return GetColorConfig(colorType).dovezColor; }
// The entry names the sprite by a string, which the return converts to a Sprite.
Sprite GetBoxDownSprite(eColorType colorType) { return GetColorConfig(colorType).sprBoxDownNewUI; }
Sprite GetBoxCoverSprite(eColorType colorType) {
  return GetColorConfig(colorType).sprBoxCoverNewUI;
}

Rgba GetDefaultColor(eColorType colorType) {
  using enum eColorType;
  switch (colorType) {
    case Green:
      return {0, 1, 0};
    case Cyan:
      return {0, 1, 1};
    case Yellow:
      return {1, 0.92156863f, 0.015686275f};
    case Blue:
      return {0, 0, 1};
    case Brown:
      return {0.6f, 0.3f, 0.1f};
    case Red:
      return {1, 0, 0};
    case Pink:
      return {1, 0.5f, 0.5f};
    case Orange:
      return {1, 0.5f, 0};
    case White:
    case Any:
    case None:
      return {1, 1, 1};
    // Also catches a number cast to the enum that matches no case above.
    default:
      throw std::out_of_range("colorType is out of range: " + EnumName(colorType));
  }
}

}  // namespace ColorExtension
}  // namespace boltara
