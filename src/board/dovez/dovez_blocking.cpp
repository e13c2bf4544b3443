/*
 * Casts rays from a screw to find the bodies that it holds and those over its head, and turns the
 * latter into lists of the screws that must leave first. The order of calls matters: joins come
 * first, because the probes skip bodies that the screw holds itself, and CalculateBlockData must
 * have run for every screw before MergeBlockData walks from one to the next. InitUnblockDovez then
 * shortens the lists as screws leave, and the scores and block tests read what is left.
 */
#include "board/contracts/dovez_blocker.h"
#include "board/contracts/layer_mask_config.h"
#include "board/dovez/dovez.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

// What a screw holds, what lies over it, and whether it can be seen.
namespace boltara {
namespace {

using HitBuffer = std::array<RayHit, 10>;

constexpr float kHiddenScore = 0.5f;

template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T* item) {
  return std::ranges::any_of(list, [item](const Ref<T>& entry) { return entry == item; });
}

}  // namespace

bool Dovez::CreateJoin() {
  _joins.clear();
  _parentJoin = nullptr;
  JoinPartAbove(GetNode());

  HitBuffer buffer;
  const Ray down{HeadPoint(), -GetNode().Up()};
  // The ray starts above the node by the head's height, so that height is added to its length. At
  // world size 1 and a joinDistance of 0.1 it runs from 0.05 above to 0.1 below.
  for (const RayHit& hit : Physics::RaycastAll(down, JoinDistance() + DovezHeight(),
                                               LayerMaskConfig::OBSTACLE_LAYER_MASK, buffer)) {
    if (auto* body = hit.GetNode().GetInParents<IObstacleRaycastJoin>()) JoinBody(*body);
    JoinPartAbove(hit.GetNode());
  }

  if (_joins.empty()) Log::Error("No join found");
  return !_joins.empty();
}

void Dovez::JoinBody(IDovezJoin& body) {
  // A body can be reached both as an ancestor and by the ray, but it must be joined once.
  if (Contains(_joins, &body)) return;
  _joins.emplace_back(body);
  body.Join(*this);
}

// A screw belongs to one model part at most: the first that it finds.
void Dovez::JoinPartAbove(const Node& node) {
  if (_parentJoin) return;
  _parentJoin = node.GetInParents<IObstacleParentJoin>();
  if (_parentJoin) JoinBody(*_parentJoin);
}

void Dovez::UnJoin(bool isGhost) {
  // The list is emptied before the bodies are told, so a second call finds nothing to release.
  for (const Ref<IDovezJoin>& body : std::exchange(_joins, {})) {
    if (body) body->UnJoin(*this, isGhost);
  }
}

bool Dovez::IsJoinContain(int instanceId) const {
  return std::ranges::any_of(_joins, [instanceId](const Ref<IDovezJoin>& body) {
    return body && body->GetInstanceId() == instanceId;
  });
}

const Dovez::BodyList& Dovez::GetListDovezBlock(Vec3 point) const {
  _cacheList.clear();
  HitBuffer buffer;
  const Vec3 up = GetNode().Up();
  // The ray begins below the point and ends BlockDistance above it: at world size 1.1, from 0.055
  // below to 0.275 above.
  const Ray ray{point - up * DovezHeight(), up};
  for (const RayHit& hit : Physics::RaycastAll(ray, BlockDistance() + DovezHeight(),
                                               LayerMaskConfig::BLOCK_DOVEZ_LAYER_MASK, buffer)) {
    auto* body = hit.GetNode().GetInParents<IBlockableDovez>();
    // The ray can also meet the body that the screw is fixed in, which does not hold it back.
    if (body && !IsJoinContain(body->GetInstanceId())) _cacheList.emplace_back(body);
  }
  return _cacheList;
}

bool Dovez::CheckBlock(Vec3 point) const { return !GetListDovezBlock(point).empty(); }

bool Dovez::IsBlocked() const {
  return std::ranges::any_of(ProbePoints(), [this](Vec3 point) { return CheckBlock(point); });
}

bool Dovez::IsBlockedByBlocker() const {
  return std::ranges::any_of(_dovezBlockers, [](const Ref<IDovezBlocker>& blocker) {
    return blocker && blocker->IsBlocked();
  });
}

void Dovez::FeedbackBlocker() {
  for (const Ref<IDovezBlocker>& blocker : _dovezBlockers) {
    if (blocker && blocker->IsBlocked()) blocker->FeedbackBlocked();
  }
}

