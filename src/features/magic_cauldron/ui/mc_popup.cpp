/*
 * Runs the puzzle popup: jams hop from a shelf into an open row, a full row is scored, and a
 * solved stage pays its reward and gives way to the next. The service holds the selection, the
 * tries and the stage, and the widgets are set from it. A shelf tap leads to
 * CheckCompleteSelection, which routes a full row to a refusal, a new row or GetReward, and
 * GetReward leads back to InitPopup. These steps are coroutines over many frames, so each Block
 * needs its Unblock, and _rowPending locks a full row until it is routed.
 */
#include "features/magic_cauldron/ui/mc_popup.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "contracts/audio.h"
#include "contracts/game_rewards.h"
#include "contracts/tracking.h"
#include "contracts/tutorial.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/clip/clip_player.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "features/magic_cauldron/mc_config.h"
#include "features/magic_cauldron/ui/mc_layout_parts.h"
#include "features/magic_cauldron/ui/mc_popups.h"
#include "features/rewards/game_reward_config.h"
#include "framework/config/configs.h"
#include "ui/app.h"
#include "ui/buttons/v_button.h"
#include "ui/helpers/ui_helpers.h"
#include "ui/tutorial/popup_tutorial.h"
#include "ui/widgets/custom_progress_bar.h"
#include "ui/widgets/small_effects.h"

