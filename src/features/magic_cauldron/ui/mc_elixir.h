#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/board_colors.h"
#include "engine/audio/sound_clip.h"
#include "engine/canvas/sprite.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "ui/theme/element.h"

namespace boltara {

class CanvasGroup;
class ClipPlayer;
class IMagicCauldronService;
class IToolTipService;
class Image;

namespace MagicCauldron {

class UIMagicCauldronElixirTray;

// A jam bottle, one for each colour of the stage. It shows only while it moves: jumping to a slot,
// sliding along the shelf, appearing, flying to the pot. At rest the slot it belongs to draws the
// jam itself.
class UIMagicCauldronElixir final : public Component {
 public:
  // The clips of a jam, by the names that the bottle and a slot's jam share.
  enum class EMagicCauldronElixir {
    None,
    Broken,
    End_01,
    End_02,
    End_03,
    Mid,
    PourWater,
    Start_01,
    Start_02,
    Start_03,
    Start_00
  };
  static constexpr float kJumpPower = 200;
  static constexpr float kMoveTime = 0.45f;

  // The skin of a colour; "default" for any other index.
  static std::string GetInitSkinName(int index);
  // The screw colour whose mark a jam colour carries, so that the jams are told apart by shape as
  // well as by hue; None for any other index.
  static eColorType GetMarkColor(int index);
  // That mark's picture; empty for any other index.
  static Sprite GetMarkSprite(int index);
  static void ChangeSkin(ClipPlayer& graphic, int index);
  static void PlayAnim(ClipPlayer& graphic, EMagicCauldronElixir anim, bool isLoop);
  // The local scale that gives the target the world scale of the source.
  static Vec3 CopyLossyScale(const Node& source, const Node& target);

  void Init(int index);
  void LinkTray(UIMagicCauldronElixirTray* tray);
  void ResetPosition();
  void ReadyToMove();
  void HideElixir();
  void SetAnimFlip(bool isFlip);
  void PlayAnim(EMagicCauldronElixir anim, bool isLoop);
  void StartAnim();
  Task<> JumpToTray(Action onComplete);
  Task<> Reposition(Action onComplete);

  UIMagicCauldronElixirTray* Tray() const { return _tray.Get(); }
  int ID() const { return _id; }
  bool IsJumping() const { return _isJumping; }
  bool IsReposition() const { return _isReposition; }

  Ref<Node> bottleHolder;
  Ref<ClipPlayer> bottle;

 protected:
  void OnDisable() override;

 private:
  Task<> Appear();
  // The tray's place, read anew at every step so that a moving tray is still met.
  Vec3 Target() const;
  Tween Travel(float arc);

  Ref<UIMagicCauldronElixirTray> _tray;
  int _id = -1;
  bool _isJumping = false;
  bool _isReposition = false;
  Tween _sequenceReposition;
};

// A place for one jam: on the shelf, in the row being filled, or in a past try, where it shows the
// jam as right (a tick and a glowing jam) or wrong (a broken mark in the jam's colour).
class UIMagicCauldronElixirTray final : public Component {
 public:
  using Callback = std::function<void(UIMagicCauldronElixirTray&)>;
  static constexpr float kAnimTime = 0.5f;

  void Init(int id, int colorIdx, bool isTrueColor, Callback onClick,
            IMagicCauldronService* service, IToolTipService* toolTip);
  void Refresh();
  void SetElixir(UIMagicCauldronElixir& bottle);
  void RemoveElixir();
  void HideElixirImage();
  void OnClickElixir();
  void OnClickBroken();
  void PlayAnim(UIMagicCauldronElixir::EMagicCauldronElixir anim, bool isLoop);
  Task<> SetNonInteractable(bool isTrueColor);

  // Where a bottle stands on this slot.
  Node& MoveRect() const { return *elixirHolder; }
  UIMagicCauldronElixir* Elixir() const { return _elixir.Get(); }
  void ClearElixir() { _elixir = {}; }
  int ID() const { return _id; }
  int ColorIdx() const { return _colorIdx; }
  void SetColorIdx(int colorIdx) { _colorIdx = colorIdx; }
  bool IsTickShown() const;

  bool interactable = true;
  bool IsDefaultTray = false;
  Ref<Node> elixirHolder, rightChoose, fxSuccess, fxFailed;
  Ref<ClipPlayer> elixirImg;
  // The broken mark carries the mark of its jam's colour too.
  Ref<Image> brokenImg, brokenMark;
  // A splash in the jam's colour as a wrong jam breaks.
  Ref<Image> fxColor;
  SoundClip soundBreakGlass{"cauldron_break_glass"}, soundCorrect{"cauldron_correct"};

 private:
  void ShowInfo(Node& rect, const std::string& text) const;

  Ref<UIMagicCauldronElixir> _elixir;
  int _id = -1;
  int _colorIdx = -1;
  bool _isTrueColor = false;
  Callback _onClick;
  IMagicCauldronService* _service = nullptr;
  IToolTipService* _toolTip = nullptr;
};

// A row of slots that shows one past try.
class UIMagicCauldronNonInteractableTray : public Component {
 public:
  UIMagicCauldronElixirTray& GetTray(int index) const { return *trays.at(index); }
  void Free();
  void SetHolderSize(float size);
  void SetData(const std::vector<int>& tried, const std::vector<int>& result,
               IMagicCauldronService* service, IToolTipService* toolTip);
  Task<> SetNonInteractable(std::vector<int> tried, std::vector<int> result);

  std::vector<Ref<UIMagicCauldronElixirTray>> trays;
  Ref<Node> trayHolder;

 protected:
  // A slot of the row's pool, made when the pool runs short.
  UIMagicCauldronElixirTray& Obtain(int index);
};

// The row being filled, with its solved slots and its fade.
class UIMagicCauldronInteractableTray final : public UIMagicCauldronNonInteractableTray {
 public:
  void Init(IMagicCauldronService& service, int maxColor,
            UIMagicCauldronElixirTray::Callback onClick, IToolTipService* toolTip);
  void RemoveAllElixir();
  void SetElixirToTray(int slot, UIMagicCauldronElixir& bottle);
  int GetIndexEmptyTray() const;
  bool IsCompleteTray() const;
  bool IsContainElixir(const UIMagicCauldronElixir& bottle) const;
  void HideTray();
  void ShowTray();
  int MaxColor() const { return _maxColor; }

  Ref<CanvasGroup> canvasGroup;

 private:
  IMagicCauldronService* _service = nullptr;
  int _maxColor = 0;
};

// A stage counter for the scene's own animations to set and advance.
class UITutorial final : public Component {
 public:
  void SetStage(int stage) { currentStage = stage; }
  void NextStage() { ++currentStage; }

  int currentStage = -1;
};

// The node of that name at or below the root, hidden ones included.
Node& FindNamed(Node& root, std::string_view name);

// The jam itself, with its clips and skins: the bottle's graphic and a slot's.
Element JamGraphic(float scale = 1);
Element JamBottle();
Element JamSlot();
// A row of slots; the interactable one also fades.
Element TrayRow(bool interactable);

}  // namespace MagicCauldron
}  // namespace boltara
