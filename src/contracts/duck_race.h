#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "contracts/game_reward_data.h"
#include "contracts/live_events.h"

namespace boltara {

// One race of the duck race's series: whoever first wins `require` levels in a row wins it.
struct DRStage {
  int stage = 0;
  int require = 0;
  std::vector<GameRewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(DRStage, (), (stage, require, rewards))

// A rival's level, drawn when the race starts: whether it is won, and the unix second it ends.
struct DRBotJourney {
  bool isWin = false;
  std::int64_t time = 0;
};
BOOST_DESCRIBE_STRUCT(DRBotJourney, (), (isWin, time))

struct DRBotData {
  std::string name;
  int score = 0;
  int idAvatar = 0, idFrame = 0, idBadge = 0;
  // The levels not yet played, in time order.
  std::vector<DRBotJourney> botJourneys;
};
BOOST_DESCRIBE_STRUCT(DRBotData, (), (name, score, idAvatar, idFrame, idBadge, botJourneys))

// A line of the standings: -1 for the player, else the rival's index.
struct RankPlayer {
  int id = -1;
  int score = 0;
};
BOOST_DESCRIBE_STRUCT(RankPlayer, (), (id, score))

// The duck race: a series of races against simulated rivals, each won by whoever first wins the
// race's number of levels in a row. For the player a level counts when won at the first try; a
// lost or abandoned level sets the streak back to 0. Only the winner of a race is paid.
class IDRService : public IService<IDRService>, public virtual ILiveEvent {
 public:
  virtual bool IsEndStage() const = 0;
  virtual bool IsStartEvent() const = 0;
  virtual bool IsEnableEvent() const = 0;
  virtual bool IsTutorial() const = 0;
  virtual int Score() const = 0;
  virtual int ScoreButtonCache() const = 0;
  virtual bool IsWorked() const = 0;
  virtual int ScorePopupCache() const = 0;
  virtual int CurrentStage() const = 0;
  virtual const std::vector<DRStage>& StagesCfg() const = 0;
  virtual int MaxStage() const = 0;
  // Of a stage that the tables have; the first otherwise.
  virtual const DRStage& CurrentStageCfg() const = 0;
  virtual bool IsLoseStage() const = 0;
  virtual int ScoreRqStage() const = 0;
  virtual bool IsBWin() const = 0;
  virtual bool IsPWin() const = 0;
  virtual const std::vector<DRBotData>& Bots() const = 0;
  virtual int ScoreClaim() const = 0;
  virtual bool IsMyTop1() const = 0;
  virtual bool IsOutStage() const = 0;
  virtual const std::vector<int>& ScoreBotsCache() const = 0;
  virtual bool IsStageConfirmed() const = 0;
  virtual bool IsFirstWin() const = 0;
  virtual bool IsCanShowMiniPopup() const = 0;
  virtual bool IsFirstJoin() const = 0;
  virtual bool IsGetStartBonus() const = 0;

  virtual Subscription RegisterOnUpdateScore(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterOnUpdateBots(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterOnNewStage(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterOnUpdateNotice(const Object& owner, Action listener) = 0;
  virtual Subscription RegisterOnConfirmStage(const Object& owner, Action listener) = 0;

  virtual void OnAddScore(int bonus) = 0;
  // A stage outside the tables starts nothing.
  virtual void StartRaceStage(int stage) = 0;
  virtual int GetScoreBot(int index) const = 0;
  virtual void OnPassTutorial() = 0;
  virtual void OnPassStartEvent() = 0;
  virtual void OnReceiveStartBonus() = 0;
  virtual int GetUserTop() const = 0;
  virtual void ClaimScorePopupCache() = 0;
  virtual void ClaimScoreButtonCache() = 0;
  // Then looks for a new run.
  virtual void ConfirmEventFinished() = 0;
  virtual void ClaimScoreBotsCache() = 0;
  virtual bool HasScoreBotCache() const = 0;
  virtual bool IsScriptLives() const = 0;
  virtual void OnConfirmStage() = 0;
  virtual void OnLevelLose() = 0;
  virtual std::vector<RankPlayer> GetRanksPlayer() const = 0;
  virtual std::string GetNameUser() const = 0;
  static bool ItMe(int id) { return id == -1; }
  virtual bool ForceShowStartEvent() const = 0;
  virtual void UpEventStartWaitTimes() = 0;
  virtual int NextStage() const = 0;
  virtual std::vector<GameRewardData> GetRewardsMissing() const = 0;
  virtual std::string GetTimeBotFinishStage() const = 0;
  virtual void SetFirstJoin(bool value) = 0;
};

}  // namespace boltara