namespace boltara::MagicCauldron {
namespace {

using Anim = UIMagicCauldronElixir::EMagicCauldronElixir;

constexpr const char* kEventName = MagicCauldronConstant::MagicCauldronEventName;
constexpr float kTopLiftFrom = 817;
constexpr float kTopLiftMost = 115;
constexpr float kReferenceWidth = 1080;
constexpr float kCloseEnough = 20;
// The past rows begin after the two heads of the rows' list and the row being filled.
constexpr int kSelectingRowPlace = 2;
constexpr int kNewestTriedRowPlace = 3;
constexpr double kBeforeScoring = 0.3;
constexpr double kBetweenReturns = 0.1;
constexpr double kRefusalShown = 2;
constexpr double kBeforeReveal = 0.5;
constexpr double kCooking = 1;
constexpr double kBeforeInput = 0.1;
constexpr double kBetweenLaunches = 0.1;
constexpr float kMiddleScale = 1.2f;
// Where the jams gather over the pot before they pour.
constexpr float kMiddleSpread = 110;
constexpr float kMiddleHeight = 170;
constexpr float kRowsAway = 1988;
constexpr double kTutorialStart = 1;
constexpr double kTutorialBack = 0.5;
// Between a tutorial target and its bubble, the room that the target's arrow takes; and the least
// room between a bubble and the end of the well that it stands in. Both on the reference screen.
constexpr float kArrowRoom = 130;
constexpr float kBubbleMargin = 16;
constexpr Vec2 kPlaceBubble{800, 227}, kVerdictBubble{440, 160};
constexpr int kFramesBetweenLooks = 3;
// Between the reward panel and its twin.
constexpr float kPanelGap = 40;

// A count of 5 reads entry 4. Counts outside the table take the nearest end, so 0 reads entry 0.
float SizeOf(int colours) {
  const int index =
      std::clamp(colours - 1, 0, static_cast<int>(std::size(MagicCauldronPopup::kSizeConfigs)) - 1);
  return MagicCauldronPopup::kSizeConfigs[index];
}

// The stage's colours as the row has them, within the bottles and shelf places that there are.
int StageColours(const IMagicCauldronService& service) {
  return std::clamp(static_cast<int>(service.SelectingElixirs().size()), 0,
                    static_cast<int>(std::size(MagicCauldronPopup::kSizeConfigs)));
}

// The pot of the stage, bubbling from its first pose. Without art for the stage's colours it keeps
// the look it has; the tables that name a skin the pot lacks are damaged.
void DressPot(ClipPlayer& pot, const IMagicCauldronService& service) {
  const std::string skin = service.GetPotSkinName();
  if (!skin.empty() && !pot.HasSkin(skin)) {
    Configs::Refuse(MagicCauldronConfig::CONFIG_NAME,
                    fmt::format("spritesConfig: the pot has no skin \"{}\"", skin));
  }
  if (!skin.empty()) pot.SetSkin(skin);
  pot.ResetPose();
  pot.Play("idle_Pot_01", true);
}

// Without an audio service the sound is skipped.
void PlaySound(const SoundClip& clip) {
  if (auto* audio = IAudioService::TryGet()) audio->PlaySoundUI(clip);
}

void ShowReward(Image& icon, Text& amount, const GameRewardData& reward) {
  icon.SetSprite(GameRewardExtension::ConvertToRewardItemConfig(reward.type).icon);
  amount.SetText(reward.GetAmount());
}

// A node's box on the tutorial's reference screen, from the bottom left as the bubbles are placed.
Rect OnReference(Node& node) {
  const Rect world = node.UiRect().WorldRect();
  // Each axis is scaled on its own: on a screen twice as wide as the reference, an x of 800
  // becomes 400.
  const Vec2 scale = PopupTutorial::Base_Screen_Size / Screen::Size();
  return {world.min * scale, world.max * scale};
}

// The smallest box that holds all the nodes. The list must not be empty, because the first node
// seeds the box; a zero box as the seed would drag a corner to the origin.
Rect Around(const std::vector<Ref<Node>>& nodes) {
  Rect box = OnReference(*nodes.front());
  for (const Ref<Node>& node : nodes) {
    const Rect next = OnReference(*node);
    box = {glm::min(box.min, next.min), glm::max(box.max, next.max)};
  }
  return box;
}

}  // namespace

void MagicCauldronPopup::OnAwake() {
  InitTooltip();
  btnClose->RegisterOnClick(*this, [this] { OnClickClose(); });
  btnInfo->RegisterOnClick(*this, [this] { _service->ShowMagicCauldronTutorialPopup(); });
  btnPage->RegisterOnClick(*this, [this] { _service->ShowMagicCauldronStagePopup(); });
  InitProgressLines();
  // Only canvases wider than 1080 get a lift. At 1200 it is 1200 / 1080 * 817 - 817, about 91, and
  // from about 1232 on it stays at 115.
  const float lift = std::clamp(Canvas::Size().x / kReferenceWidth * kTopLiftFrom - kTopLiftFrom,
                                0.0f, kTopLiftMost);
  Node& header = *top;
  // The header's size is read just below, so its layout has to be settled first. The holder then
  // grows by the lift and the header moves up by the same amount.
  Layout::Rebuild(header);
  RectTransform& holder = header.Parent()->UiRect();
  holder.SetSizeDelta({holder.SizeDelta().x, header.UiRect().Size().y + lift});
  header.UiRect().SetAnchoredPosition({0, lift});
}

// A mark between each two stages, over the bar's fill and under its count.
void MagicCauldronPopup::InitProgressLines() {
  for (const Ref<Node>& line : lineList) {
    if (line) line->SetActive(false);
  }
  Node& fill = progressBar->fillImage->GetNode();
  const int stages = _service->MaxConfigStage();
  // Five stages need four marks, at 0.2, 0.4, 0.6 and 0.8 of the fill. Marks already in the list
  // are only switched on and keep the place they have.
  for (int i = 0; i + 1 < stages; ++i) {
    if (i >= static_cast<int>(lineList.size())) {
      const float along = static_cast<float>(i + 1) / static_cast<float>(stages);
      lineList.emplace_back(Mount(fill, ProgressLine().At({along, 0.5f})));
    }
    lineList[i]->SetActive(true);
  }
}

void MagicCauldronPopup::ShowProgress(bool animate) {
  const int stages = _service->MaxConfigStage();
  const int done = std::min(_service->PlayerStage(), stages);
  progressBar->SetValue(static_cast<float>(stages), static_cast<float>(done));
  // With no stages the division below would be by zero.
  if (!animate || stages <= 0) return;
  Image& fill = *progressBar->fillImage;
  // The goal is read back from the bar after SetValue and before the fill is set one stage lower.
  // With 5 stages and 3 done the fill starts again from 0.4.
  const float to = fill.FillAmount();
  // The count says where the bar is going; the fill runs there.
  fill.SetFillAmount(static_cast<float>(done - 1) / static_cast<float>(stages));
  tween::FillAmount(fill, to, animationTime);
}

// The backdrop scrolls with the rows, and is made much longer each time the rows reach its end, so
// that no row ever stands past it.
void MagicCauldronPopup::UpdateMaxBackground() {
  // Rows may just have been mounted, and their height counts only after a rebuild. One call adds
  // at most one kBackgroundGrowth.
  Layout::Rebuild(*contentBot);
  RectTransform& backdrop = background->UiRect();
  if (contentBot->UiRect().Size().y < backdrop.Size().y) return;
  backdrop.SetSizeDelta(backdrop.SizeDelta() + Vec2(0, kBackgroundGrowth));
}

void MagicCauldronPopup::StartEnter() {
  Popup::StartEnter();
  if (auto* tracking = ILiveOpsEventTracking::TryGet()) tracking->TrackEventOpenPopup(kEventName);
  // The coroutines that Opening starts size their rows by maxColor, so it has to be set before
  // Opening runs.
  maxColor = StageColours(*_service);
  Run(Opening());
}

// The past rows fill in beside InitPopup rather than before it, since their coroutine is run and
// not awaited. The tutorial does wait for InitPopup, because it points at the bottles and the open
// row that are set up there.
Task<> MagicCauldronPopup::Opening() {
  Run(InitNonInteractableTrays());
  co_await InitPopup();
  if (!_service->IsPlayTutorial() && _service->CheckCanShowTutorial()) co_await PlayTutorial();
  if (!_service->IsActive()) ShowTooltipLastChange();
}

void MagicCauldronPopup::EndExit() {
  Popup::EndExit();
  _service->CheckPlayerEndEvent();
  _service->OnUpdateNotice();
}

// Blocks are counted because steps that overlap each take their own, and the cover goes only when
// the last one is given back. A path that leaves a coroutine early must still give back what it
// took or was handed.
void MagicCauldronPopup::Block() { nonClickObj->SetActive(++_blocks > 0); }

void MagicCauldronPopup::Unblock() {
  // An Unblock too many stops at 0, so it cannot cancel the next Block.
  _blocks = std::max(_blocks - 1, 0);
  nonClickObj->SetActive(_blocks > 0);
}

// stage counts from 0, so stage 0 is shown as "Reward: 1".
void MagicCauldronPopup::ShowStageReward(int stage) {
  txtPage->SetText("Reward: " + std::to_string(stage + 1));
  ShowReward(*rewardIcon, *txtReward, _service->GetStageReward(stage));
}

// Sets the popup up for the player's stage, on opening and again after a solved stage that was not
// the last. The work is spread over several frames. The bottles start hidden, and RefreshPopup
// then gives each one in play a tray.
Task<> MagicCauldronPopup::InitPopup() {
  const int stages = _service->MaxConfigStage();
  const bool complete = _service->PlayerStage() >= stages;
  chestBtn->GetNode().SetActive(!complete);
  chestOpenBtn->GetNode().SetActive(complete);
  endObject->SetActive(complete);
  // With all stages done there is no next one, so the last stage's reward stays up.
  ShowStageReward(complete ? stages - 1 : _service->PlayerStage());
  DressPot(*potImage, *_service);
  ShowProgress(false);
  RefreshUI();
  for (int i = 0; i < static_cast<int>(elixirList.size()); ++i) {
    elixirList[i]->Init(i);
    elixirList[i]->GetNode().SetActive(false);
  }
  co_await NextFrame();
  for (int i = 0; i < static_cast<int>(elixirDefaultTray.size()); ++i) {
    UIMagicCauldronElixirTray& tray = *elixirDefaultTray[i];
    tray.Init(
        i, -1, false,
        [this](UIMagicCauldronElixirTray& tapped) { Run(OnClickElixirDefault(tapped)); }, _service,
        _tooltip);
    // The flag tells shelf trays from the slots of a row. Shelf taps, SlideShelf and the tutorial
    // all test it.
    tray.IsDefaultTray = true;
    tray.GetNode().SetActive(i < maxColor);
  }
  co_await NextFrame();
  selectingTray->Init(
      *_service, maxColor,
      [this](UIMagicCauldronElixirTray& tapped) { OnClickElixirSelecting(tapped); }, _tooltip);
  selectingTray->SetHolderSize(SizeOf(maxColor));
  co_await NextFrame();
  // This links bottles to trays, so the bottles, the shelf and the open row must all be
  // initialised by now.
  RefreshPopup();
  co_await PlayAnimScroll();
  // A selection that already solves the stage goes on to its reward here without a tap. A finished
  // cauldron has no stage left to pay.
  if (_service->IsSuccessFound() && !complete) Run(GetReward());
}

// Rows are reused by index, and new ones are mounted only while the list is too short. The list
// also takes in the rows that CreateNewInteractableTray retires, so its entries are not all built
// here.
UIMagicCauldronNonInteractableTray& MagicCauldronPopup::ObtainTriedRow(int index) {
  while (static_cast<int>(nonInteractableTrayList.size()) <= index) {
    Node& row = Mount(*contentBot, TrayRow(false));
    nonInteractableTrayList.emplace_back(*row.Get<UIMagicCauldronNonInteractableTray>());
  }
  return *nonInteractableTrayList[index];
}

Task<> MagicCauldronPopup::InitNonInteractableTrays() {
  for (const auto& row : nonInteractableTrayList) {
    if (row) row->GetNode().SetActive(false);
  }
  // Held as a copy, since the second loop waits a frame per row and a new try may be added
  // meanwhile.
  const std::vector<std::vector<int>> tries = _service->GetAllPlayerTried();
  std::vector<Ref<UIMagicCauldronNonInteractableTray>> rows;
  for (int i = 0; i < static_cast<int>(tries.size()); ++i) {
    UIMagicCauldronNonInteractableTray& row = ObtainTriedRow(i);
    row.Free();
    row.GetNode().SetActive(true);
    row.SetHolderSize(SizeOf(maxColor));
    // Each row goes in at the same place and pushes the earlier ones down, so tries 0, 1 and 2
    // read 2, 1, 0 from the top.
    row.GetNode().SetSiblingIndex(kNewestTriedRowPlace);
    rows.emplace_back(row);
  }
  UpdateMaxBackground();
  const std::vector<int> result = _service->GetCurrentResult();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    // The rows have their places already, and their contents follow at one row a frame, which
    // spreads the cost of a long list. A row may be gone by its turn, hence the check.
    if (rows[i]) rows[i]->SetData(tries[i], result, _service, _tooltip);
    co_await NextFrame();
  }
}

