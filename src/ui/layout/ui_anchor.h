#pragma once

#include "engine/scene/component.h"

namespace boltara {

// Makes its node a point at a corner, the middle of an edge or the centre of its parent.
class UIAnchor final : public Component {
 public:
  enum class AnchorType { TopLeft, Top, TopRight, Left, Center, Right, BotLeft, Bot, BotRight };

  explicit UIAnchor(AnchorType anchorType = AnchorType::TopLeft) : anchorType(anchorType) {}

  void UpdateAnchor();

  AnchorType anchorType;

 protected:
  void OnStart() override { UpdateAnchor(); }
};

}  // namespace boltara
