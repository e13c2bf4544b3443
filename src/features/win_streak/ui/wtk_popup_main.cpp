/*
 * Drives the ladder popup from its opening to the end of the replay. StartEnter() binds the rows
 * and lays out the bar and balloon, then starts OnShow(), which plays a new run's opening scroll
 * and the tutorial when they are due and hands over to UpdateMilestone(). That replays the gap
 * between the score last shown and the present one, which the service keeps in its popup cache.
 * Content y is 0 at the bottom rung and goes negative to bring higher rungs into view.
 */
#include "features/win_streak/ui/wtk_popup_main.h"

#include <algorithm>

#include "contracts/lives.h"
#include "contracts/tracking.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "features/win_streak/ui/wtk_ladder.h"
#include "features/win_streak/ui/wtk_popups.h"
#include "features/win_streak/wtk_config.h"
#include "ui/app.h"
#include "ui/buttons/v_button.h"
#include "ui/guards.h"

namespace boltara::WinStreak {
namespace {

// The top of the bar stays this far above the bottom of the view.
constexpr float kBarInView = 400;
constexpr float kOpeningScrollSeconds = 4;
constexpr double kBeforeOpeningScroll = 0.7;
constexpr double kAfterOpeningScroll = 0.2;
constexpr double kBeforeReplay = 0.5;

}  // namespace

void WTK_Popup_Main::OnAwake() {
  _BtnContinue->RegisterOnClick(*this, [this] { ClickContinue(); });
  _BtnInfo->RegisterOnClick(*this, [this] { ClickInfo(); });
}

void WTK_Popup_Main::StartEnter() {
  Popup::StartEnter();
  // The layout comes before OnShow(), whose tasks read the bar's height and move the content.
  LoadPopup();
  Run(OnShow());
  if (auto* tracking = ILiveOpsEventTracking::TryGet())
    tracking->TrackEventOpenPopup(WTKConst::WTKEventName);
}

void WTK_Popup_Main::LoadPopup() {
  if (isLoaded) return ForceUpdatePopup();
  isLoaded = true;
  BindRows();
  _ProgressMLS->LoadProgress();
  LoadStateCharacter();
}

// A popup kept between showings may meet another run, on the other set, so it binds its rungs
// anew each time, and lays the bar out again from the streak as it was last shown.
void WTK_Popup_Main::ForceUpdatePopup() {
  BindRows();
  _ProgressMLS->LoadProgress();
  LoadStateCharacter();
}

// The shorter set leaves the top rungs unbound.
void WTK_Popup_Main::BindRows() {
  const std::vector<WTKMileStone>& milestones = _Service->MileStones();
  for (int i = 0; i < NumItems(); ++i) {
    if (i < std::ssize(milestones)) {
      _MlsItems[i]->InitItem(milestones[i]);
    } else {
      _MlsItems[i]->Unbind();
    }
  }
}

WTK_MilestoneItem* WTK_Popup_Main::RowAt(int index) const {
  // Null stands for an index off the ladder as well as for a rung the present set lacks, so the
  // replay callbacks must test the result.
  if (index < 0 || index >= NumItems() || !_MlsItems[index]->IsBound()) return nullptr;
  return _MlsItems[index].Get();
}

void WTK_Popup_Main::LoadStateCharacter() {
  // Uses the score last shown, so a streak of 5 just lost still opens in flight: 0 - (-5) = 5. The
  // bar must be laid out first, as its height places the balloon.
  _Character->LoadCharacter(_Service->GetScoreNConfirm() > 0, _ProgressMLS->Height());
}

void WTK_Popup_Main::ClickContinue() {
  ILiveService& lives = ILiveService::Service();
  if (lives.IsEnoughLive()) {
    App::PopupContainer().HideAll();
    App::Play();
  } else {
    // The callback captures nothing, so it does not depend on this popup still existing.
    lives.ShowPopupOfferRefill([] { App::Play(); }, {});
  }
}

void WTK_Popup_Main::ClickInfo() { App::OpenPopup<WTK_Popup_Info>(); }

float WTK_Popup_Main::ClampedContentY(float y) const {
  const float view = _SRMls->Viewport().UiRect().Size().y;
  const float content = _SRMls->content->UiRect().Size().y;
  // With a view of 1200 and content of 3000, y stays within -1800 to 0. Content shorter than the
  // view makes both bounds 0, which keeps std::clamp's low bound from exceeding its high one.
  return std::clamp(y, std::min(view - content, 0.0f), 0.0f);
}

void WTK_Popup_Main::SetContentY(float y) {
  RectTransform& rect = _SRMls->content->UiRect();
  _SRMls->StopMovement();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, ClampedContentY(y)});
}

