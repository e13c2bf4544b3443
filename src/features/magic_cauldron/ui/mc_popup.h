#pragma once

#include <vector>

#include "contracts/game_reward_data.h"
#include "contracts/magic_cauldron.h"
#include "contracts/tooltips.h"
#include "engine/audio/sound_clip.h"
#include "features/magic_cauldron/ui/mc_elixir.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

class AnimationTrigger;
class CustomProgressBar;
class Image;
class ScrollView;
class Text;
class VButton;

namespace MagicCauldron {

// The puzzle: a shelf with a jam of each colour of the stage, the row being filled, the rows of
// the stage's tries with each slot marked right or wrong, the pot, the stage's reward and the
// chest. A tap on a shelf jam puts it in the first open slot, a tap on a placed jam takes it back,
// and a full row is scored by the service; the popup only shows what the service decided.
class MagicCauldronPopup final : public Popup,
                                 public Needs<IMagicCauldronService, IToolTipService> {
 public:
  static void Build(MagicCauldronPopup& popup);
  // The scale of a row and its jams, by colour count less one.
  static constexpr float kSizeConfigs[] = {1, 1, 1, 1, 0.88f, 0.76f, 0.76f};

  void Init(IMagicCauldronService& service, IToolTipService& tooltip) override {
    _service = &service;
    _tooltip = &tooltip;
  }

  Ref<VButton> btnClose, btnInfo, btnPage, elixirBtn, chestBtn, chestOpenBtn, potBtn;
  Ref<Text> txtPlayerElixir, txtPage, txtReward, txtRewardAnim, botFaketxtPage, botFaketxtReward;
  Ref<CustomProgressBar> progressBar;
  Ref<Node> top, timeRect, endObject, potRect, bot, botFake, nonClickObj, contentBot, background,
      bottles, shelf;
  // The marks between the stages on the progress bar.
  std::vector<Ref<Node>> lineList;
  Ref<Image> rewardIcon, rewardAnimIcon, botFakerewardIcon;
  Ref<ClipPlayer> potImage, botFakeImage;
  Ref<AnimationTrigger> animationTrigger;
  Ref<ScrollView> scrollRect;
  Ref<UIMagicCauldronInteractableTray> selectingTray;
  std::vector<Ref<UIMagicCauldronElixir>> elixirList;
  std::vector<Ref<UIMagicCauldronElixirTray>> elixirDefaultTray;
  std::vector<Ref<UIMagicCauldronNonInteractableTray>> nonInteractableTrayList;
  // The reward panel, then the shelf.
  std::vector<Ref<Node>> tutorialTargets;
  // What the rows' backdrop grows by once the rows reach its end.
  static constexpr float kBackgroundGrowth = 13800;
  float animationTime = 0.4f;
  float botChangeDuration = 0.35f;
  float middleDuration = 0.45f, endDuration = 0.45f;
  float waitFloating = 24;
  Vec2 waitDuration{0.3f, 0.6f};
  SoundClip soundCollectBottles{"cauldron_collect_bottles"}, soundCook{"cauldron_cook"},
      soundClaimReward{"cauldron_claim_reward"};

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndExit() override;

 private:
  Task<> Opening();
  Task<> InitPopup();
  Task<> InitNonInteractableTrays();
  void RefreshPopup();
  void RefreshUI();
  void ShowStageReward(int stage);
  void InitProgressLines();
  // The bar at the stages solved, at once or over animationTime.
  void ShowProgress(bool animate);
  void UpdateMaxBackground();
  Task<> PlayAnimScroll();
  Task<> OnClickElixirDefault(Ref<UIMagicCauldronElixirTray> tray);
  void OnClickElixirSelecting(UIMagicCauldronElixirTray& tray);
  void CheckCompleteSelection();
  Task<> CreateNewInteractableTray();
  Task<> ShowSameSelectionTooltip();
  Task<> ResetAllElixir();
  bool IsEnoughElixirForAPlay() const;
  void OnClickClose();
  void InitTooltip();
  void InfoRewards(Node& rect, const std::vector<GameRewardData>& rewards);
  void ShowInfo(Node& rect, const std::string& text);
  void ShowTooltipElixir();
  void ShowTooltipLastChange();
  UIMagicCauldronElixirTray* FirstHiddenShelfTray() const;
  void SlideShelf(const UIMagicCauldronElixir* except);
  Task<> SlideShelfAfterLayout(std::vector<Ref<UIMagicCauldronElixir>> moving);
  UIMagicCauldronNonInteractableTray& ObtainTriedRow(int index);
  void Block();
  void Unblock();

  // The reward and the next stage, or the chest after the last.
  Task<> GetReward();
  Task<> SlideToStage(int stage);
  Task<> OpenChest();
  Task<> PlayAnimCollectBottles(std::vector<int> result);
  bool IsRightSideScreen(const Node& node) const;
  Task<> NewStageAnim();
  Task<> PlayTutorial();
  Task<> PlayTutorialScreens();
  Task<> WaitNextTutorial();

  IMagicCauldronService* _service = nullptr;
  IToolTipService* _tooltip = nullptr;
  int maxColor = 0;
  int _blocks = 0;
  // The row has been filled and is still to be routed once.
  bool _rowPending = false;
  bool isTutorialRunning = false;
  bool isOKNextTutorial = false;
};

}  // namespace MagicCauldron
}  // namespace boltara
