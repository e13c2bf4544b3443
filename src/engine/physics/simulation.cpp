/*
 * Keeps a list of dynamic bodies and one of triggers, and works through both in the physics phase.
 * Each pass first weeds out the entries that no longer qualify, so nothing has to sign off. Bodies
 * get a swing, a fall or no motion, and then advance together in equal steps.
 */
#include "engine/physics/simulation.h"

#include "engine/core/engine.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_set.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"

namespace boltara {
namespace {

// A frame that would need more is simulated only in part.
constexpr float kMaxSteps = 12;

}  // namespace

Simulation::Simulation() {
  Engine::On(Phase::Physics).Subscribe(*this, &Simulation::MoveBodies);
  Engine::On(Phase::Physics).Subscribe(*this, &Simulation::RaiseTriggers);
}

Simulation& Simulation::Get() { return Global<Simulation>(); }

void Simulation::AddDynamic(RigidBody& body) {
  // Adding a body again discards its old motion, so it starts afresh and is not stepped twice.
  std::erase_if(_dynamics, [&](const Dynamic& dynamic) { return dynamic.body == &body; });
  _dynamics.push_back({.body = body});
}

void Simulation::AddTrigger(Collider& trigger) {
  std::erase_if(_triggers, [&](const TriggerWatch& watch) { return watch.Trigger() == &trigger; });
  _triggers.emplace_back(trigger);
}

void Simulation::ChooseMotion(Dynamic& dynamic) {
  RigidBody& body = *dynamic.body;
  HingeJoint* hinge = body.Hinge();
  if (!hinge && !body.IsFalling()) {
    dynamic.motion.reset();
    return;
  }
  const int jointId = hinge ? hinge->InstanceId() : 0;
  // The motion is kept from frame to frame while the hinge stays the same, since it carries its
  // own state; id 0 stands for a fall.
  if (dynamic.motion && dynamic.jointId == jointId) return;
  dynamic.jointId = jointId;
  dynamic.motion = hinge ? StartSwing(body, *hinge) : StartFall(body);
}

void Simulation::MoveBodies() {
  std::erase_if(_dynamics, [](const Dynamic& dynamic) {
    return !dynamic.body || dynamic.body->IsKinematic() || !dynamic.body->IsActiveAndEnabled();
  });
  if (_dynamics.empty() || Time::Delta() <= 0) return;

  // With a fixedStep of 0.02, a frame of 0.05 s gives ceil(2.5) = 3 steps of about 0.0167 s. One
  // of 0.31 s asks for 16, of which 12 run, so only 0.2325 s of it is simulated.
  const float steps = std::ceil(Time::Delta() / fixedStep);
  for (Dynamic& dynamic : _dynamics) ChooseMotion(dynamic);
  std::vector<const Node*> moving;
  for (const Dynamic& dynamic : _dynamics) {
    if (dynamic.motion) moving.push_back(&dynamic.body->GetNode());
  }
  const ColliderSet::Stillness still(moving);
  for (int step = 0; step < std::min(steps, kMaxSteps); ++step) {
    for (Dynamic& dynamic : _dynamics) {
      if (dynamic.motion) dynamic.motion->Step(Time::Delta() / steps);
    }
  }
}

void Simulation::RaiseTriggers() {
  std::erase_if(_triggers, [](const TriggerWatch& watch) {
    return !watch.Trigger() || !watch.Trigger()->IsActiveAndEnabled();
  });
  // Listeners may change anything, so all is found before anyone is told.
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entries;
  for (TriggerWatch& watch : _triggers) {
    for (Collider* other : watch.FindEntries()) entries.emplace_back(watch.Trigger(), other);
  }
  for (const auto& [trigger, other] : entries) {
    // An earlier listener may have destroyed or disabled either collider, so both are checked
    // again just before the call.
    if (!trigger || !other || !other->IsActiveAndEnabled()) continue;
    LogFailure([&] { trigger->onTriggerEnter.Raise(*other); });
  }
}

}  // namespace boltara
