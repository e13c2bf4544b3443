#pragma once

#include <vector>

#include "contracts/game_reward_data.h"
#include "contracts/magic_cauldron.h"
#include "contracts/menu.h"
#include "contracts/tooltips.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "features/magic_cauldron/mc_screens.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"
#include "ui/theme/element.h"

namespace boltara {

class Image;
class ScrollView;
class Text;
class VButton;

namespace MagicCauldron {

// A run's opening. Leaving it either way starts the run.
class MagicCauldronPopupStart final : public Popup, public Needs<IMagicCauldronService> {
 public:
  static void Build(MagicCauldronPopupStart& popup);

  void Init(IMagicCauldronService& service) override { _service = &service; }

  Ref<VButton> btnClose, btnPlay;

 protected:
  void OnAwake() override;
  void EndExit() override;

 private:
  IMagicCauldronService* _service = nullptr;
};

// The jam left of a finished run, traded for the end reward.
class MagicCauldronPopupEnd final : public PopupT<MagicCauldronEndData>,
                                    public Needs<IMagicCauldronService, IGameRewardService> {
 public:
  static void Build(MagicCauldronPopupEnd& popup);
  static constexpr float kStepSeconds = 0.25f;

  void Init(IMagicCauldronService& service, IGameRewardService& rewards) override {
    _service = &service;
    _rewards = &rewards;
  }

  Ref<Node> txtCongratulation, txt1, txt2, jam, reward, sfx;
  Ref<Text> txtJam, txtReward;
  Ref<Image> rewardIcon;
  Ref<VButton> btnCollect;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndEnter() override;

 private:
  Task<> Reveal();
  Task<> Collect();

  IMagicCauldronService* _service = nullptr;
  IGameRewardService* _rewards = nullptr;
  bool _collected = false;
};

// After the window: Quit ends the run, Continue goes back to the puzzle for the jam left.
class MagicCauldronPopupLastChance final : public Popup {
 public:
  static void Build(MagicCauldronPopupLastChance& popup);

  Ref<VButton> btnQuit, btnContinue;

 protected:
  void OnAwake() override;

 private:
  Task<> Quit();
};

// How the cauldron works.
class MagicCauldronPopupInfo final : public Popup {
 public:
  static void Build(MagicCauldronPopupInfo& popup);
};

// A stage of the list, or the chest after the last.
class UIMagicCauldronStageInfo final : public Component {
 public:
  void SetData(int stage, const GameRewardData& reward);
  // What the recipe asks for: its jams, or for the chest the recipes before it.
  void SetRecipe(const std::string& recipe) { _recipe = recipe; }
  void Refresh(bool unlocked, bool claimed);

  std::vector<Ref<Node>> currentStageLight;
  Ref<Node> line, backgroundClaim, lockIcon, tickIcon;
  // Its name, and what it asks for with how far it has come, in words.
  Ref<Text> txtStage, txtReward, txtName, txtState;
  Ref<Image> rewardImg;
  Ref<VButton> btnChest;

 private:
  std::string _recipe;
};

// The run's stages and their rewards, and the chest.
class MagicCauldronPopupStage final : public Popup,
                                      public Needs<IMagicCauldronService, IToolTipService> {
 public:
  static void Build(MagicCauldronPopupStage& popup);

  void Init(IMagicCauldronService& service, IToolTipService& tooltip) override {
    _service = &service;
    _tooltip = &tooltip;
  }

  Ref<ScrollView> scrollRect;
  Ref<Node> list;
  std::vector<Ref<UIMagicCauldronStageInfo>> stageInfo;
  Ref<UIMagicCauldronStageInfo> stageChest;
  int stageCount = 0;

 protected:
  void OnAwake() override;
  void StartEnter() override;

 private:
  void Refresh();

  IMagicCauldronService* _service = nullptr;
  IToolTipService* _tooltip = nullptr;
};

// The time left of the run, in the Text beside it: "Finished" once it is over.
class UIMagicCauldronTimer final : public LiveEventTimer {
 public:
  UIMagicCauldronTimer() {
    event = &LiveEventOf<IMagicCauldronService>;
    finishedText = "Finished";
  }
};

// The cauldron's place in the home screen's queue. No state of the service calls for it: a run
// that has been started is one that is on, so it waits for the player to open the cauldron.
class MagicCauldronPopupShower final : public LiveEventPopupShower,
                                       public Needs<IMagicCauldronService> {
 public:
  void Init(IMagicCauldronService& service) override { _service = &service; }
  bool CanShow() const override;
  void Show() override { _service->OnClickHomeIcon(); }

 private:
  IMagicCauldronService* _service = nullptr;
};

// Opens the cauldron's popups for the service.
class MagicCauldronScreens final : public IMagicCauldronScreens {
 public:
  void ShowPuzzle() override;
  void ShowStart() override;
  void ShowEnd(MagicCauldronEndData data) override;
  void ShowInfo() override;
  void ShowStages() override;
};

// A pill with the run's time left.
Element CauldronTimer();

}  // namespace MagicCauldron
}  // namespace boltara
