#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "features/sales/endless_sale.h"
#include "features/sales/ui/reward_views.h"
#include "ui/theme/element.h"

namespace boltara {

class CanvasGroup;
class ClipPlayer;
class IapPackBase;
class IapTrack_BundleParasite;
class IapTrack_BundleParasiteOpenPopup;
class UIButtonSimpleTMP;
class UIFinish;
class UILock;
class VButton;

// One step of the endless sale, as a card.
class ELS_Pack_View final : public Component {
 public:
  static constexpr const char* Spawn = "ELS_Spawn";
  static constexpr const char* Idle = "ELS_Idle";
  static constexpr const char* Despawn = "ELS_Despawn";
  static constexpr Vec2 kSize{372, 390};

  using CollectHandler = std::function<void(ELS_Pack_View&)>;

  static Element Look(ELS_Pack_View& view);

  const EndlessSalePack& Pack() const { return _pack; }
  bool IsFree() const { return !_pack.isIAP; }
  int IdPack() const { return _pack.id; }

  void Setup(EndlessSalePack pack, bool isUnlock, CollectHandler onCollect);
  // Makes its entrance again.
  void Refresh();
  void PlayIdle();
  Task<> Unlock();
  void ShowFinished();
  // Owes the step's rewards at once, then grants them one by one.
  Task<> FlyRewards();

  Ref<Node> _Lock, _Light;
  Ref<CanvasGroup> _Unlock;
  Ref<UIButtonSimpleTMP> _BtnCollect;
  Ref<IapPackBase> _BuyIAP;
  Ref<VButton> _BtnChest;
  Ref<Node> _ChestsParent, _RewardsParent;
  std::vector<Ref<Node>> _Chests;
  RewardViews _RewardRds;
  Ref<GameRewardItemRender> _RewardOnly;
  Ref<ClipPlayer> _Anim;
  std::vector<Ref<UILock>> _UILocks;
  // Grey while the step is locked, so that only the step that can be taken looks like a button.
  std::vector<Ref<CanvasGroup>> _ButtonShades;
  Ref<UIFinish> _Finish;
  Ref<IapTrack_BundleParasite> _TrackIap;
  Ref<IapTrack_BundleParasiteOpenPopup> _TrackIapOpenPopup;

 protected:
  void OnCreate() override;

 private:
  void ShowGoods();
  void ShowButton();
  void Collect();
  void ShowChestTooltip();

  EndlessSalePack _pack;
  CollectHandler _onCollect;
  bool _IsUnlock = false;
};

}  // namespace boltara
