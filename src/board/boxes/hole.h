#pragma once

#include "board/contracts/color.h"
#include "board/contracts/hole.h"
#include "engine/scene/component.h"

namespace boltara {

class Image;
class MeshRenderer;

// The place of one screw, in a box or in the temporary row.
class Hole : public Component, public IColor, public IHole {
 public:
  explicit Hole(DovezState state) : _state(state) {}

  eColorType Color() const override { return _color; }
  EDovezShape Shape() const override { return _shape; }
  void SetColor(eColorType color);
  void SetShape(EDovezShape shape);
  // Has the picture of a hole of that shape made before play first shows one.
  void MakePictureAhead(EDovezShape shape) const;

  Node& GetRootTransform() override { return *dovezRoot; }
  void LinkDovez(Dovez& screw) override;
  void UnlinkDovez(Dovez& screw) override;
  void EndMove(Dovez& screw) override;
  DovezState GetDovezState() const override { return _state; }

  // The screw whose hole this is, and the same one while it is still on its way.
  Dovez* LinkingDovez() const { return _linkingDovez.Get(); }
  Dovez* MovingDovez() const { return _movingDovez.Get(); }
  bool IsLinked() const { return LinkingDovez() != nullptr; }
  bool IsAnimating() const { return MovingDovez() != nullptr; }
  bool IsActive() const;
  bool IsFree() const { return IsActive() && !IsLinked(); }

  // When a screw has landed, and when one leaves.
  Subscription RegisterOnLinked(const Object& owner, Action callback);
  // Flattens the screw, so that a lid can close over it.
  void ScaleDownY();
  void ResetHandle();

  Ref<Node> dovezRoot;
  // Shows a star for that shape, until its screw is in.
  Ref<Image> picture;
  // The colour's mark, faint, while the hole waits for its screw. Only in boxes.
  Ref<MeshRenderer> mark;

 private:
  void ShowShape(EDovezShape shape);
  void ShowMark();

  DovezState _state;
  eColorType _color = eColorType::None;
  EDovezShape _shape = EDovezShape::None;
  Ref<Dovez> _linkingDovez, _movingDovez;
  Signal<> _onLinked;
};

}  // namespace boltara
