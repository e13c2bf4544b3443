#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contracts/game_reward_data.h"
#include "contracts/game_rewards.h"
#include "contracts/live_events.h"
#include "engine/canvas/sprite.h"
#include "engine/core/math.h"

namespace boltara {

// The magic cauldron: each stage of a run hides an order of coloured jams, which the player finds
// by filling rows of slots with jam won in levels, one jam a colour. A full row is a try; each slot
// that matches the order is solved for good, and a solved stage pays its reward.
class IMagicCauldronService : public IService<IMagicCauldronService>, public virtual ILiveEvent {
 public:
  // The row being filled: a colour for each slot, or -1; solved slots hold their colour.
  virtual const std::vector<int>& SelectingElixirs() const = 0;
  // Whole seconds to the window's end; negative after it.
  virtual int EventTimeLeft() const = 0;
  virtual bool IsSuccessFound() const = 0;
  virtual int PlayerElixir() const = 0;
  virtual int MaxConfigStage() const = 0;
  // Equal to MaxConfigStage once the last stage is solved.
  virtual int PlayerStage() const = 0;
  virtual Sprite ChestSprite() const = 0;
  // The run's end is not confirmed yet and the event is switched on: the home button is there.
  virtual bool IsCanShowEvent() const = 0;
  virtual bool IsNotUnlockEvent() const = 0;
  virtual int LevelUnlockEvent() const = 0;
  // Jam won since the home button last flew it in.
  virtual int CacheElixir() const = 0;
  virtual bool IsEventStarted() const = 0;
  virtual bool IsEventEnd() const = 0;
  virtual std::vector<GameRewardData> ChestRewards() const = 0;
  // The last full row repeated an earlier try.
  virtual bool IsSameSelection() const = 0;
  virtual GameRewardData EndReward() const = 0;
  virtual bool IsPlayTutorial() const = 0;
  virtual bool CheckCanShowTutorial() const = 0;
  virtual bool IsShowHomeNoti() const = 0;
  virtual void RemoveCacheElixir() = 0;
  virtual std::vector<Rgba> GetElixirColors() const = 0;
  virtual Rgba GetElixirColor(int id) const = 0;
  virtual std::vector<Sprite> GetElixirSprites() const = 0;
  virtual Sprite GetElixirSprite(int id) const = 0;
  virtual GameRewardData GetStageReward(int stage) const = 0;
  // The colours, and so the slots, of a stage of the run; 0 for a stage that the run lacks.
  virtual int GetStageColorCount(int stage) const = 0;
  virtual std::string GetPotSkinName() const = 0;
  virtual Sprite GetHomeIconSprite() const = 0;
  // Puts a colour in a slot, or takes it back with -1, for a jam each way; a full row is scored.
  virtual void ChangeSelectingElixirs(int index, int value) = 0;
  virtual void StartEvent() = 0;
  virtual const std::vector<std::vector<int>>& GetAllPlayerTried() const = 0;
  virtual int GetCurrentRight() const = 0;
  virtual const std::vector<int>& GetCurrentResult() const = 0;
  // Pays the solved stage and moves on; nothing once every stage is solved. Its coins fly from
  // `flyFrom`, where the stage's reward is shown.
  virtual GameRewardData CollectReward(Vec2 flyFrom) = 0;
  // The chest that solving the last stage has earned, owed until it is shown; None when there is
  // none to show. Taking it leaves None behind.
  virtual OwedId TakeChestOwed() = 0;
  virtual void OnUpdateNotice() = 0;
  // The puzzle has closed: a run that is over ends here.
  virtual void CheckPlayerEndEvent() = 0;
  virtual void RemovePlayerElixir() = 0;
  virtual void SetPlayerTutorial() = 0;
  virtual Subscription RegisterOnPlayerEnd(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterOnUpdateNotice(const Object& owner,
                                              std::function<void(bool)> listener) = 0;
  virtual void OnClickHomeIcon() = 0;
  virtual void ShowMagicCauldronTutorialPopup() = 0;
  virtual void ShowMagicCauldronStagePopup() = 0;

  // For the developer. Setting the segment or the pool starts the run in it, the other kept; one
  // that the tables lack is ignored.
  virtual int UserSegment() const = 0;
  virtual void SetUserSegment(int userSegment) = 0;
  virtual int PoolIdx() const = 0;
  virtual void SetPoolIdx(int poolIdx) = 0;
  // Opens a run today at the player's level, with its first stage and 3 jam.
  virtual void ActiveEvent() = 0;
  // The jam becomes that much.
  virtual void SetPoint(int point) = 0;
  // Sets up that stage of the run; one that the run lacks is ignored.
  virtual void SetStageIndex(int stageIndex) = 0;
};

}  // namespace boltara