// Puts the bottles where the service says they are, in three passes. All links are cut first, then
// the selected jams go into the row, and a bottle still without a tray goes to the shelf place of
// its own number. The last pass relies on the first: a stale link would make it skip a bottle.
void MagicCauldronPopup::RefreshPopup() {
  for (int i = 0; i < maxColor; ++i) {
    UIMagicCauldronElixirTray& shelfTray = *elixirDefaultTray[i];
    shelfTray.SetColorIdx(-1);
    shelfTray.ClearElixir();
    shelfTray.Refresh();
    shelfTray.GetNode().SetActive(false);
    elixirList[i]->LinkTray(nullptr);
  }
  selectingTray->RemoveAllElixir();
  const std::vector<int>& selection = _service->SelectingElixirs();
  for (int k = 0; k < static_cast<int>(selection.size()); ++k) {
    const int colour = selection[k];
    // -1 marks an empty slot, and a colour beyond the stage's count has no bottle in play.
    if (colour < 0 || colour >= maxColor) continue;
    selectingTray->SetElixirToTray(k, *elixirList[colour]);
    selectingTray->GetTray(k).Refresh();
  }
  for (int i = 0; i < maxColor; ++i) {
    UIMagicCauldronElixir& bottle = *elixirList[i];
    if (bottle.Tray()) continue;
    UIMagicCauldronElixirTray& shelfTray = *elixirDefaultTray[i];
    shelfTray.GetNode().SetActive(true);
    shelfTray.SetElixir(bottle);
    bottle.StartAnim();
  }
  RefreshUI();
}

