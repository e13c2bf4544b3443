/*
 * Journals the preset by name; whatever is not LightImpact is written as SoftImpact.
 */
#include "platform/haptics.h"

#include "platform/journal.h"
#include "platform/platform.h"

namespace boltara {

void Haptics::Play(HapticPreset preset) {
  const char* name = preset == HapticPreset::LightImpact ? "LightImpact" : "SoftImpact";
  Platform::Get().journal->Record("haptics", "play", Json::Object({{"preset", name}}));
}

}  // namespace boltara
