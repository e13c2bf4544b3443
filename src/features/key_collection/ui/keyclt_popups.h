#pragma once

#include <string>
#include <vector>

#include "contracts/key_collection.h"
#include "features/key_collection/ui/keyclt_progress.h"
#include "features/live_events/ui/live_event_end_popup.h"
#include "features/live_events/ui/live_event_widgets.h"
#include "framework/services/needs.h"
#include "ui/lists/recycling_list.h"
#include "ui/popups/popup.h"

namespace boltara {
class GameRewardItemRender;
class Text;
class VButton;
}  // namespace boltara

namespace boltara::KeyCollection {

// Puts the start popup into the home screen's queue once, when a run has just started.
class KeyCLTPopupShower final : public LiveEventPopupShower {
 public:
  bool CanShow() const override;
  void Show() override;
};

// Introduces a run with its first step, and explains the event when it opens from the main popup
// (its data false), when it offers to play.
class KeyCLT_Popup_Start final : public PopupT<bool> {
 public:
  static void Build(KeyCLT_Popup_Start& popup);

  Ref<VButton> _BtnContinue, _BtnPlay;
  Ref<KeyCLTProgressLv> _ProgressBarLv;
  Ref<Text> _TxtDes;

 protected:
  void OnAwake() override;
  void StartEnter() override;

 private:
  void InitPopup();
  Task<> Continue();
  void PlayGame();
};

// One step of the track.
class KeyCLTItem final : public RecyclingCell {
 public:
  static Element Look(KeyCLTItem& cell);

  void SetData(const KeyCLTMileStone& step);

  Ref<Node> _IWTNPassLevel, _IMForcusLevel, _IWTPassLevel;
  std::vector<Ref<Text>> _TxtLevels;
  Ref<Node> _OBProcessBar, _OBChest, _OBLock, _OBFinished, _OBCardForcus, _OBCardNForcus;
  Ref<GameRewardItemRender> _RewardRd, _RewardGrandPrize;
  Ref<Node> _OBGrandPrize;
  Ref<VButton> _BtnInfo;

 protected:
  void OnCreate() override;

 private:
  void ClickInfo();

  KeyCLTMileStone _Config;
};

// The whole track, the grand prize at the top, with the step being collected in view.
class KeyCLT_Popup_Main final : public Popup,
                                public IRecyclingListSource,
                                public Needs<IKeyCLTService> {
 public:
  static constexpr float kCellHeight = 220;
  // The rows above the step in focus.
  static constexpr int kRowsAbove = 3;

  static void Build(KeyCLT_Popup_Main& popup);

  void Init(IKeyCLTService& service) override { _Service = &service; }

  int GetNumberOfCells() const override { return static_cast<int>(_listData.size()); }
  float GetCellViewSize(int) const override { return sizeItem; }
  RecyclingCell& GetCellView(RecyclingList& list, int dataIndex) override;

  Ref<KeyCLTProgressLv> _ProgressBarLv;
  Ref<RecyclingList> scroller;
  Ref<VButton> _BtnInfo;
  float sizeItem = kCellHeight;

 protected:
  void OnAwake() override;
  void StartEnter() override;

 private:
  void ForcusMilestone();
  void ForceScrollToData(float time, int index);
  void UpdateProgressLv();
  void InfoBP();

  IKeyCLTService* _Service = nullptr;
  std::vector<KeyCLTMileStone> _listData;
  bool isFirstOpen = true;
};

// Hands out what a run left unclaimed, with its end's confirmation.
class KeyCLT_Popup_End final : public LiveEventEndPopup {
 public:
  static constexpr int kMostRewards = 6;

  static void Build(KeyCLT_Popup_End& popup);

 protected:
  ILiveEvent& Event() const override { return IKeyCLTService::Service(); }
  void ConfirmRun() override;
  std::string ClaimTitle() const override;
  std::string Placement() const override;
  Task<> PushStart() override;
};

// How the event goes.
class KeyCLT_Popup_Info final : public Popup {
 public:
  static void Build(KeyCLT_Popup_Info& popup);
};

}  // namespace boltara::KeyCollection
