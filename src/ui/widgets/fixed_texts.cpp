/*
 * Fills a label once, with the playing level when the node is created or the app's version when it
 * starts.
 */
#include "ui/widgets/fixed_texts.h"

#include <fmt/core.h>

#include "contracts/global_data.h"
#include "engine/text/text.h"
#include "platform/device.h"

namespace boltara {

void TextCurrentLevel::OnCreate() {
  Text::Beside(*this).SetText(fmt::format("Level {}", GlobalData::PlayingLevel()));
}

void TextVersion::OnStart() { Text::Beside(*this).SetText("Version " + Device::AppVersion()); }

}  // namespace boltara
