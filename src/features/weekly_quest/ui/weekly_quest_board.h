#pragma once

#include <vector>

#include "contracts/audio.h"
#include "contracts/game_rewards.h"
#include "contracts/weekly_quest.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"
#include "engine/task/task.h"
#include "framework/services/needs.h"
#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"
#include "ui/theme/element.h"

namespace boltara {
class Image;
class ResourcesAttractor;
class SlicedFilledImage;
class Text;
class CustomProgressBar;
}  // namespace boltara

namespace boltara::WeeklyQuest {

class IWeeklyQuest_StarCollector {
 public:
  virtual ~IWeeklyQuest_StarCollector() = default;
  // Stores the stars at once; the bar hears of them when the first lands.
  virtual void CollectStar(int starCount, Vec2 screenPosition) = 0;
};

// The stars of a row's badge, in its four looks.
class WeeklyQuest_UI_RewardStar final : public Component {
 public:
  Ref<Node> groupRewarded, groupNotReward, groupRewardable, groupNotRewardable;
  Ref<Text> txtStartCount;
  Ref<Node> collectPosition;
};

// One quest of the week. It pays its stars when tapped once finished.
class WeeklyQuest_UI_QuestItem final : public VButton, public Needs<IWeeklyQuestService> {
 public:
  void Init(IWeeklyQuestService& service) override { _service = &service; }
  void SetQuest(const WeeklyQuest_QuestConfig& quest);
  void Refresh();
  EWeeklyQuestQuestType Type() const { return quest.type; }

  Ref<Image> imgIcon;
  Ref<Text> txtDesc;
  Ref<CustomProgressBar> progressBar;
  Ref<WeeklyQuest_UI_RewardStar> rewardStar;
  // Set by the popup.
  IWeeklyQuest_StarCollector* starCollector = nullptr;

  WeeklyQuest_QuestConfig quest;
  bool isRewardable = false;

 protected:
  void OnClick() override;

 private:
  IWeeklyQuestService* _service = nullptr;
};

// Flies the stars of a row to the bar.
class WeeklyQuest_UI_StarCollector final : public Component,
                                           public IWeeklyQuest_StarCollector,
                                           public Needs<IWeeklyQuestService, IAudioService*> {
 public:
  static constexpr int kStarsInFlight = 10;
  static constexpr float kBurstRange = 75;

  void Init(IWeeklyQuestService& service, IAudioService* audio) override;
  void CollectStar(int starCount, Vec2 screenPosition) override;

  Ref<ResourcesAttractor> starAttractor;
  SoundClip clipStar{"weekly_quest_star"};

 private:
  Task<> Fly(Vec2 screenPosition);

  IWeeklyQuestService* _service = nullptr;
  IAudioService* _audio = nullptr;
};

enum class EChestState { NotRewardable = 0, Collectable = 1, Collected = 2 };

// A chest on the bar, at its threshold.
class WeeklyQuest_UI_ChestItem final : public VButton,
                                       public Needs<IWeeklyQuestService, IGameRewardService> {
 public:
  static constexpr const char* kTitle = "Weekly Quest";
  static constexpr const char* kPlacement = "weekly_quest";

  void Init(IWeeklyQuestService& service, IGameRewardService& rewards) override {
    _service = &service;
    _rewards = &rewards;
  }
  void SetChest(const WeeklyQuest_ChestConfig* config);
  void UpdateChestState();
  EChestState State() const { return state; }

  Ref<Text> txtStarCount;
  Ref<Image> imgChest;
  Ref<Node> groupCollectable;

 protected:
  void OnClick() override;

 private:
  IWeeklyQuestService* _service = nullptr;
  IGameRewardService* _rewards = nullptr;
  WeeklyQuest_ChestConfig config;
  EChestState state = EChestState::NotRewardable;
};

// The bar of stars and its chests.
class WeeklyQuest_UI_ChestControl final : public Component, public Needs<IWeeklyQuestService> {
 public:
  static constexpr float kTweenSeconds = 0.5f;

  void Init(IWeeklyQuestService& service) override { _service = &service; }
  // From what the service holds now, without a tween.
  void Reload();

  Ref<SlicedFilledImage> imgFill;
  Ref<Text> txtPoint;
  // Where the stars land.
  Ref<Node> starTarget;
  std::vector<Ref<WeeklyQuest_UI_ChestItem>> chests;

 protected:
  void OnStart() override;

 private:
  Task<> UpdateProgress(bool atStart);
  void ShowProgress(float progress);
  void UpdateChests();

  IWeeklyQuestService* _service = nullptr;
  float currentProgress = 0;
  TaskHandle _tween;
};

// The board: a row for each of this week's quests, and the bar of stars with its chests.
class PopupWeeklyQuest final : public Popup, public Needs<IWeeklyQuestService> {
 public:
  static void Build(PopupWeeklyQuest& popup);

  void Init(IWeeklyQuestService& service) override { _service = &service; }
  // Builds the rows again, after a new week came while the board was open.
  void Rebuild();

  Ref<Node> questContainer;
  Ref<VButton> btnInfo;
  Ref<Node> groupCompletedAllQuest, groupNotCompletedQuest;
  Ref<WeeklyQuest_UI_StarCollector> starCollector;
  Ref<WeeklyQuest_UI_ChestControl> chestControl;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndEnter() override;

 private:
  void BuildRows();

  IWeeklyQuestService* _service = nullptr;
};

// A row, to be bound to its quest once mounted.
Element QuestRow(EWeeklyQuestQuestType type);
Element ChestBar(WeeklyQuest_UI_ChestControl& control);

// How the board works; a page with no behaviour of its own.
class PopupWeeklyQuest_Tutorial final : public Popup {
 public:
  static void Build(PopupWeeklyQuest_Tutorial& popup);
};

}  // namespace boltara::WeeklyQuest
