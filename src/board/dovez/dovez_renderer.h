#pragma once

#include "contracts/board_colors.h"
#include "engine/scene/component.h"

namespace boltara {

class Dovez;
class Level;
class MeshRenderer;

// Gives a screw the mesh of its shape and paints it.
class DovezRenderer : public Component {
 public:
  void Init(const Level& level, const Dovez& screw);
  void SetColor(eColorType color);
  // While a body that the screw holds is see-through.
  void OutLine();
  void UnOutLine();

  MeshRenderer* Renderer() const { return _renderer.Get(); }

 protected:
  void OnCreate() override;

 private:
  void ShowMark(eColorType color);

  Ref<MeshRenderer> _renderer, _mark;
  EDovezShape _shape = EDovezShape::None;
};

}  // namespace boltara
