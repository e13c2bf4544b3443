#pragma once

#include <string>
#include <vector>

#include "contracts/duck_race.h"
#include "engine/scene/component.h"
#include "ui/theme/element.h"

namespace boltara {

class AvatarFrameUI;
class ImageWithTextTMP;
class Text;
class VButton;

namespace DuckRace {

// The first place's crown, or a numbered badge.
class DR_Rank final : public Component {
 public:
  void SetRank(int rank);

  Ref<ImageWithTextTMP> _IWTRankTop1, _IWTRankOther;
};

// One line of the standings.
class DR_RacerMini final : public Component {
 public:
  void LoadRacerState(int pRank, const std::string& pName, const std::string& pScore);
  void LoadProfile(int pIdAvatar, int pIdFrame);

  Ref<DR_Rank> _Rank;
  Ref<Text> _TxtName, _TxtScore;
  Ref<AvatarFrameUI> _AvatarFrameUI;
};

// The race in brief, on the screens after a level: an offer to join the next race, the standings,
// or a won race to claim. It is laid out afresh each time it shows.
class DR_Mini_Popup final : public Component {
 public:
  void UpdateRaceStage();
  void LoadStateRace();
  void JoinRace();
  void ClaimRewardRace();
  void ClickChest();

  Ref<Text> _TxtRace;
  Ref<Node> _ObBar, _ObJoinRace, _ObStateRace, _ObRaceFinish;
  Ref<VButton> _BtnJoinRace, _BtnClaimRace, _BtnChestInfo;
  Ref<DR_RacerMini> _Me;
  std::vector<Ref<DR_RacerMini>> _Bots;
  std::vector<Ref<Node>> _Chests;

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  void ShowOnly(Node& state);
  void UpdateChests();
};

Element DuckRaceMiniPanel();

}  // namespace DuckRace
}  // namespace boltara
