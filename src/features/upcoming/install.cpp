#include "features/upcoming/install.h"

#include "contracts/battle_pass.h"
#include "contracts/event_warnings.h"

namespace boltara::Upcoming {

// Stands in for the season pass's screens, which are yet to come. Each serves only while nothing
// else does, so the real one takes over however the features are installed.
namespace {

struct NoSeasonScreens : IBattlePassUICenter {
  void ShowPopupMain() override {}
  void ShowPopupWarningLose(ELosePopupType, Action onContinue) override { onContinue(); }
};

struct NothingToLose : IBattlePassWarningLose {
  bool CanWarning() const override { return false; }
  void Lost() override {}
};

}  // namespace

void Install() {
  Services::Fallback<NoSeasonScreens, IBattlePassUICenter>();
  Services::Fallback<NothingToLose, IBattlePassWarningLose>();
}

}  // namespace boltara::Upcoming
