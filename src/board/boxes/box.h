#pragma once

#include <span>
#include <vector>

#include "board/contracts/view_services.h"
#include "contracts/board_colors.h"
#include "contracts/board_tools.h"
#include "engine/audio/sound_clip.h"
#include "engine/tween/curve.h"
#include "framework/services/needs.h"

namespace boltara {

class BoxAnimation;
class BoxCloseParticle;
class CanvasGroup;
class Hole;
class IColor;
class Image;
class IMagnet;

// Takes one to three screws of one colour. When the last has landed it closes and leaves.
class Box : public Component, public Needs<IGameCamera, IFastModeService*> {
 public:
  static constexpr int kMostHoles = 3;

  void Init(IGameCamera& camera, IFastModeService* fastMode) override;

  // A shape for each hole, or none to leave them plain.
  void SetData(eColorType color, std::span<const EDovezShape> shapes);
  void SetOnCompleted(std::function<void(Box&)> callback) { _onCompleted = std::move(callback); }

  eColorType Color() const { return _color; }
  // It is coming in, or closing and leaving.
  bool IsAnimating() const { return _isAnimating; }
  bool IsCompleted() const { return _isCompleted; }
  bool IsDovezMovingInside() const;
  // The first free hole that takes the colour and shape, or null.
  Hole* GetMatchHole(const IColor& color) const;
  // The first free hole, or null.
  Hole* GetEmptyHole() const;

  // Has a box of each colour, its lid, its burst and its holes of each shape made before play first
  // shows them, at the size of this box.
  void MakePicturesAhead(std::span<const eColorType> colors,
                         std::span<const EDovezShape> shapes) const;

  Task<> Appear();
  Task<> CloseBox();
  Task<> Disappear();
  void CompleteBox();
  void CompleteScrews();

  std::vector<Ref<Hole>> holes;
  Ref<Image> imgBoxDown, imgBoxCover;
  // What moves when the box comes and goes, and its opacity.
  Ref<Node> root;
  Ref<CanvasGroup> rootGroup;
  Curve curveDisappearing;
  Ref<BoxAnimation> boxAnimation;
  // Empty on a board without boosters.
  Ref<IMagnet> magnet;
  SoundClip clipAppear;
  Ref<BoxCloseParticle> vfxClose;

 protected:
  void OnCreate() override;

 private:
  bool IsFastMode() const;
  void CheckCompleteBox();
  Task<> CloseAndLeave();

  Ref<IGameCamera> _camera;
  Ref<IFastModeService> _fastMode;
  eColorType _color = eColorType::None;
  bool _isAnimating = false;
  bool _isCompleted = false;
  std::function<void(Box&)> _onCompleted;
};

}  // namespace boltara
