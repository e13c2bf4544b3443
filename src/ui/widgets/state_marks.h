#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace boltara {

class ClipPlayer;

// The tick on something that is done. Its looks are the TweenAnimations under its node.
class UIFinish : public Component {
 public:
  static constexpr const char* Finish = "Finish";
  static constexpr const char* NFinish = "NotFinish";
  static constexpr const char* Finished = "Finished";

  void SetState(bool isFinish);
  void PlayAnims(std::string_view name);
  // Shows the tick with a short celebration.
  void OnFinish();

  Ref<Node> _FinishIcon;
  Ref<Node> _vfxPass;

 private:
  Task<> Celebrate();
};

// The padlock on something that is not open yet.
class UILock : public Component {
 public:
  static constexpr const char* ALock = "Lock";
  static constexpr const char* AUnlock = "Unlock";

  void SetState(bool isLock);
  void Lock();
  // Springs open, then hides.
  void OnUnlock();

  Ref<ClipPlayer> m_AnimLock;

 private:
  Task<> Unlock();
};

}  // namespace boltara
