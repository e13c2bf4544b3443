#pragma once

#include <vector>

#include "features/level_flow/revive_manager.h"
#include "ui/buttons/v_button.h"
#include "ui/popups/popup.h"

namespace boltara {

class Text;

struct ReviveOffer {
  EReviveType reviveType = EReviveType::AddBox;
  std::function<void(EReviveType)> onAccept;
  // The player gives up.
  Action onDecide;
};

// Sells a way on, for coins or an advertisement, to a player who is out of holes.
class PopupOfferRevive final : public PopupT<ReviveOffer> {
 public:
  // The level is over after all: closes with no outcome, even if it was closing with one.
  void Withdraw();

  Ref<VButton> btnAds, btnCoin, btnX;
  Ref<Node> groupBox, groupVacuum, groupBundles, groupOffer, concaveLoseLiveOps;
  std::vector<Ref<Node>> offerPictures;
  Ref<Text> txtPrice;

 protected:
  void OnAwake() override;
  void StartEnter() override;
  void EndEnter() override;
  void EndExit() override;

 private:
  enum class Outcome { Undecided, Revive, GiveUp, Withdrawn };

  void ReviveForCoins();
  void ReviveForAdvertisement();
  Task<> Decline();
  Task<> ShowWhatWouldBeLost();
  void CloseWith(Outcome outcome);

  int _price = 0;
  bool _isFirstTimeDecide = false;
  Outcome _outcome = Outcome::Undecided;
};

void BuildOfferRevive(PopupOfferRevive& popup);

}  // namespace boltara
