/*
 * Measures the world box round the renderers of a group of bodies anew at each update.
 * LevelBounderHandle does it for the obstacles of the level given to SetLevel, and raises the
 * result whether or not it has changed; without a level it does nothing. LevelBounder does it for
 * the parts below its node and keeps the result in levelBounds.
 */
#include "board/progress/level_bounders.h"

#include "board/level/level.h"
#include "board/obstacles/object_part.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

template <class Body>
Bounds BoundsOf(const std::vector<Ref<Body>>& bodies) {
  Bounds bounds;
  for (const Ref<Body>& body : bodies) {
    if (!body) continue;
    for (const Ref<MeshRenderer>& renderer : body->Renders()) {
      if (renderer) bounds.Enclose(renderer->WorldBounds());
    }
  }
  return bounds;
}

}  // namespace

void LevelBounderHandle::OnCreate() { Services::Set<ILevelBounderService>(*this); }

void LevelBounderHandle::SetLevel(Level& level) { _level = level; }

void LevelBounderHandle::OnUpdate() {
  if (!_level) return;
  _bounds = BoundsOf(_level->Obstacles());
  _onBoundChanged.Raise(_bounds);
}

Subscription LevelBounderHandle::RegisterOnBoundChanged(
    const Object& owner, std::function<void(const Bounds&)> listener) {
  return _onBoundChanged.Subscribe(owner, std::move(listener));
}

void LevelBounder::OnCreate() {
  const std::vector<ObjectPart*> parts = GetNode().GetAllInChildren<ObjectPart>();
  // The list is fixed here: a part that Free later moves to the level's root still counts.
  _dynamicObstacles.assign(parts.begin(), parts.end());
}

void LevelBounder::OnUpdate() { levelBounds = BoundsOf(_dynamicObstacles); }

}  // namespace boltara
