/*
 * Finds out from where a screw can be seen by casting rays instead of turning the model. Look
 * moves an imagined eye around the model, at the real eye's distance, through directions prepared
 * by Rings. The side it returns is in the model's space, so it stays valid when the model turns
 * and can be passed to Face later.
 */
#include "playtest/sight.h"

#include "board/contracts/layer_mask_config.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/obstacles/obstacle.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

std::vector<Vec3> Rings(std::initializer_list<float> tilts, int perRing) {
  // Straight above comes first, then the rings in the order given: a glance has 1 + 2 * 7 = 15
  // directions, a search 1 + 9 * 36 = 325.
  std::vector<Vec3> directions{kUp};
  for (const float tilt : tilts) {
    for (int i = 0; i < perRing; ++i) {
      // Each ring starts at another angle, so that no slit falls between all of them.
      const float around = 360.0f * static_cast<float>(i) / static_cast<float>(perRing) + tilt;
      directions.push_back(AngleAxis(around, kUp) * (AngleAxis(tilt, kRight) * kUp));
    }
  }
  return directions;
}

Vec3 Eye() { return Camera::Main()->GetNode().Position(); }

}  // namespace

Sight::Sight(Level& level)
    : _model(*level.DragContainer()),
      _glance(Rings({30, 58}, 7)),
      _search(Rings({10, 20, 30, 40, 50, 60, 68, 75, 82}, 36)) {}

Sight::View Sight::Look(const Dovez& screw, Effort effort) const {
  const Vec3 head = screw.GetNode().Position();
  const float distance = glm::distance(Eye(), _model.Position());
  View view;
  for (const Vec3& direction : effort == Effort::Glance ? _glance : _search) {
    // Goes out from the head along the direction, then pulls that point onto the sphere around the
    // model's centre on which the eye moves.
    const Vec3 side =
        Normalized(head + screw.GetNode().Rotation() * direction * distance - _model.Position());
    const Vec3 eye = _model.Position() + side * distance;
    // Two hits are enough: the screw comes first if it is in plain sight, or second if a single
    // thing covers it.
    std::array<RayHit, 2> buffer;
    const auto hits = Physics::RaycastAll({eye, Normalized(head - eye)}, glm::distance(eye, head),
                                          LayerMaskConfig::CLICK_LAYER_MASK, buffer);
    const auto isScrew = [&](size_t i) {
      return i < hits.size() && &hits[i].GetNode() == &screw.GetNode();
    };
    if (isScrew(0)) return {.side = glm::inverse(_model.Rotation()) * side};
    // The first cover found is kept, but the search goes on, as a later direction may still show
    // the screw plainly.
    if (!view.cover && isScrew(1)) view.cover = hits[0].GetNode().GetInParents<Obstacle>();
  }
  return view;
}

Quat Sight::TurnToFace(Vec3 side) const {
  // The result is a turn in world space, so Face applies it on top of the present rotation.
  return FromToRotation(_model.Rotation() * side, Normalized(Eye() - _model.Position()));
}

void Sight::Face(Vec3 side) const {
  _model.SetRotation(glm::normalize(TurnToFace(side) * _model.Rotation()));
}

}  // namespace boltara