void WTK_Popup_Main::SetPosContent(float height) {
  SetContentY(-std::max(height - kBarInView, 0.0f));
}

Task<> WTK_Popup_Main::OnShow() {
  if (_Service->IsStartEvent()) {
    // The opening is marked as played before the scroll starts, so a scroll cut short is not
    // played again.
    _Service->OnPassStartEvent();
    {
      const TouchOff touchOff;
      co_await ScrollToIndex(kOpeningRow, _Service->CalcLevelCurrent() - 1, kOpeningScrollSeconds);
    }
    co_await Delay(kAfterOpeningScroll);
  }
  if (_Service->IsTutorial()) {
    _Service->OnPassTutorial();
    ClickInfo();
  }
  Run(UpdateMilestone());
}

Task<> WTK_Popup_Main::ScrollToIndex(int from, int to, float duration) {
  to = std::max(to, 0);
  Node& content = *_SRMls->content;
  // Rows are taken as equally high: 3000 over 15 rows gives 200 each, so row 10 asks for y = -2000
  // before clamping.
  const float unit = content.UiRect().Size().y / static_cast<float>(std::max(NumItems(), 1));
  SetContentY(-unit * static_cast<float>(from));
  co_await Delay(kBeforeOpeningScroll);
  co_await tween::AnchoredMoveY(content, ClampedContentY(-unit * static_cast<float>(to)), duration)
      .SetEase(Ease::InOutQuad);
}

// Touch is off for the whole replay, and comes back however it ends.
Task<> WTK_Popup_Main::UpdateMilestone() {
  const TouchOff touchOff;
  const int change = _Service->ScorePopupCache();
  // Must be read before the claim below, since it is the score minus that cache.
  const int start = _Service->GetScoreNConfirm();
  SetPosContent(_ProgressMLS->Height());
  _Service->ClaimScorePopupCache();
  if (change == 0) co_return;

  co_await Delay(kBeforeReplay);
  co_await UpdateStateCharacter(start, _Service->Score());
  const auto follow = [this](float height) {
    SetPosContent(height);
    _Character->UpdatePosCharacter(height);
  };
  if (change > 0) {
    co_await _ProgressMLS->UpdatingProgress(follow, [this](int level) {
      // A level of 3 touches row 2 on the way up but row 3 on the way down.
      if (WTK_MilestoneItem* row = RowAt(level - 1)) row->OnPassMls();
    });
  } else {
    co_await _ProgressMLS->UpdatingProgress(follow, [this](int level) {
      if (WTK_MilestoneItem* row = RowAt(level)) row->OnNPassMls();
    });
  }
  EndStateCharacter(_Service->Score());
}

// Picks the balloon's first move: 0 to 3 takes off, 3 to 5 keeps flying, 5 to 0 starts the fall,
// and 5 to 1, a loss followed by a win, drops 4 balloons.
Task<> WTK_Popup_Main::UpdateStateCharacter(int start, int end) {
  if (start < end) {
    if (start == 0) {
      co_await _Character->StartFlyUp();
    } else {
      _Character->FlyUpLoop();
    }
  } else if (end == 0) {
    _Character->StartFlyDown();
  } else {
    _Character->FlyDownIdle();
    co_await _Character->MinusBalloon(start - end);
  }
}

void WTK_Popup_Main::EndStateCharacter(int end) {
  if (end != 0) {
    _Character->EndFlyUp();
  } else {
    _Character->EndFlyDown();
  }
}

}  // namespace boltara::WinStreak
