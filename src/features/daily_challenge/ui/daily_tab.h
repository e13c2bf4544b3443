#pragma once

#include <array>
#include <vector>

#include "contracts/daily_challenge.h"
#include "contracts/game_rewards.h"
#include "contracts/menu.h"
#include "engine/scene/component.h"
#include "ui/buttons/ui_button_simple_tmp.h"

namespace boltara {

class CustomProgressBar;
class GameRewardItemRender;
class Text;

namespace DailyChallenge {

class DailyChallengeTab;

// One day of the month's calendar.
class DailyChallengeDayElement final : public Component {
 public:
  void Init(int day, bool isToDay, bool isCompleted);
  // A past day of the month that was not won.
  void SetMissed(bool isMissed);
  // Plays the day's completion.
  Task<> OnComplete();
  int Day() const { return _Day; }

  Ref<Text> _TxtDays;
  Ref<Node> _ObToDay, _ObCompleted, _ObMissed, _ObMissedMark, _Vfx;

 private:
  int _Day = 0;
};

// The month's title and its day cells, made as the month needs them.
class DailyChallengeCalendar final : public Component {
 public:
  void Init(int numberDays, DailyChallengeTab& tab);
  void CreateDays(int numberDays);
  // A day that has no cell is left alone.
  Task<> OnWinDay(int dayWin);

  Ref<Text> _TxtDate;
  Ref<Node> _Parent;
  std::vector<Ref<DailyChallengeDayElement>> _DayElements;

 private:
  DailyChallengeTab* _tab = nullptr;
};

// One chest of the bar: its target, its rewards on a tap, and its opening.
class DailyChallengeChest final : public Component {
 public:
  void InitChest(const DailyChallengeMileStone& config, bool hasClaimed);
  void ClickChest();
  Task<> ClaimChest();
  void OnFinishChest();
  Task<> OnFirstShowChest();
  void OnFadeOut();

  Ref<Node> _Chest, _Finish, _ShinyEffect;
  Ref<Text> _TxtRequire;
  Ref<UIButtonSimpleTMP> _BtnChest;

 protected:
  void OnStart() override;

 private:
  DailyChallengeMileStone _Config;
  bool _HasClaimed = false;
};

// The bar towards the five chests, with the badge of the score.
class DailyChallengeProgress final : public Component {
 public:
  static constexpr int kChests = 5;

  void LoadProgress(float progress, int indexChest, const std::vector<DailyChallengeMileStone>& ms,
                    int score, bool isFinish);
  void UpdateScore(int score, float fill);
  Task<> UpdateProgress(float progress, int indexChest, int score);
  // Opens the chest and hands out its rewards; they were owed along with the claim.
  Task<> OnClaimChest(int index, OwedId owed);
  Task<> OnFirstShowChest();
  void OnFadeOutChest();

  Ref<CustomProgressBar> _SlicedFilled;
  Ref<Node> _IWTScore;
  Ref<Text> _TxtScore;
  std::array<Ref<DailyChallengeChest>, kChests> _Chests;
  // Where each chest sits on the bar, from 0 to 1: evenly, so that neighbours stand apart, and the
  // last one short of the end, so that it stands over the bar.
  std::array<float, kChests> _Amounts{0.15f, 0.335f, 0.52f, 0.705f, 0.89f};
  float barWidth = 0;

 private:
  float FillAt(float progress, int indexChest) const;
  // What the bar draws for a fill, and where the badge stands.
  float Shown(float fill) const;
  void SetFill(float fill);

  std::vector<DailyChallengeMileStone> mileStones;
  int score = 0;
  float _fill = 0;
};

// The countdown to the next day.
class DailyChallengeTimer final : public Component {
 public:
  void UpdateTime(int seconds);

  Ref<Text> _TextTimer;

 protected:
  void OnStart() override;
};

// The home screen's daily page.
class DailyChallengeTab final : public Component {
 public:
  static constexpr int kDailyPage = 2;

  bool IsToDay(int day) const { return _Service->IsToDay(day); }
  // A day won but not yet shown is drawn as still open.
  bool DayIsCompleted(int day) const;
  // Before today, by the local date, and not won.
  bool DayIsMissed(int day) const;
  void OnClickPlay();
  void OnScrollEnded(int page);
  Task<> OnCheckFirstStart();
  Task<> UpdateDailyChallenge();
  Task<> UpdateProgress();

  Ref<Node> _LockFeature, _ActiveFeature;
  Ref<Text> _TxtLockFeature;
  Ref<UIButtonSimpleTMP> _BtnPlay;
  Ref<Node> _Timer;
  Ref<DailyChallengeCalendar> _DCCalendar;
  Ref<DailyChallengeProgress> _DCProgress;
  // Below the calendar: what the next chest asks and holds, or that the month is done.
  Ref<Text> _TxtNextChest;
  Ref<Node> _ObNextRewards;
  std::vector<Ref<GameRewardItemRender>> _NextRewards;

 protected:
  void OnStart() override;

 private:
  void OnLoadStatePlay();
  void ShowNextChest();
  // The days of the month still to play, today among them until it is won.
  int DaysLeft() const;
  // Whether a win on each day left still brings the score to the target.
  bool CanReach(int target) const;
  bool HasChestWaiting() const;
  Task<> PlayButtonTween();

  IDailyChallengeService* _Service = nullptr;
};

// Glides the home screen to the daily page when the player should see it.
class DailyChallengeSwitchTab final : public Component, public IMenuSwitchTabEvent {
 public:
  int Priority() const override { return _Priority; }
  bool NeedSwitchTab() const override;
  Task<> SwitchTab() override;

  int _Priority = 0;
};

}  // namespace DailyChallenge
}  // namespace boltara