void Dovez::InitBrothers() {
  // This copies the part's list as it stands, so every screw must have made its joins by now.
  _screwsBrother = _parentJoin ? _parentJoin->DovezJoints() : DovezList();
  std::erase(_screwsBrother, this);
}

void Dovez::CalculateBlockData() {
  _blockScrewsDirect.clear();
  _dovezBlocks.clear();
  for (const Vec3& point : ProbePoints()) {
    for (const Ref<IBlockableDovez>& body : GetListDovezBlock(point)) {
      if (Contains(_dovezBlocks, body.Get())) continue;
      _dovezBlocks.push_back(body);
      // A screw that holds two of these bodies is listed twice; std::erase later removes both
      // entries.
      std::ranges::copy(body->LinkedScrews(), std::back_inserter(_blockScrewsDirect));
    }
  }

  _screwsNeighbor.clear();
  for (const Ref<Dovez>& other : _blockScrewsDirect) {
    // During the first build the other list is still empty if that screw has not been calculated
    // yet, so a pair is recorded once, by the later of the two.
    if (other != this && Contains(other->_blockScrewsDirect, this))
      _screwsNeighbor.push_back(other);
  }
}

void Dovez::MergeBlockData() {
  _blockScrews.clear();
  std::unordered_set<const Dovez*> seen;
  CollectBlockers(*this, seen);
}

void Dovez::CollectBlockers(const Dovez& blocked, std::unordered_set<const Dovez*>& seen) {
  for (const Ref<IBlockableDovez>& body : blocked._dovezBlocks) {
    for (const Ref<Dovez>& holder : body->LinkedScrews()) {
      // This check ends the walk where blocking is circular. If A lies under a body held by B, and
      // B under one held by C, A collects B and C; if C in turn lies under a body held by A, A is
      // added too and the walk stops.
      if (!seen.insert(holder.Get()).second) continue;
      _blockScrews.push_back(holder);
      CollectBlockers(*holder, seen);
    }
  }
}

void Dovez::InitUnblockDovez() {
  for (const Ref<Dovez>& blocker : _blockScrews) {
    // The callback runs when the blocker leaves, after this loop, so erasing does not disturb the
    // iteration.
    blocker->RegisterOnFirstMove(*this, [this](Dovez& gone) {
      std::erase(_blockScrews, &gone);
      std::erase(_blockScrewsDirect, &gone);
    });
  }
}

bool Dovez::IsSeenFrom(Vec3 point) const {
  return !Physics::Linecast(point, HeadPoint(), LayerMaskConfig::OBSTACLE_LAYER_MASK);
}

void Dovez::CheckHiddenScore(bool initCheck) {
  if (initCheck) {
    // A screw with blockers is not tested, so this needs the merged lists. The half point goes to
    // screws that are free but out of sight.
    if (DovezScore() > 0) return;
    _isHiddenDovez =
        std::ranges::none_of(worldCheckPoints, [this](Vec3 point) { return IsSeenFrom(point); });
  } else if (const Camera* camera = Camera::Main()) {
    if (IsSeenFrom(camera->GetNode().Position())) _isHiddenDovez = false;
  }
}

float Dovez::HiddenScore() const { return _isHiddenDovez ? kHiddenScore : 0; }

float Dovez::DovezScore() const {
  if (_state != DovezState::Idle) return 0;
  // Two blockers score 2, and a free but hidden screw scores 0.5, below any blocked one.
  return static_cast<float>(_blockScrews.size()) + HiddenScore();
}

bool Dovez::HasFreeBlocker() const {
  return std::ranges::any_of(
      _blockScrewsDirect, [](const Ref<Dovez>& other) { return other && other->IsPublicDovez(); });
}

bool Dovez::IsSoftBlock() const { return IsPublicDovez() || HasFreeBlocker(); }
// A screw that is merely hidden has no direct blockers, so it is neither soft nor hard blocked.
bool Dovez::IsHardBlock() const { return !_blockScrewsDirect.empty() && !IsSoftBlock(); }

bool Dovez::IsNeightborWith(eColorType color) const {
  return std::ranges::any_of(_screwsNeighbor, [color](const Ref<Dovez>& other) {
    // The neighbour list is not shortened when screws leave, so those off the board are sorted out
    // here.
    return other && other->State() == DovezState::Idle && other->Color() == color;
  });
}

}  // namespace boltara
