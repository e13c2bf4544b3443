#pragma once

#include <vector>

#include "contracts/win_streak.h"
#include "framework/services/needs.h"
#include "ui/popups/popup.h"

namespace boltara {

class ScrollView;
class VButton;

namespace WinStreak {

class WTK_Character;
class WTK_MilestoneItem;
class WTK_ProgressMLS;

// The run as a ladder of rungs, bottom to top, with the bar of the streak and the balloon at its
// top. Each time it opens it replays what happened since it was last seen: the balloon climbs past
// the rungs that wins reached, or bursts and falls when the streak was lost.
class WTK_Popup_Main final : public Popup, public Needs<IWTKService> {
 public:
  // A new run's ladder is first shown from this rung, and scrolls down to the streak.
  static constexpr int kOpeningRow = 10;

  static void Build(WTK_Popup_Main& popup);

  void Init(IWTKService& service) override { _Service = &service; }

  int NumItems() const { return static_cast<int>(_MlsItems.size()); }
  void LoadPopup();
  void ForceUpdatePopup();
  void LoadStateCharacter();
  void ClickContinue();
  void ClickInfo();
  // Keeps the top of the bar this high above the bottom of the view.
  void SetPosContent(float height);

  Ref<WTK_Character> _Character;
  // Bottom to top; there are as many as the longer set has rungs.
  std::vector<Ref<WTK_MilestoneItem>> _MlsItems;
  Ref<WTK_ProgressMLS> _ProgressMLS;
  Ref<ScrollView> _SRMls;
  Ref<VButton> _BtnContinue, _BtnInfo;
  bool isLoaded = false;

 protected:
  void OnAwake() override;
  void StartEnter() override;

 private:
  void BindRows();
  Task<> OnShow();
  Task<> ScrollToIndex(int from, int to, float duration);
  Task<> UpdateMilestone();
  Task<> UpdateStateCharacter(int start, int end);
  void EndStateCharacter(int end);
  // Within the range in which the content covers the view.
  void SetContentY(float y);
  float ClampedContentY(float y) const;
  WTK_MilestoneItem* RowAt(int index) const;

  IWTKService* _Service = nullptr;
};

}  // namespace WinStreak
}  // namespace boltara