void MagicCauldronPopup::RefreshUI() {
  txtPlayerElixir->SetText(std::to_string(_service->PlayerElixir()));
}

// Brings the open row back into view. Within 20 units of its resting place the content is left as
// it is and the coroutine ends at once. Otherwise scrolling is off during the tween, so that a
// drag cannot pull against it.
Task<> MagicCauldronPopup::PlayAnimScroll() {
  selectingTray->ShowTray();
  Node& content = *contentBot;
  if (std::abs(content.UiRect().AnchoredPosition().y) < kCloseEnough) co_return;
  Block();
  scrollRect->vertical = false;
  co_await tween::AnchoredMoveY(content, 0, animationTime).SetEase(Ease::InOutQuad);
  scrollRect->vertical = true;
  Unblock();
}

// Moves a tapped jam from the shelf into an empty slot. The tray is held by Ref because it may be
// gone after a wait. The service is told before the bottle jumps, so the jam count and the
// selection are current while it is still in the air.
Task<> MagicCauldronPopup::OnClickElixirDefault(Ref<UIMagicCauldronElixirTray> tray) {
  // A jam that has left the shelf is placed already, and paid for.
  if (!tray || !tray->IsDefaultTray) co_return;
  if (_service->PlayerElixir() <= 0) {
    ShowTooltipElixir();
    co_return;
  }
  co_await PlayAnimScroll();
  // The scroll may have taken many frames, so the tray, its jam and the room in the row are
  // checked again.
  if (!tray || !tray->Elixir() || selectingTray->IsCompleteTray()) co_return;
  UIMagicCauldronElixir& bottle = *tray->Elixir();
  const int slot = selectingTray->GetIndexEmptyTray();
  _service->ChangeSelectingElixirs(slot, bottle.ID());
  bottle.ReadyToMove();
  selectingTray->SetElixirToTray(slot, bottle);
  // From the tap that fills the row, nothing may change it until it has been routed.
  if (selectingTray->IsCompleteTray() && !_rowPending) {
    _rowPending = true;
    Block();
  }
  Ref<UIMagicCauldronElixirTray> target = selectingTray->GetTray(slot);
  // The jump is held here and awaited last, after the shelf has been told to close up.
  const Task<> jump = bottle.JumpToTray([target] {
    if (target) target->Refresh();
  });
  RefreshUI();
  tray->GetNode().SetActive(false);
  SlideShelf(&bottle);
  co_await jump;
  // Each landing asks, and one that comes before the row is full changes nothing. If two jams are
  // in the air when the row fills, the first to land routes the row and the second finds
  // _rowPending cleared.
  CheckCompleteSelection();
}

// Lets the shelf close or open a gap around the jam that moves. ReadyToMove is called now, before
// the layout shifts the trays, and the slide itself waits for the next frame. Bottles in flight
// and bottles in the row are left alone.
void MagicCauldronPopup::SlideShelf(const UIMagicCauldronElixir* except) {
  std::vector<Ref<UIMagicCauldronElixir>> moving;
  for (const auto& bottle : elixirList) {
    if (!bottle || bottle.Get() == except || bottle->IsJumping()) continue;
    UIMagicCauldronElixirTray* tray = bottle->Tray();
    if (!tray || !tray->IsDefaultTray) continue;
    bottle->ReadyToMove();
    moving.emplace_back(*bottle);
  }
  Run(SlideShelfAfterLayout(std::move(moving)));
}

// The list comes by value because this runs on after SlideShelf has returned. The frame's wait
// lets the layout move the trays. Each tray is then read afresh, and a bottle that has lost its
// tray is skipped.
Task<> MagicCauldronPopup::SlideShelfAfterLayout(std::vector<Ref<UIMagicCauldronElixir>> moving) {
  co_await NextFrame();
  for (const auto& bottle : moving) {
    if (!bottle || !bottle->Tray()) continue;
    Ref<UIMagicCauldronElixirTray> tray = *bottle->Tray();
    bottle->Run(bottle->Reposition([tray] {
      if (tray) tray->Refresh();
    }));
  }
}

// A hidden shelf tray is a free one, since a jam that goes to the row leaves its tray hidden. The
// result is null when no place is free.
UIMagicCauldronElixirTray* MagicCauldronPopup::FirstHiddenShelfTray() const {
  for (int i = 0; i < maxColor; ++i) {
    if (!elixirDefaultTray[i]->GetNode().IsActiveSelf()) return elixirDefaultTray[i].Get();
  }
  return nullptr;
}

// Sends a jam from the row back to the first free shelf place, which need not be the one it came
// from. Nothing happens for an empty slot, a jam still jumping, a full shelf, or a full row that
// waits to be routed.
void MagicCauldronPopup::OnClickElixirSelecting(UIMagicCauldronElixirTray& slotTray) {
  UIMagicCauldronElixir* bottle = slotTray.Elixir();
  UIMagicCauldronElixirTray* shelfTray = FirstHiddenShelfTray();
  if (!bottle || bottle->IsJumping() || !shelfTray || _rowPending) return;
  // -1 opens the slot again, and IsEnoughElixirForAPlay counts these.
  _service->ChangeSelectingElixirs(slotTray.ID(), -1);
  _tooltip->HideInfoTooltip();
  shelfTray->HideElixirImage();
  bottle->ReadyToMove();
  shelfTray->SetElixir(*bottle);
  Ref<UIMagicCauldronElixirTray> target = *shelfTray;
  bottle->Run(bottle->JumpToTray([target] {
    if (target) target->Refresh();
  }));
  SlideShelf(bottle);
  // The tray is shown only after SlideShelf has readied the other bottles, because showing it
  // makes the layout shift them.
  shelfTray->GetNode().SetActive(true);
  shelfTray->HideElixirImage();
  RefreshUI();
}

