/*
 * Passes a picked screw to the subscribers through one shared signal, so that the picking code
 * needs no reference to them.
 */
#include "board/picking/pick_dovez_event.h"

#include "engine/core/global.h"

namespace boltara {
namespace {

struct PickListeners {
  Signal<Dovez&> onPickDovez;
};

}  // namespace

Subscription PickDovezEvent::Register(const Object& owner, Delegate callback) {
  return Global<PickListeners>().onPickDovez.Subscribe(owner, std::move(callback));
}

void PickDovezEvent::Trigger(Dovez& screw) { Global<PickListeners>().onPickDovez.Raise(screw); }

}  // namespace boltara
