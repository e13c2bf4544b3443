/*
 * Switches a tick or a padlock between states, at once or through a task that adds a sound and a
 * pause. The tick takes its final state at the start of its task, the padlock only at the end.
 */
#include "ui/widgets/state_marks.h"

#include "contracts/audio.h"
#include "engine/clip/clip_player.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_animation.h"

namespace boltara {
namespace {

constexpr float kSecondsBeforeSound = 0.3f;
constexpr float kSecondsAfterSound = 1;

Task<> SoundAndLinger(void (IAudioService::*play)()) {
  co_await Delay(kSecondsBeforeSound);
  // Without an audio service the sound is skipped, but both delays still run.
  if (IAudioService* audio = IAudioService::TryGet()) (audio->*play)();
  co_await Delay(kSecondsAfterSound);
}

}  // namespace

void UIFinish::SetState(bool isFinish) {
  _FinishIcon->SetActive(isFinish);
  PlayAnims(isFinish ? Finished : NFinish);
}

void UIFinish::PlayAnims(std::string_view name) { TweenAnimation::RestartById(GetNode(), name); }

void UIFinish::OnFinish() { Run(Celebrate()); }

Task<> UIFinish::Celebrate() {
  SetState(true);
  PlayAnims(Finish);
  if (_vfxPass) _vfxPass->SetActive(true);
  co_await SoundAndLinger(&IAudioService::PlaySoundAppear);
  if (_vfxPass) _vfxPass->SetActive(false);
}

void UILock::SetState(bool isLock) {
  // The node is switched on before its clip is played.
  GetNode().SetActive(isLock);
  if (isLock) Lock();
}

void UILock::Lock() { m_AnimLock->Play(ALock); }

void UILock::OnUnlock() { Run(Unlock()); }

Task<> UILock::Unlock() {
  m_AnimLock->Play(AUnlock);
  co_await SoundAndLinger(&IAudioService::PlaySoundLock);
  // Hides the padlock only after both delays, which leaves the opening clip 1.3 seconds on show.
  SetState(false);
}

}  // namespace boltara