// Each route settles the Block taken by the tap that filled the row. A refusal gives it back when
// the jams are home. GetReward takes a Block of its own, so the tap's is given back here. A wrong
// row gives it back at the end of CreateNewInteractableTray.
void MagicCauldronPopup::CheckCompleteSelection() {
  if (!selectingTray->IsCompleteTray() || !_rowPending) return;
  _rowPending = false;
  if (_service->IsSameSelection()) {
    Run(ShowSameSelectionTooltip());
  } else if (_service->IsSuccessFound()) {
    Unblock();
    Run(GetReward());
  } else {
    Run(CreateNewInteractableTray());
  }
}

Task<> MagicCauldronPopup::CreateNewInteractableTray() {
  // This first signal ends the tutorial's wait for a full row. The one at the end tells it that
  // the scored row is in place.
  if (isTutorialRunning) isOKNextTutorial = true;
  Block();
  co_await Delay(kBeforeScoring);
  for (const auto& bottle : elixirList) bottle->GetNode().SetLocalScale(SizeOf(maxColor));
  Ref<UIMagicCauldronInteractableTray> old = selectingTray;
  Node& copy = Mount(*contentBot, TrayRow(true));
  // The new row goes in at 2 and the old one then at 3, right below it and above the older tries.
  // The old row is also appended to the list, whose last entry the tutorial takes as the newest
  // try.
  copy.SetSiblingIndex(kSelectingRowPlace);
  old->GetNode().SetSiblingIndex(kNewestTriedRowPlace);
  nonInteractableTrayList.emplace_back(*old);
  UpdateMaxBackground();
  UIMagicCauldronInteractableTray& fresh = *copy.Get<UIMagicCauldronInteractableTray>();
  fresh.Init(
      *_service, maxColor,
      [this](UIMagicCauldronElixirTray& tapped) { OnClickElixirSelecting(tapped); }, _tooltip);
  fresh.SetHolderSize(SizeOf(maxColor));
  const auto& tries = _service->GetAllPlayerTried();
  if (!tries.empty()) co_await old->SetNonInteractable(tries.back(), _service->GetCurrentResult());
  // The scroll and RefreshPopup below work on selectingTray, so it must name the new row by then.
  // The old row has been scored at this point.
  selectingTray = fresh;
  Layout::Rebuild(*contentBot);
  co_await PlayAnimScroll();
  RefreshPopup();
  // Two Blocks end here: the one from the tap that filled the row and the one taken above.
  Unblock();
  Unblock();
  if (isTutorialRunning) isOKNextTutorial = true;
}

Task<> MagicCauldronPopup::ShowSameSelectionTooltip() {
  if (!_service->IsSameSelection()) {
    // Leaving early still has to give back the Block of the tap that filled the row.
    Unblock();
    co_return;
  }
  ShowInfo(selectingTray->GetNode(), "You already tried this order!");
  co_await ResetAllElixir();
}

// Sends a refused row's jams home in two passes. The first opens a shelf place for each
// interactable slot, and must show the tray at once, or FirstHiddenShelfTray would return the same
// one again. The second sends the bottles off one after another, with all their places already
// open.
Task<> MagicCauldronPopup::ResetAllElixir() {
  std::vector<std::pair<Ref<UIMagicCauldronElixirTray>, Ref<UIMagicCauldronElixirTray>>> pairs;
  for (int i = 0; i < maxColor; ++i) {
    UIMagicCauldronElixirTray& slotTray = selectingTray->GetTray(i);
    if (!slotTray.interactable) continue;
    UIMagicCauldronElixirTray* shelfTray = FirstHiddenShelfTray();
    if (!shelfTray) break;
    shelfTray->GetNode().SetActive(true);
    shelfTray->HideElixirImage();
    pairs.emplace_back(slotTray, *shelfTray);
  }
  std::vector<Ref<UIMagicCauldronElixir>> returning;
  for (auto& [slotTray, shelfTray] : pairs) {
    if (!slotTray || !shelfTray || !slotTray->Elixir()) continue;
    UIMagicCauldronElixir& bottle = *slotTray->Elixir();
    bottle.ReadyToMove();
    shelfTray->SetElixir(bottle);
    Ref<UIMagicCauldronElixirTray> target = shelfTray;
    bottle.Run(bottle.JumpToTray([target] {
      if (target) target->Refresh();
    }));
    returning.emplace_back(bottle);
    co_await Delay(kBetweenReturns);
  }
  RefreshUI();
  // The row is open again once its jams have left it.
  co_await WaitUntil([returning] {
    return std::ranges::none_of(returning, [](const auto& b) { return b && b->IsJumping(); });
  });
  Unblock();
  // The message outlasts the block, so the player can go on while it is still up.
  co_await Delay(kRefusalShown);
  _tooltip->HideInfoTooltip();
}

// Only open slots still cost jam, as the placed ones are paid for. In a row of 5 with 2 placed, 3
// jams are enough.
bool MagicCauldronPopup::IsEnoughElixirForAPlay() const {
  const auto open = std::ranges::count(_service->SelectingElixirs(), -1);
  return _service->PlayerElixir() >= open;
}

