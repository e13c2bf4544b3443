/*
 * Declares a component that gets its services through Init, counts play time in OnUpdate and
 * starts over when a level starts.
 */
#pragma once

#include "contracts/ads.h"
#include "contracts/ads_rules.h"
#include "contracts/game_controller.h"
#include "contracts/level_data.h"
#include "framework/services/needs.h"
#include "ui/popups/popups.h"

namespace boltara {

struct GameFlowEvent;

// Interrupts a level with an interstitial after each span of undisturbed play.
class AdsBreakLevel final : public Component,
                            public Needs<IAdsBreakLevelService, IGameController, IPopupContainer,
                                         ILevelPersistentDataService*> {
 public:
  void Init(IAdsBreakLevelService& rules, IGameController& game, IPopupContainer& popups,
            ILevelPersistentDataService* levels) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnGameFlow(const GameFlowEvent& event);
  bool HasBreaks() const;
  void RequestBreak();

  const IAdsBreakLevelService* _rules = nullptr;
  Ref<IGameController> _game;
  Ref<IPopupContainer> _popups;
  // May be null; each level then counts as reached.
  const ILevelPersistentDataService* _levels = nullptr;
  // Seconds of play since the last break or level start, less 20 for each refusal.
  float _timePlay = 0;
  // True from a request until its close callback or the next level start.
  bool _IsShowingAdsBreak = false;
};

}  // namespace boltara
