/*
 * Flies a vacuum in from a given point and then draws the screws into its nozzle one after
 * another. VacuumAnimationCallback passes the clip's events on to Vacuum: the start event releases
 * the wait in PlayVacuum, and the end event hides the node.
 */
#include "features/boosters/tools/vacuum.h"

#include "board/dovez/dovez.h"
#include "engine/clip/clip_player.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {

namespace {

constexpr float kArriveSeconds = 0.2f;
constexpr double kSecondsForAllScrews = 0.8;
constexpr float kSuckSeconds = 0.5f;

}  // namespace

void VacuumAnimationCallback::OnCreate() {
  const Ref<ClipPlayer> player = GetNode().Get<ClipPlayer>();
  player->On("OnStart", *this, [this] { Call(onStart); });
  player->On("OnEnd", *this, [this] { Call(onEnd); });
}

// Taken before PlayVacuum first moves the node, as each flight ends here.
void Vacuum::OnCreate() { _home = GetNode().Position(); }

void Vacuum::OnStart() {
  const Ref callback = GetNode().GetInChildren<VacuumAnimationCallback>();
  callback->SetOnStart(WhileAlive(*this, [this] { isStart = true; }));
  callback->SetOnEnd(WhileAlive(*this, [this] { GetNode().SetActive(false); }));
}

Task<> Vacuum::PlayVacuum(Vec3 startPosition, DovezList screws) {
  GetNode().SetPosition({startPosition.x, startPosition.y, 0});
  tween::Move(GetNode(), {_home, 0}, kArriveSeconds).SetEase(Ease::InOutSine);
  isStart = false;
  co_await WaitUntil([this] { return isStart; });

  for (const Ref<Dovez>& screw : screws) {
    if (!screw) continue;
    // A tween still running on the screw would compete with the pull for its position.
    tween::Kill(screw->GetNode());
    tween::Move(screw->GetNode(), vacuumMount->Position(), kSuckSeconds).SetEase(Ease::InQuart);
    // Four screws leave 0.2 s apart. The task then ends 0.2 s after the last one set off, while
    // that one is still on its 0.5 s way.
    co_await Delay(kSecondsForAllScrews / static_cast<double>(screws.size()));
  }
}

}  // namespace boltara