void MagicCauldronPopup::OnClickClose() {
  // The tutorial lies over the puzzle and needs it to the end; a touch may reach the close button
  // while the tutorial is still coming up.
  if (isTutorialRunning) return;
  // The last-chance popup opens only when the event is over and the player still has the jam to
  // fill the row. Otherwise the popup just closes.
  if (_service->IsActive() || !IsEnoughElixirForAPlay()) return Close();
  App::OpenPopup<MagicCauldronPopupLastChance>();
}

void MagicCauldronPopup::ShowInfo(Node& rect, const std::string& text) {
  _tooltip->ShowTooltipInfo(GameHelper::GetPosUI(rect, 0, 0.5f),
                            GameHelper::GetPosUI(rect, 0, -0.5f), text, &rect);
}

void MagicCauldronPopup::InfoRewards(Node& rect, const std::vector<GameRewardData>& rewards) {
  _tooltip->ShowTooltipRewardsInfo(GameHelper::GetPosUI(rect, 0, 0.5f),
                                   GameHelper::GetPosUI(rect, 0, -0.5f), rewards, &rect);
}

void MagicCauldronPopup::InitTooltip() {
  chestBtn->RegisterOnClick(*this,
                            [this] { InfoRewards(chestBtn->GetNode(), _service->ChestRewards()); });
  chestOpenBtn->RegisterOnClick(
      *this, [this] { InfoRewards(chestOpenBtn->GetNode(), _service->ChestRewards()); });
  // The event's state is asked at the tap and not at set-up, so the text is right even if the
  // event ends while the popup is open.
  potBtn->RegisterOnClick(*this, [this] {
    ShowInfo(*potRect, _service->IsActive() ? "Complete the recipe to<br>win amazing rewards!"
                                            : "This is your last change to use jam!");
  });
  elixirBtn->RegisterOnClick(*this, [this] { ShowTooltipElixir(); });
}

void MagicCauldronPopup::ShowTooltipElixir() {
  ShowInfo(elixirBtn->GetNode(), "Beat levels to collect jam!");
}

void MagicCauldronPopup::ShowTooltipLastChange() {
  ShowInfo(*timeRect, "This is your last change to use jam!");
}

// Pays a solved stage and moves on. The row is scored, the bottles pour, the reward is collected,
// and the pot cooks before the reward is shown. Then the panel slides to the next stage and
// InitPopup sets it up, or the chest opens if that was the last.
Task<> MagicCauldronPopup::GetReward() {
  Block();
  co_await Delay(kBeforeReveal);
  const std::vector<int> result = _service->GetCurrentResult();
  const auto& tries = _service->GetAllPlayerTried();
  if (!tries.empty()) co_await selectingTray->SetNonInteractable(tries.back(), result);
  co_await PlayAnimCollectBottles(result);
  const GameRewardData reward = _service->CollectReward(Vec2(rewardIcon->GetNode().Position()));
  potImage->Play("idle_Pot_02", false);
  potImage->Queue("idle_Pot_01", true);
  PlaySound(soundCook);
  co_await Delay(kCooking);
  ShowReward(*rewardAnimIcon, *txtRewardAnim, reward);
  bool waiting = true;
  // Subscribed before Play, so that the trigger cannot fire unheard and leave the loop below
  // waiting.
  const Subscription trigger =
      animationTrigger->onTrigger.Subscribe(*this, [&waiting] { waiting = false; });
  animationTrigger->Play();
  PlaySound(soundClaimReward);
  const int stages = _service->MaxConfigStage();
  ShowProgress(true);
  while (waiting) co_await Frames(kFramesBetweenLooks);
  // Read after CollectReward, so this is the stage to come, counted from 0. It reaches stages when
  // none is left.
  const int stage = _service->PlayerStage();
  const bool complete = stage >= stages;
  if (!complete) co_await SlideToStage(stage);
  co_await Delay(kBeforeInput);
  Unblock();
  if (complete) {
    co_await OpenChest();
    co_return;
  }
  // The next stage may have another number of colours, and InitPopup sizes the shelf and the row
  // by maxColor.
  maxColor = StageColours(*_service);
  co_await NewStageAnim();
  // Run and not awaited, because InitPopup may start GetReward again and the two would otherwise
  // nest.
  Run(InitPopup());
}

// The twin beside the panel shows the stage's pot and reward, and slides into the panel's place.
Task<> MagicCauldronPopup::SlideToStage(int stage) {
  botFaketxtPage->SetText("Reward: " + std::to_string(stage + 1));
  ShowReward(*botFakerewardIcon, *botFaketxtReward, _service->GetStageReward(stage));
  DressPot(*botFakeImage, *_service);
  Node& panel = *bot;
  const Vec2 home = panel.UiRect().AnchoredPosition();
  // Only the panel is tweened, and the twin comes along with it. A panel 1000 wide moves 1040 to
  // the left, gap included.
  const float width = panel.UiRect().Size().x + kPanelGap;
  co_await tween::AnchoredMoveX(panel, home.x - width, botChangeDuration).SetEase(Ease::InOutQuad);
  // The real panel takes on what the twin shows before it jumps back home, so the swap does not
  // show.
  ShowStageReward(stage);
  DressPot(*potImage, *_service);
  panel.UiRect().SetAnchoredPosition(home);
  ShowProgress(false);
}

