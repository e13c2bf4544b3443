#include "features/upcoming/install.h"

#include "contracts/event_warnings.h"
#include "contracts/live_events.h"

namespace boltara::Upcoming {

// Stands in for the timed events that are yet to come: none of the events is ever running. Each
// serves only while nothing else does, so the real one takes over however the features are
// installed.
namespace {

template <class Contract>
struct NothingToLose : Contract {
  bool CanWarning() const override { return false; }
  void Lost() override {}
};

// Whatever serves the event's contract takes its place in the lose flow.
template <class Contract>
void LoseWith(ELiveOpsLoss place) {
  LiveOpsLosses::Add(place, [] { return static_cast<ILoseWarning*>(Contract::TryGet()); });
}

template <class Contract>
void NeverWarn(ELiveOpsLoss place) {
  Services::Fallback<NothingToLose<Contract>, Contract>();
  LoseWith<Contract>(place);
}

}  // namespace

void Install() {
  NeverWarn<IMagicCauldronGameBridge>(ELiveOpsLoss::Cauldron);
  NeverWarn<IPinataPartyGameBridge>(ELiveOpsLoss::Pinata);
}

}  // namespace boltara::Upcoming
