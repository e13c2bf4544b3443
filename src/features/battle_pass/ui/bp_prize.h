#pragma once

#include <functional>
#include <vector>

#include "contracts/game_reward_data.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace boltara {

class AvatarFrameUI;
class CanvasGroup;
class ClipPlayer;
class GameRewardItemRender;
class VButton;

namespace BattlePass {

// The avatar and the frame that a list of rewards gives, as a premium preview shows them: the
// player's own avatar in place of one already owned.
void ShowPremiumPreview(AvatarFrameUI& view, const std::vector<GameRewardData>& rewards);

// The padlock over what premium unlocks. It opens with its clip when premium is bought.
class BPUILockState final : public Component {
 public:
  static constexpr const char* ALock = "Lock";
  static constexpr const char* AUnlock = "Unlock";

  void SetState(bool locked);
  void Lock();
  // The padlock opens, clicks, and goes.
  void OnActivePremium();

  Ref<Node> _Lock;
  Ref<ClipPlayer> m_AnimLock;

 private:
  Task<> Open();
};

// The free or the premium prize of one step of the track: the reward, or a chest for several,
// with its claim button, check mark, padlock and the frame of the step reached last.
class BP_UI_Prize : public Component {
 public:
  virtual Vec2 PosReward() const;
  virtual void UpdateReward(int idChest, const std::vector<GameRewardData>& rewards);
  virtual void ClickInfo();

  void UpdateState(bool isForcus, bool isUnlock, bool isCollected, int idChest,
                   const std::vector<GameRewardData>& rewards, Action onClaim,
                   std::function<void(Node&)> onViewInfo);
  void UpdateLockState(bool isLock);
  void ActiveVfx(bool on);
  void ClickClaim();
  // Premium was just bought: the padlock opens and, on a reached step, the claim button grows in.
  void OnActivatedBP(bool canClaim);
  void DoScaleBtnClaim();

  Node& BtnClaim() const;
  Node& BtnInfo() const;
  bool IsUnlock() const { return _IsUnlock; }
  bool IsCollected() const { return _IsCollected; }

  Ref<VButton> _BtnInfo, _BtnClaim;
  Ref<CanvasGroup> _CVGPrize;
  Ref<GameRewardItemRender> _RewardRd;
  Ref<Node> _Chest;
  std::vector<Ref<Node>> _ChestChilds;
  Ref<Node> _Check, _OBForcus;
  Ref<BPUILockState> _Lock;
  Ref<Node> _Vfx;

 protected:
  void OnCreate() override;

  bool _IsUnlock = false;
  bool _IsCollected = false;
  bool _ForceSInfo = false;

 private:
  void ShowCollected();
  Task<> ShowClaimLater();

  Action _OnClaim;
  std::function<void(Node&)> _OnViewInfo;
};

// Step 0's premium prize: the avatar and the frame of the pass, which a tap offers for sale while
// premium is not bought.
class BP_UI_PrizeFirstMLS final : public BP_UI_Prize {
 public:
  Vec2 PosReward() const override;
  void UpdateReward(int idChest, const std::vector<GameRewardData>& rewards) override;
  void ClickInfo() override;

  Ref<Node> _RewardTranfs;
  Ref<AvatarFrameUI> _AvatarFrameUI;
};

}  // namespace BattlePass
}  // namespace boltara