// The last stage is solved: the chest opens and pays what was owed with that stage's record.
Task<> MagicCauldronPopup::OpenChest() {
  chestOpenBtn->GetNode().SetActive(true);
  chestBtn->GetNode().SetActive(false);
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackEventClaimReward(kEventName, "complete_chest");
  PlaySound(soundClaimReward);
  const OwedId chest = _service->TakeChestOwed();
  const Vec3 at = chestOpenBtn->GetNode().Position();
  // With nothing owed no reward flies, but the end state is still shown.
  if (chest != OwedId::None)
    co_await IGameRewardService::Service().ClaimRewardFlyUp(chest, {at.x, at.y});
  endObject->SetActive(true);
}

// The middle is that of the popup's own rect, and a node exactly on it counts as right. The
// const_cast is there to call UiRect, which is only read.
bool MagicCauldronPopup::IsRightSideScreen(const Node& node) const {
  const Node& canvas = GetNode();
  const Rect area = const_cast<Node&>(canvas).UiRect().WorldRect();
  return node.Position().x >= area.Center().x;
}

// Gathers the bottles over the pot and pours them in the order of result. It must hold each colour
// from 0 to n - 1 once: some loops pick bottles by its values, while the others run over the first
// n bottles.
Task<> MagicCauldronPopup::PlayAnimCollectBottles(std::vector<int> result) {
  const int n = static_cast<int>(result.size());
  for (int i = 0; i < n; ++i) selectingTray->SetElixirToTray(i, *elixirList[result[i]]);
  for (int c = 0; c < n; ++c) {
    UIMagicCauldronElixir& bottle = *elixirList[c];
    bottle.ReadyToMove();
    if (UIMagicCauldronElixirTray* slotTray = bottle.Tray()) {
      slotTray->SetColorIdx(-1);
      slotTray->Refresh();
    }
    bottle.PlayAnim(Anim::Start_00, true);
  }
  co_await NextFrame();
  const Vec3 pot = potRect->Position();
  const float half = static_cast<float>(n) / 2;
  for (int i = 0; i < n; ++i) {
    Ref<UIMagicCauldronElixir> bottle = *elixirList[result[i]];
    PlaySound(soundCollectBottles);
    // Bottles far from the middle get a spread near 1 and so a float time near waitDuration.y.
    // With n = 5, half is 2.5 and the spreads are 1, 0.6, 0.2, 0.2 and 0.6.
    const float spread =
        half > 0 ? std::clamp(std::abs(static_cast<float>(i) - half) / half, 0.0f, 1.0f) : 0;
    const float floatTime = waitDuration.x + (waitDuration.y - waitDuration.x) * spread;
    // The 0.5 centres the line over the pot: five bottles stand at -220, -110, 0, 110 and 220 from
    // its middle.
    const Vec3 middle =
        pot + Vec3((static_cast<float>(i) - half + 0.5f) * kMiddleSpread, kMiddleHeight, 0);
    bottle->Run([this, bottle, middle, pot, floatTime]() -> Task<> {
      Node& node = bottle->GetNode();
      tween::Scale(node, kMiddleScale, middleDuration);
      co_await tween::Move(node, middle, middleDuration);
      // Up by waitFloating in a third of the time, then down by twice that in the other two
      // thirds, so the average speed stays the same.
      co_await tween::Move(node, middle + Vec3(0, waitFloating, 0), floatTime / 3)
          .SetEase(Ease::InOutSine);
      co_await tween::Move(node, middle - Vec3(0, waitFloating, 0), 2 * floatTime / 3)
          .SetEase(Ease::InOutSine);
      // The side is judged while the bottle still floats in its own place. Over the pot the answer
      // would be the same for all.
      bottle->SetAnimFlip(IsRightSideScreen(node));
      tween::Scale(node, 1, endDuration);
      co_await tween::Move(node, pot + Vec3(0, 90, 0), endDuration);
      bottle->PlayAnim(Anim::PourWater, false);
    });
    co_await Delay(kBetweenLaunches);
  }
  // The flights are not awaited. The 3 has to cover the last bottle's float and its pour, so a
  // longer waitDuration needs a longer wait here, or the bottle is hidden before it is done.
  co_await Delay(middleDuration + endDuration + 3);
  for (int c = 0; c < n; ++c) {
    UIMagicCauldronElixir& bottle = *elixirList[c];
    bottle.SetAnimFlip(false);
    bottle.PlayAnim(Anim::Start_00, false);
    bottle.GetNode().SetActive(false);
  }
}

// Carries the old rows away by kRowsAway, hides them and puts the content back at 0. They must be
// hidden before the content returns, or they would flash up again. The open row stays hidden until
// PlayAnimScroll shows it.
Task<> MagicCauldronPopup::NewStageAnim() {
  Block();
  scrollRect->vertical = false;
  co_await tween::AnchoredMoveY(*contentBot, kRowsAway, animationTime).SetEase(Ease::InOutQuad);
  for (const auto& row : nonInteractableTrayList) {
    if (row) row->GetNode().SetActive(false);
  }
  contentBot->UiRect().SetAnchoredPosition({0, 0});
  selectingTray->HideTray();
  scrollRect->vertical = true;
  Unblock();
}

Task<> MagicCauldronPopup::WaitNextTutorial() {
  // Cleared on entry, so a signal sent before this wait began cannot skip a step.
  isOKNextTutorial = false;
  while (!isOKNextTutorial) co_await NextFrame();
}

