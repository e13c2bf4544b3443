/*
 * Builds and animates the cauldron's jam: a flying bottle, the slots it lands in, and the rows
 * that hold the slots. The element functions at the end mount the nodes and wire them to the
 * components by name. A slot draws a resting jam itself; while the jam moves, the bottle linked to
 * it is shown instead, and hiding the bottle refreshes the slot. Bottle and slot point at each
 * other, so SetElixir and LinkTray must keep both sides in step. After a try, a row reveals its
 * slots one after another as solved or broken.
 */
#include "features/magic_cauldron/ui/mc_elixir.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "contracts/audio.h"
#include "contracts/magic_cauldron.h"
#include "contracts/tooltips.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/clip/clip_player.h"
#include "engine/core/enum_name.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/tween/node_tweens.h"
#include "ui/buttons/v_button.h"
#include "ui/helpers/ui_helpers.h"
#include "ui/theme/theme.h"

namespace boltara::MagicCauldron {
namespace {

using Anim = UIMagicCauldronElixir::EMagicCauldronElixir;

constexpr Vec2 kJamSize{120, 150};
constexpr Vec2 kSlotSize{140, 176};
// The landing squash begins this long before touchdown; its clip lasts 0.3 s too, so both end
// together.
constexpr float kLandingLead = 0.3f;
constexpr double kAfterLanding = 0.375;
// Start_01 has 0.6 s of keys and plays at half speed, which takes 1.2 s, so the wait outlasts it
// slightly.
constexpr double kAppearSeconds = 1.267;
constexpr float kAppearSpeed = 0.5f;
constexpr double kCorrectWait = 0.5;
constexpr double kFxHideDelay = 0.3;
constexpr float kSlotGap = 14;

// Clips and skins reach the parts of JamGraphic by these paths, so a part renamed there must be
// renamed here.
constexpr const char* kRig = "Rig";
constexpr const char* kJam = "Rig/Jam";
constexpr const char* kLid = "Rig/Lid";
constexpr const char* kShine = "Rig/Shine";
constexpr const char* kMark = "Rig/Mark";
constexpr float kMarkSide = 64;
constexpr float kBrokenMarkSide = 58;

// The skins by colour index: strawberry, blueberry, orange, kiwi, lemon, grape, raspberry.
constexpr std::array<const char*, 7> kSkins = {"Skin_01", "Skin_04", "Skin_02", "Skin_05",
                                               "Skin_03", "Skin_06", "Skin_07"};
// By colour index, as the skins: each jam wears the mark of the screws nearest its hue, and no two
// jams share one.
constexpr std::array<eColorType, 7> kMarks = {
    eColorType::Red,    eColorType::Blue,   eColorType::Orange, eColorType::Green,
    eColorType::Yellow, eColorType::Purple, eColorType::Pink};
struct SkinLook {
  const char* name;
  Rgba jam, lid;
};
// Ordered by skin name, not by colour index; JamGraphic finds the colour through kSkins. The
// "default" skin is missing from kSkins and so stands for no colour.
const SkinLook kSkinLooks[] = {
    {"Skin_01", Rgba::Hex(0xe8344a), Rgba::Hex(0xffd0d6)},
    {"Skin_02", Rgba::Hex(0xff9a1f), Rgba::Hex(0xffe3bf)},
    {"Skin_03", Rgba::Hex(0xffd83a), Rgba::Hex(0xfff4c0)},
    {"Skin_04", Rgba::Hex(0x2f7fe8), Rgba::Hex(0xcfe2ff)},
    {"Skin_05", Rgba::Hex(0x4cc24a), Rgba::Hex(0xd6f5cf)},
    {"Skin_06", Rgba::Hex(0x9b4fe0), Rgba::Hex(0xe9d6ff)},
    {"Skin_07", Rgba::Hex(0xff6fb5), Rgba::Hex(0xffdcee)},
    {"default", Rgba::Hex(0xb9b4cc), Rgba::Hex(0xf2efe8)},
};

// None gives null, on which the static PlayAnim returns without touching the clip that is playing.
// The other names have to match those in JamClips.
const char* AnimName(Anim anim) {
  switch (anim) {
    case Anim::Broken:
      return "Action_01/Broken";
    case Anim::End_01:
      return "Action_01/End_01";
    case Anim::End_02:
      return "Action_01/End_02";
    case Anim::End_03:
      return "Action_01/End_03";
    case Anim::Mid:
      return "Action_01/Mid";
    case Anim::PourWater:
      return "Action_02/Pour_water";
    case Anim::Start_01:
      return "Action_01/Start_01";
    case Anim::Start_02:
      return "Action_01/Start_02";
    case Anim::Start_03:
      return "Action_01/Start_03";
    case Anim::Start_00:
      return "Action_01/Start_00";
    case Anim::None:
      break;
  }
  return nullptr;
}

// A key holds a time in seconds, a value and sometimes an ease. The stretch clips end at a scale
// of {1, 1}, so the clip that follows starts without a jump.
std::vector<Clip> JamClips() {
  using enum Ease;
  const auto stretch = [](const char* name, Clip::Keys<Vec2> keys) {
    return Clip(name).Stretch(kRig, keys);
  };
  std::vector<Clip> clips;
  clips.push_back(
      stretch("Action_01/Start_00", {{0, {1, 1}}, {0.7f, {1.03f, 0.97f}}, {1.4f, {1, 1}}})
          .Looping());
  clips.push_back(Clip("Action_01/Start_01")
                      .Scale(kRig, {{0, 0}, {0.35f, 1.15f, OutBack}, {0.6f, 1}})
                      .Show(kShine, {{0, true}, {0.6f, false}})
                      .Scale(kShine, {{0, 0.3f}, {0.3f, 1.2f}, {0.6f, 0}}));
  clips.push_back(
      stretch("Action_01/Start_02",
              {{0, {1, 1}}, {0.1f, {1.15f, 0.85f}}, {0.25f, {0.9f, 1.12f}}, {0.4f, {1, 1}}}));
  clips.push_back(
      stretch("Action_01/Start_03", {{0, {1, 1}}, {0.15f, {0.9f, 1.1f}}, {0.3f, {1, 1}}}));
  clips.push_back(
      stretch("Action_01/Mid", {{0, {1, 1}}, {0.15f, {1.2f, 0.82f}}, {0.3f, {1, 1}, OutBack}}));
  clips.push_back(Clip("Action_01/End_02")
                      .Move(kRig, {{0, {0, 0}}, {0.2f, {0, 26}, OutQuad}, {0.4f, {0, 0}, InQuad}})
                      .Show(kShine, {{0, true}})
                      .Scale(kShine, {{0, 0.2f}, {0.3f, 1.3f, OutBack}, {0.5f, 1}}));
  // Begins at the shine scale of 1 where End_02 stops, so it can be queued after that clip without
  // a visible step in size.
  clips.push_back(Clip("Action_01/End_03")
                      .Show(kShine, {{0, true}})
                      .Turn(kShine, {{0, 0}, {1.6f, 180}})
                      .Scale(kShine, {{0, 1}, {0.8f, 0.7f}, {1.6f, 1}})
                      .Looping());
  clips.push_back(Clip("Action_01/End_01").Scale(kRig, {{0, 1}, {0.3f, 0, InBack}}));
  clips.push_back(
      Clip("Action_01/Broken").Turn(kRig, {{0, 0}, {0.1f, -12}, {0.2f, 12}, {0.3f, 0}}));
  clips.push_back(
      Clip("Action_02/Pour_water")
          .Turn(kRig, {{0, 0}, {0.3f, -115, OutBack}, {1.1f, -115}, {1.4f, 0}})
          .Stretch(kRig, {{0, {1, 1}}, {0.3f, {1, 1}}, {0.6f, {1.05f, 0.95f}}, {1.1f, {1, 1}}}));
  return clips;
}

// Hidden at rest, and hiding also ends whatever the bottle was doing.
Vec3 Divide(Vec3 a, Vec3 b) {
  // A parent scaled to zero would give an infinite scale, so a zero divisor counts as 1.
  const auto safe = [](float v) { return v == 0 ? 1.0f : v; };
  return {a.x / safe(b.x), a.y / safe(b.y), a.z / safe(b.z)};
}

}  // namespace

// Takes the first match in visiting order and looks through inactive nodes too, since several
// named parts are built hidden. A missing name throws, so a mismatch between a builder and its
// wiring shows as soon as the element is wired.
Node& FindNamed(Node& root, std::string_view name) {
  Node* found = nullptr;
  root.Visit(
      [&](Node& node) {
        if (!found && node.Name() == name) found = &node;
      },
      Inactive::Include);
  if (!found) throw std::invalid_argument(std::string("no node ") + std::string(name));
  return *found;
}

// Index 1 gives "Skin_04"; -1, an empty slot, gives "default", as does an index past the table.
std::string UIMagicCauldronElixir::GetInitSkinName(int index) {
  return index >= 0 && index < static_cast<int>(kSkins.size()) ? kSkins[index] : "default";
}

eColorType UIMagicCauldronElixir::GetMarkColor(int index) {
  return index >= 0 && index < static_cast<int>(kMarks.size()) ? kMarks[index] : eColorType::None;
}

// Index 2 is orange and gives "magic_cauldron/mark_orange"; an index without a colour gives an
// empty sprite.
Sprite UIMagicCauldronElixir::GetMarkSprite(int index) {
  const eColorType color = GetMarkColor(index);
  if (color == eColorType::None) return {};
  std::string name = EnumName(color);
  // The unsigned char matters: tolower is undefined for a negative char other than EOF.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return Sprite("magic_cauldron/mark_" + name);
}

void UIMagicCauldronElixir::ChangeSkin(ClipPlayer& graphic, int index) {
  graphic.SetSkin(GetInitSkinName(index));
}

void UIMagicCauldronElixir::PlayAnim(ClipPlayer& graphic, EMagicCauldronElixir anim, bool isLoop) {
  const char* name = AnimName(anim);
  if (!name) return;
  graphic.Play(name, isLoop);
}

Vec3 UIMagicCauldronElixir::CopyLossyScale(const Node& source, const Node& target) {
  const Node* parent = target.Parent();
  return Divide(source.WorldScale(), parent ? parent->WorldScale() : Vec3(1));
}

void UIMagicCauldronElixir::Init(int index) {
  _id = index;
  ChangeSkin(*bottle, index);
  _tray = {};
}

// Leaving a slot empties it: the colour goes to -1 before Refresh, which then hides the jam.
// Linking to the same slot again changes nothing, and null just unlinks. The new slot's own
// reference is set by SetElixir.
void UIMagicCauldronElixir::LinkTray(UIMagicCauldronElixirTray* tray) {
  if (UIMagicCauldronElixirTray* old = _tray.Get(); old && old != tray) {
    old->SetColorIdx(-1);
    old->ClearElixir();
    old->Refresh();
  }
  _tray = tray ? Ref<UIMagicCauldronElixirTray>(*tray) : Ref<UIMagicCauldronElixirTray>();
}

void UIMagicCauldronElixir::ResetPosition() {
  if (!_tray) return;
  GetNode().SetPosition(_tray->MoveRect().Position());
  bottleHolder->SetLocalScale(CopyLossyScale(_tray->MoveRect(), *bottleHolder));
}

// The bottle takes the place of the slot's drawn jam, so that jam is hidden to avoid showing it
// twice.
void UIMagicCauldronElixir::ReadyToMove() {
  GetNode().SetActive(true);
  if (!_tray) return;
  _tray->HideElixirImage();
  ResetPosition();
}

void UIMagicCauldronElixir::HideElixir() {
  GetNode().SetActive(false);
  if (_tray) _tray->Refresh();
}

// Built from the absolute width, so repeated calls with the same flag do not flip it back.
void UIMagicCauldronElixir::SetAnimFlip(bool isFlip) {
  Node& rig = bottle->GetNode();
  const Vec3 scale = rig.LocalScale();
  rig.SetLocalScale({isFlip ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
}

void UIMagicCauldronElixir::PlayAnim(EMagicCauldronElixir anim, bool isLoop) {
  PlayAnim(*bottle, anim, isLoop);
  // The slow speed stays on the player until OnDisable restores it.
  if (anim == EMagicCauldronElixir::Start_01) bottle->timeScale = kAppearSpeed;
}

// A jump or move cut off by hiding may not reach the lines that clear its flag, so both are
// cleared here.
void UIMagicCauldronElixir::OnDisable() {
  _isJumping = false;
  _isReposition = false;
  if (bottle) bottle->timeScale = 1;
}

void UIMagicCauldronElixir::StartAnim() { Run(Appear()); }

Task<> UIMagicCauldronElixir::Appear() {
  ReadyToMove();
  // The slot may be placed by layout during this frame, so the position is taken again after it.
  co_await NextFrame();
  ResetPosition();
  PlayAnim(EMagicCauldronElixir::Start_01, false);
  co_await Delay(kAppearSeconds);
  HideElixir();
}

Vec3 UIMagicCauldronElixir::Target() const {
  return _tray ? _tray->MoveRect().Position() : GetNode().Position();
}

// Both tweens share time and ease, so size and position arrive together. With an arc of 0 the path
// is straight.
Tween UIMagicCauldronElixir::Travel(float arc) {
  const Vec3 start = GetNode().Position();
  if (_tray)
    tween::Scale(*bottleHolder, CopyLossyScale(_tray->MoveRect(), *bottleHolder), kMoveTime)
        .SetEase(Ease::InOutQuad);
  return tween::Value(*this, 0, 1, kMoveTime,
                      [this, start, arc](float t) {
                        // Read on every step, so the bottle still lands in a slot that shifts
                        // during the flight.
                        const Vec3 target = Target();
                        const float along = std::clamp(t, 0.0f, 1.0f);
                        // The lift is 0 at both ends and equals the arc at t = 0.5; at t = 0.25 it
                        // is 4 * 0.25 * 0.75, three quarters of the arc.
                        GetNode().SetPosition(start + (target - start) * along +
                                              Vec3(0, 4 * arc * t * (1 - t), 0));
                      })
      .SetEase(Ease::InOutQuad);
}

Task<> UIMagicCauldronElixir::JumpToTray(Action onComplete) {
  _isJumping = true;
  PlayAnim(EMagicCauldronElixir::Start_02, false);
  const Tween jump = Travel(kJumpPower);
  co_await Delay(kMoveTime - kLandingLead);
  PlayAnim(EMagicCauldronElixir::Mid, false);
  bottle->Queue(AnimName(EMagicCauldronElixir::Start_00), true);
  co_await jump;
  // The flag drops at touchdown, while the callback waits out the settling time.
  _isJumping = false;
  co_await Delay(kAfterLanding);
  // Called before the hide, while the bottle is still active and shows the jam.
  if (onComplete) onComplete();
  HideElixir();
}

Task<> UIMagicCauldronElixir::Reposition(Action onComplete) {
  _isReposition = true;
  // Two travels at once would both write the position, so the earlier one is stopped first.
  _sequenceReposition.Kill();
  _sequenceReposition = Travel(0);
  co_await _sequenceReposition;
  _isReposition = false;
  if (onComplete) onComplete();
  HideElixir();
}

// Slots are reused, so this undoes what an earlier try left: the reveal shrinks a wrong jam to 0,
// and the scales go back to 1 here. It makes the slot tappable; a caller that wants it locked sets
// interactable afterwards.
void UIMagicCauldronElixirTray::Init(int id, int colorIdx, bool isTrueColor, Callback onClick,
                                     IMagicCauldronService* service, IToolTipService* toolTip) {
  _id = id;
  _colorIdx = colorIdx;
  _isTrueColor = isTrueColor;
  _onClick = std::move(onClick);
  _service = service;
  _toolTip = toolTip;
  _elixir = {};
  rightChoose->SetActive(isTrueColor);
  elixirImg->GetNode().SetLocalScale(1);
  brokenImg->GetNode().SetLocalScale(1);
  PlayAnim(isTrueColor ? Anim::End_03 : Anim::Start_00, true);
  interactable = true;
  Refresh();
}

// A colour below 0 shows neither picture; otherwise just one of jam and broken jar shows, by
// _isTrueColor. Without a service the tints stay as they were.
void UIMagicCauldronElixirTray::Refresh() {
  Node& jam = elixirImg->GetNode();
  if (_colorIdx < 0) {
    jam.SetActive(false);
    brokenImg->GetNode().SetActive(false);
    return;
  }
  jam.SetActive(_isTrueColor);
  brokenImg->GetNode().SetActive(!_isTrueColor);
  UIMagicCauldronElixir::ChangeSkin(*elixirImg, _colorIdx);
  brokenMark->SetSprite(UIMagicCauldronElixir::GetMarkSprite(_colorIdx));
  if (!_service) return;
  const Rgba color = _service->GetElixirColor(_colorIdx);
  brokenImg->color = color;
  fxColor->color = color;
}

// LinkTray first empties the slot the bottle came from. There is no Refresh here, because the
// moving bottle shows the jam until HideElixir refreshes the slot.
void UIMagicCauldronElixirTray::SetElixir(UIMagicCauldronElixir& bottle) {
  _isTrueColor = true;
  _colorIdx = bottle.ID();
  bottle.LinkTray(this);
  _elixir = bottle;
}

void UIMagicCauldronElixirTray::RemoveElixir() {
  _colorIdx = -1;
  _elixir = {};
  Refresh();
}

void UIMagicCauldronElixirTray::HideElixirImage() { elixirImg->GetNode().SetActive(false); }

bool UIMagicCauldronElixirTray::IsTickShown() const { return rightChoose->IsActiveSelf(); }

void UIMagicCauldronElixirTray::ShowInfo(Node& rect, const std::string& text) const {
  if (!_toolTip) return;
  _toolTip->ShowTooltipInfo(GameHelper::GetPosUI(rect, 0, 0.5f),
                            GameHelper::GetPosUI(rect, 0, -0.5f), text, &rect);
}

void UIMagicCauldronElixirTray::OnClickElixir() {
  if (!interactable) return ShowInfo(elixirImg->GetNode(), "This jam is in the correct place!");
  if (_onClick) _onClick(*this);
}

void UIMagicCauldronElixirTray::OnClickBroken() {
  ShowInfo(brokenImg->GetNode(), "Wrong jam!<br>Try different jam!");
}

void UIMagicCauldronElixirTray::PlayAnim(Anim anim, bool isLoop) {
  UIMagicCauldronElixir::PlayAnim(*elixirImg, anim, isLoop);
}

Task<> UIMagicCauldronElixirTray::SetNonInteractable(bool isTrueColor) {
  interactable = false;
  _isTrueColor = isTrueColor;
  Node& jam = elixirImg->GetNode();
  jam.SetActive(true);
  if (isTrueColor) {
    brokenImg->GetNode().SetActive(false);
    // The tick is already there for a slot solved in an earlier try, so its effects are not
    // repeated.
    if (IsTickShown()) co_return;
    rightChoose->SetActive(true);
    if (auto* tick = rightChoose->Get<Image>()) {
      tick->color = Rgba(0, 0, 0, 0);
      tween::Tint(*tick, Rgba(1, 1, 1, 1), 2 * kAnimTime);
    }
    fxSuccess->SetActive(true);
    tween::Scale(*fxSuccess, 1.3f, kAnimTime).From(0.3f).SetEase(Ease::OutBack);
    PlayAnim(Anim::End_02, false);
    elixirImg->Queue(AnimName(Anim::End_03), true);
    if (auto* audio = IAudioService::TryGet()) audio->PlaySoundUI(soundCorrect);
    co_await Delay(kCorrectWait);
    // Runs on its own so the row need not wait: the glow lasts 0.5 + 0.3 s, while the next slot
    // starts after 0.5 s.
    Run([this]() -> Task<> {
      co_await Delay(kFxHideDelay);
      fxSuccess->SetActive(false);
    });
    co_return;
  }
  fxFailed->SetActive(true);
  tween::Scale(*fxFailed, 1.4f, kAnimTime).From(0.4f);
  Node& splash = fxColor->GetNode();
  splash.SetActive(true);
  tween::Scale(splash, 1.6f, kAnimTime).From(0.5f).SetEase(Ease::OutQuad);
  if (auto* audio = IAudioService::TryGet()) audio->PlaySoundUI(soundBreakGlass);
  // The jam has to be gone before the broken jar pops up from 0 in its place.
  co_await tween::Scale(jam, 0, kAnimTime).SetEase(Ease::InBack);
  jam.SetActive(false);
  fxFailed->SetActive(false);
  splash.SetActive(false);
  Node& broken = brokenImg->GetNode();
  broken.SetActive(true);
  broken.SetLocalScale(0);
  co_await tween::Scale(broken, 1, kAnimTime).SetEase(Ease::OutBack);
}

// Hides the slots but keeps them, so Obtain can use them again.
void UIMagicCauldronNonInteractableTray::Free() {
  for (const auto& tray : trays) {
    if (tray) tray->GetNode().SetActive(false);
  }
}

void UIMagicCauldronNonInteractableTray::SetHolderSize(float size) {
  trayHolder->SetLocalScale(size);
}

// Mounts slots until the index exists: asking for index 4 with 2 present adds three. A new slot is
// built inactive, so it is switched on here.
UIMagicCauldronElixirTray& UIMagicCauldronNonInteractableTray::Obtain(int index) {
  while (static_cast<int>(trays.size()) <= index)
    trays.emplace_back(*Mount(*trayHolder, JamSlot()).Get<UIMagicCauldronElixirTray>());
  UIMagicCauldronElixirTray& tray = *trays[index];
  tray.GetNode().SetActive(true);
  return tray;
}

// For a row {0, 2, 1} against the order {0, 1, 2}, slot 0 is right and the others are broken. A
// slot past the end of the order counts as wrong.
void UIMagicCauldronNonInteractableTray::SetData(const std::vector<int>& tried,
                                                 const std::vector<int>& result,
                                                 IMagicCauldronService* service,
                                                 IToolTipService* toolTip) {
  Free();
  for (int i = 0; i < static_cast<int>(tried.size()); ++i) {
    const bool right = i < static_cast<int>(result.size()) && tried[i] == result[i];
    UIMagicCauldronElixirTray& tray = Obtain(i);
    tray.Init(i, tried[i], right, nullptr, service, toolTip);
    tray.interactable = false;
  }
}

// Takes its rows by value, since the caller's vectors may change while the slots are revealed one
// by one.
Task<> UIMagicCauldronNonInteractableTray::SetNonInteractable(std::vector<int> tried,
                                                              std::vector<int> result) {
  for (int i = 0; i < static_cast<int>(tried.size()) && i < static_cast<int>(trays.size()); ++i) {
    UIMagicCauldronElixirTray& tray = *trays[i];
    // Unlinking sets the slot's colour to -1, so the tried colour is written after it.
    if (UIMagicCauldronElixir* bottle = tray.Elixir()) bottle->LinkTray(nullptr);
    tray.ClearElixir();
    tray.SetColorIdx(tried[i]);
    co_await tray.SetNonInteractable(i < static_cast<int>(result.size()) && tried[i] == result[i]);
  }
}

// Each bit of the solved mask locks one slot: 5 is binary 101 and locks slots 0 and 2. The slots
// start without a colour, and the row stays invisible until ShowTray.
void UIMagicCauldronInteractableTray::Init(IMagicCauldronService& service, int maxColor,
                                           UIMagicCauldronElixirTray::Callback onClick,
                                           IToolTipService* toolTip) {
  _service = &service;
  _maxColor = maxColor;
  const int solved = service.GetCurrentRight();
  Free();
  for (int i = 0; i < maxColor; ++i) {
    const bool locked = (solved >> i) & 1;
    UIMagicCauldronElixirTray& tray = Obtain(i);
    tray.Init(i, -1, locked, onClick, &service, toolTip);
    tray.interactable = !locked;
  }
  HideTray();
}

// Slots past _maxColor may remain from a stage with more colours and are left out.
void UIMagicCauldronInteractableTray::RemoveAllElixir() {
  for (int i = 0; i < _maxColor && i < static_cast<int>(trays.size()); ++i)
    trays[i]->RemoveElixir();
}

void UIMagicCauldronInteractableTray::SetElixirToTray(int slot, UIMagicCauldronElixir& bottle) {
  trays.at(slot)->SetElixir(bottle);
}

// A full row also gives 0, so IsCompleteTray has to tell the two apart.
int UIMagicCauldronInteractableTray::GetIndexEmptyTray() const {
  for (int i = 0; i < _maxColor && i < static_cast<int>(trays.size()); ++i) {
    if (!trays[i]->Elixir()) return i;
  }
  return 0;
}

bool UIMagicCauldronInteractableTray::IsCompleteTray() const {
  for (int i = 0; i < _maxColor && i < static_cast<int>(trays.size()); ++i) {
    if (!trays[i]->Elixir()) return false;
  }
  return true;
}

bool UIMagicCauldronInteractableTray::IsContainElixir(const UIMagicCauldronElixir& bottle) const {
  return std::ranges::any_of(trays, [&](const auto& tray) { return tray->Elixir() == &bottle; });
}

// The slots stay active while invisible, so bottles can still be aimed at their positions.
void UIMagicCauldronInteractableTray::HideTray() { canvasGroup->alpha = 0; }
void UIMagicCauldronInteractableTray::ShowTray() { canvasGroup->alpha = 1; }

Element JamGraphic(float scale) {
  return Element("JamGraphic")
      .Size(kJamSize.x, kJamSize.y)
      .Scale(scale)
      .Add(Element(kRig)
               .Size(kJamSize.x, kJamSize.y)
               .Add(Picture("magic_cauldron/jam").Name("Jam"),
                    Picture("magic_cauldron/glass").Name("Glass"),
                    Picture("magic_cauldron/lid").Name("Lid").At(anchor::kTop, {0, -30}),
                    Icon(Sprite(), kMarkSide).Name("Mark").At(anchor::kBottom, {0, 30}),
                    Icon("particle/spark", 90)
                        .Name("Shine")
                        .Hidden()
                        .At(anchor::kTopRight, {-16, -44})))
      .Finally([](Node& node) {
        ClipPlayer& player = node.Add<ClipPlayer>();
        for (Clip& clip : JamClips()) player.Add(std::move(clip));
        for (int i = 0; i < static_cast<int>(std::size(kSkinLooks)); ++i) {
          const SkinLook& look = kSkinLooks[i];
          // Skin_02 stands at index 2 of kSkins and gets the orange mark; "default" is not found,
          // gives 7 and gets none.
          const int colour = static_cast<int>(
              std::ranges::find(kSkins, std::string_view(look.name)) - kSkins.begin());
          const Sprite mark = UIMagicCauldronElixir::GetMarkSprite(colour);
          Skin skin(look.name);
          skin.Tint(kJam, look.jam).Tint(kLid, look.lid).Show(kMark, !mark.IsEmpty());
          if (!mark.IsEmpty()) skin.Picture(kMark, mark);
          player.Add(skin);
        }
        player.SetSkin("default");
        player.Play();
      });
}

Element JamBottle() {
  return Element("Elixir")
      .Size(kJamSize.x, kJamSize.y)
      .Add(Element("Holder").Size(kJamSize.x, kJamSize.y).Add(JamGraphic()).Name("bottleHolder"))
      .Finally([](Node& node) {
        auto& bottle = node.Add<UIMagicCauldronElixir>();
        bottle.bottleHolder = FindNamed(node, "bottleHolder");
        bottle.bottle =
            *FindNamed(node, "bottleHolder").GetInChildren<ClipPlayer>(Inactive::Include);
        node.SetActive(false);
      });
}

Element JamSlot() {
  return Tappable("btnJamSlot",
                  Stack(kSlotSize, Rounded(Rgba(0.16f, 0.1f, 0.37f, 0.22f), 34).Stretch(),
                        Element("Holder").Size(kJamSize.x, kJamSize.y).Name("elixirHolder"),
                        JamGraphic().Name("elixirImg"),
                        Icon("particle/puff", 170).Name("fxColor").Hidden(),
                        Picture("magic_cauldron/broken")
                            .Name("brokenImg")
                            .Add(Icon(Sprite(), kBrokenMarkSide)
                                     .Name("brokenMark")
                                     .At(anchor::kBottom, {0, 12}))
                            .Hidden(),
                        Icon("particle/spark", 150).Name("fxSuccess").Hidden(),
                        Icon("particle/puff", 150).Name("fxFailed").Hidden(),
                        Icon("icon/check", 58).Name("rightChoose").At(anchor::kTopRight, {-8, -8})))
      .Finally([](Node& node) {
        auto& tray = node.Add<UIMagicCauldronElixirTray>();
        tray.elixirHolder = FindNamed(node, "elixirHolder");
        tray.elixirImg = *FindNamed(node, "elixirImg").Get<ClipPlayer>();
        tray.brokenImg = *FindNamed(node, "brokenImg").Get<Image>();
        tray.brokenMark = *FindNamed(node, "brokenMark").Get<Image>();
        tray.fxColor = *FindNamed(node, "fxColor").Get<Image>();
        tray.fxSuccess = FindNamed(node, "fxSuccess");
        tray.fxFailed = FindNamed(node, "fxFailed");
        tray.rightChoose = FindNamed(node, "rightChoose");
        if (auto* button = node.Get<VButton>()) {
          button->RegisterOnClick(tray, [&tray] {
            // One button covers both pictures, so the tap is answered by whichever is showing.
            if (tray.brokenImg->GetNode().IsActiveSelf()) return tray.OnClickBroken();
            tray.OnClickElixir();
          });
        }
        node.SetActive(false);
      });
}

// The width leaves room for seven slots: 7 * (140 + 14) = 1078. Both kinds share the slot holder;
// the selecting row also gets the canvas group whose alpha HideTray and ShowTray set.
Element TrayRow(bool interactable) {
  return Element(interactable ? "SelectingRow" : "TriedRow")
      .Size(7 * (kSlotSize.x + kSlotGap), kSlotSize.y)
      .Add(Row({.gap = kSlotGap}).Name("trayHolder"))
      .Finally([interactable](Node& node) {
        UIMagicCauldronNonInteractableTray* row =
            interactable ? &node.Add<UIMagicCauldronInteractableTray>()
                         : &node.Add<UIMagicCauldronNonInteractableTray>();
        row->trayHolder = FindNamed(node, "trayHolder");
        if (interactable) {
          static_cast<UIMagicCauldronInteractableTray*>(row)->canvasGroup = node.Add<CanvasGroup>();
        }
      });
}

}  // namespace boltara::MagicCauldron
