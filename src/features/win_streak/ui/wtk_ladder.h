#pragma once

#include <functional>
#include <optional>

#include "contracts/game_rewards.h"
#include "contracts/win_streak.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace boltara {

class ClipPlayer;
class Image;
class ImageWithTextTMP;
class SlicedFilledImage;
class Text;
class UIFinish;
class VButton;

namespace WinStreak {

// A rung of the main popup's ladder: the streak that reaches it on the pole, what it pays, and the
// button that claims it once the run has reached it. A rung beyond the run's set is left unbound
// and hidden.
class WTK_MilestoneItem final : public Component {
 public:
  void InitItem(const WTKMileStone& milestone);
  void UpdateItem();
  void Unbind();
  bool IsBound() const { return _Milestone.has_value(); }
  int Level() const { return _Milestone ? _Milestone->level : 0; }

  void SetStateMls(bool reached);
  void SetStateReward(bool claimed, bool animated);
  void SetStateFinish(bool claimed);
  // The bar rose past the rung, or fell below it.
  void OnPassMls();
  void OnNPassMls();
  void ClaimRewards();
  void ViewInfo();

  Ref<VButton> _BtnClaim, _BtnInfo;
  // One reward shows itself; several show a gift, and the info button lists them.
  Ref<Node> _SingleReward, _GiftReward;
  Ref<Image> _ImSingle, _ImGift;
  Ref<UIFinish> _UIFinish;
  // Where the claim button will be: the lock, and the streak that the rung needs.
  Ref<Node> _OBAhead;
  Ref<Text> _TxtAhead;
  Ref<ImageWithTextTMP> _MLSNPass, _MLSPass;
  Ref<Node> _vfxPass;

 protected:
  void OnStart() override;

 private:
  Image& ImReward() const;
  // Shown while the rung is neither claimable nor claimed.
  void ShowAhead();
  void ShowRewardPicture();
  Task<> PulsePlate();
  Task<> ShowEffect();
  Task<> FinishClaim(int rewards);
  // Runs on if the popup closes: the rest of the claim is owed and is granted as it flies.
  Task<> FlyRewards(std::vector<GameRewardData> rewards, OwedId owed, Vec2 origin);

  std::optional<WTKMileStone> _Milestone;
};

// A simpler rung that only fills towards its own milestone.
class WTK_MilestoneBase : public Component {
 public:
  virtual void InitItem(const WTKMileStone& milestone);
  virtual void OnPassMls() {}
  virtual void OnNPassMls() {}
  void LoadProgress();
  int GetLevel() const { return _Milestone ? _Milestone->level : 0; }
  Task<> UpdatingProgress();

  Ref<SlicedFilledImage> _ProgressFill;

 private:
  std::optional<WTKMileStone> _Milestone;
};

// The bar up the pole, and the bubble on its top with the streak in it.
class WTK_ProgressMLS final : public Component {
 public:
  using OnUpdate = std::function<void(float height)>;
  using OnLevel = std::function<void(int level)>;

  void LoadProgress();
  // From where the bar stands to the streak, once the popup's cache is claimed.
  Task<> UpdatingProgress(OnUpdate onUpdate, OnLevel onLevel);
  void EnableIWTScore();
  float Height() const;

  Ref<Node> _RTranfProgress;
  Ref<ImageWithTextTMP> _IWTScore;
  // Of one rung.
  float _HeightUnit = 0;
  float _HeightMax = 0;
  int _ScoreCrt = 0;
  int _LevelCrt = 0;

 private:
  void SetHeight(float height);
  void PlaceBubble(float height, int score);
};

// The balloon at the top of the bar: it lifts off and climbs with wins, and bursts and falls when
// the streak is lost.
class WTK_Character final : public Component {
 public:
  void LoadCharacter(bool flying, float height);
  void UpdatePosCharacter(float height);
  Task<> StartFlyUp();
  void FlyUpLoop();
  void EndFlyUp();
  void FlyDownIdle();
  void StartFlyDown();
  void EndFlyDown();
  // The points that a partial loss cost, rising from the balloon.
  Task<> MinusBalloon(int points);

  Ref<ClipPlayer> _SkeCharacter;
  Ref<ImageWithTextTMP> _IWTMinusBalloon;
};

}  // namespace WinStreak
}  // namespace boltara
