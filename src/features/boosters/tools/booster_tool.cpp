/*
 * Plays a tool's sound, or nothing when there is no audio service.
 */
#include "features/boosters/tools/booster_tool.h"

#include "contracts/audio.h"

namespace boltara {

void BoosterTool::PlaySound(const SoundClip& clip) {
  if (auto* audio = IAudioService::TryGet()) audio->PlaySoundFx(clip);
}

}  // namespace boltara