Task<> MagicCauldronPopup::PlayTutorial() {
  using Arrow = TutorialData::TutorialArrowDirection;
  ITutorialService& tutorial = ITutorialService::Service();
  isTutorialRunning = true;
  Block();
  // Recorded before the first screen and not after the last.
  _service->SetPlayerTutorial();
  co_await Delay(kTutorialStart);
  tutorial.ShowPopupTutorial();
  // Under the row where the jams land, in the rows' well that is still empty: above the shelf it
  // would cover the cauldron and the stage's reward in part.
  const Rect row = OnReference(selectingTray->GetNode());
  TutorialData place{
      .isFollowClickHoles = true,
      .arrowDirection = Arrow::Top,
      .text = "Use your jam to<br>find the correct recipe.",
      .txtScreenPoint = {row.Center().x, row.min.y - kBubbleMargin - kPlaceBubble.y / 2},
      .txtSizeDelta = kPlaceBubble};
  // A jam tapped in the moment before the tutorial began is in the row already. The bottles are
  // copied above the dark, not their trays, which they only stand on.
  for (const auto& bottle : elixirList) {
    if (!bottle || !bottle->Tray() || !bottle->Tray()->IsDefaultTray) continue;
    place.clickHoles.emplace_back(bottle->GetNode());
    Ref<UIMagicCauldronElixir> tapped = bottle;
    // One handler is added for each hole, in the same order. It looks the tray up at the tap,
    // since the jam may have moved by then, and OnClickElixirDefault turns down a jam that has
    // left the shelf.
    place.onClicked.push_back([this, tapped] {
      if (tapped && tapped->Tray()) Run(OnClickElixirDefault(*tapped->Tray()));
    });
  }
  tutorial.SetupPopupTutorial(place);
  // The taps on the shelf go through, while the rest of the popup stays still.
  Unblock();
  co_await WaitNextTutorial();
  // CreateNewInteractableTray sends both signals. The tutorial steps aside when the row is full
  // and comes back once the scored row has settled.
  tutorial.TemporaryHidePopup(true);
  co_await WaitNextTutorial();
  Block();
  co_await Delay(kTutorialBack);
  tutorial.TemporaryHidePopup(false);
  co_await PlayTutorialScreens();
  tutorial.HidePopupTutorial();
  Unblock();
  isTutorialRunning = false;
}

// What the tried row says, then the stages, each screen until a tap.
Task<> MagicCauldronPopup::PlayTutorialScreens() {
  using Arrow = TutorialData::TutorialArrowDirection;
  ITutorialService& tutorial = ITutorialService::Service();
  const auto next = [this] { isOKNextTutorial = true; };
  // Sets up one text screen. The background and the holes all get the same handler, so a tap on
  // any of them ends the wait that follows.
  const auto screen = [&](std::vector<Ref<Node>> holes, Arrow arrow, std::string text, Vec2 at,
                          Vec2 size) {
    TutorialData data{.onClickBackground = next,
                      .clickHoles = std::move(holes),
                      .arrowDirection = arrow,
                      .text = std::move(text),
                      .txtScreenPoint = at,
                      .txtSizeDelta = size};
    data.onClicked.assign(data.clickHoles.size(), next);
    tutorial.SetupPopupTutorial(data);
  };
  UIMagicCauldronNonInteractableTray* newest =
      nonInteractableTrayList.empty() ? nullptr : nonInteractableTrayList.back().Get();
  // Under the slots it speaks of, or over them where the rows' well has no room left below.
  const auto verdict = [&](std::vector<Ref<Node>> slots, std::string text, float x) {
    const Rect well = OnReference(*scrollRect->GetNode().Parent());
    const Rect box = Around(slots);
    // Below the slots the bubble needs 130 for the arrow, 160 for itself and 16 to spare. It fits
    // when the slots' lower edge is at least 306 above the well's bottom.
    const float below = box.min.y - kArrowRoom - kVerdictBubble.y / 2;
    const bool fitsBelow = below - kVerdictBubble.y / 2 >= well.min.y + kBubbleMargin;
    // Over the slots it keeps below the well's top, even if it leans on the arrow.
    const float above = std::min(box.max.y + kArrowRoom + kVerdictBubble.y / 2,
                                 well.max.y - kBubbleMargin - kVerdictBubble.y / 2);
    const float y = fitsBelow ? below : above;
    screen(std::move(slots), fitsBelow ? Arrow::Bot : Arrow::Top, std::move(text), {x, y},
           kVerdictBubble);
  };
  // The verdicts point at slots 0 to 2 of the newest row. With no tried row they are left out and
  // the tour starts at the recipe.
  if (newest) {
    verdict({newest->GetTray(0).GetNode()}, "Correct place!", 378);
    co_await WaitNextTutorial();
    verdict({newest->GetTray(1).GetNode(), newest->GetTray(2).GetNode()}, "Wrong place!", 627);
    co_await WaitNextTutorial();
  }
  screen({tutorialTargets.at(0)}, Arrow::Bot, "Find the correct recipe and<br>win amazing rewards",
         {540, 760}, {875, 227});
  co_await WaitNextTutorial();
  tutorial.TemporaryHidePopup(true);
  _service->ShowMagicCauldronStagePopup();
  // The frame gives the stage popup time to open. Looked for too early, it could pass for closed
  // and end the wait at once, since a popup that is not found counts as closed.
  co_await NextFrame();
  co_await WaitWhile([] {
    auto* stages = IPopupContainer::Service().GetPopup<MagicCauldronPopupStage>();
    return stages && stages->GetNode().IsActiveInHierarchy();
  });
  tutorial.TemporaryHidePopup(false);
  screen({tutorialTargets.at(1)}, Arrow::None, "Use your jam to<br>find the correct recipe.",
         {540, 977}, {875, 227});
  co_await WaitNextTutorial();
}

}  // namespace boltara::MagicCauldron
