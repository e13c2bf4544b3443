/*
 * Implements the home button, timer and helpers that the events share on their screens. The
 * widgets keep no copy of the event's state: they subscribe to its signals and ask ILiveEvent
 * again whenever they draw. A start or an end redraws the whole button, while a countdown look
 * changes only the time text.
 */
#include "features/live_events/ui/live_event_widgets.h"

#include <algorithm>

#include <fmt/core.h>

#include "contracts/audio.h"
#include "contracts/notifications.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "features/coins/ui/currency_attraction_move_fast.h"
#include "framework/helpers/time_helpers.h"
#include "ui/buttons/greyscale_image.h"
#include "ui/popups/popups.h"
#include "ui/theme/theme.h"
#include "ui/widgets/image_with_text_tmp.h"

namespace boltara {

void LiveEventButton::OnStart() {
  ILiveEvent& event = Event();
  event.RegisterOnStart(*this, [this] { Show(); });
  event.RegisterOnEnd(*this, [this] { Show(); });
  event.RegisterOnUpdateTime(*this, [this](int seconds) { UpdateTime(seconds); });
  // The signals tell only of changes, so the present state has to be drawn once by hand.
  Show();
}

void LiveEventButton::Show() {
  const ILiveEvent& event = Event();
  GetNode().SetActive(event.IsCanShowButton());
  const bool locked = event.IsNotEnoughtLv();
  for (const Ref<GreyscaleImage>& image : greyIms) {
    if (image) image->GreyScale(locked);
  }
  UpdateTime(event.GetTimeRemain());
  Refresh();
}

void LiveEventButton::UpdateTime(int seconds) {
  if (!txtTime) return;
  const ILiveEvent& event = Event();
  // The level wins over the time while the event is locked, even if seconds come in. Below zero
  // the time shows as zero, as a run past its end can report a negative rest.
  txtTime->SetText(event.IsNotEnoughtLv() ? fmt::format("Level {}", event.GetLevelUnlock())
                                          : GameHelper::SecondToStringShort(std::max(seconds, 0)));
}

void LiveEventButton::OnClick() {
  const ILiveEvent& event = Event();
  if (event.IsNotEnoughtLv()) {
    INotificationService::Service().ShowNotification(
        fmt::format("Unlock at level {}", event.GetLevelUnlock()));
    return;
  }
  OpenEvent();
}

void LiveEventTimer::OnEnable() {
  // Without a source or a service the text stays as it was built.
  ILiveEvent* service = event ? event() : nullptr;
  if (!service) return;
  // Kept so that OnDisable can cancel it; each enabling then subscribes afresh and never twice.
  _updates = service->RegisterOnUpdateTime(*this, [this](int seconds) { Show(seconds); });
  // Draws at once, or the text would be out of date until the next look of the countdown.
  Show(service->GetTimeRemain());
}

void LiveEventTimer::Show(int seconds) {
  Text& text = Text::Beside(*this);
  // Zero already counts as finished: 1 still shows a time, 0 the finished text if one is set.
  if (seconds <= 0 && !finishedText.empty()) return text.SetText(finishedText);
  text.SetText(GameHelper::SecondToStringShort(std::max(seconds, 0)));
}

Element LiveEventTimerPill(LiveEventSource event, std::string finishedText) {
  return TimerPill().Set<Text>([event, finishedText](Text& time) {
    LiveEventTimer& timer = time.GetNode().Add<LiveEventTimer>();
    timer.event = event;
    timer.finishedText = finishedText;
  });
}

Element HomeButtonCountBadge() {
  return Stack(Vec2(60), Picture("win_streak/badge"),
               Label("", {.size = 34}).At(anchor::kCenter, {0, 2}))
      .With<ImageWithTextTMP>()
      // Its edge meets the ring's, so that it keeps to the column.
      .At(anchor::kTopRight, {-30, -20})
      .Hidden();
}

namespace {

constexpr float kPushedScale = 1.1f;
constexpr float kPushedSeconds = 0.2f;
// The landing is looked for every third frame, so the sound and the push may follow it by a few
// frames.
constexpr int kFramesBetweenLooks = 3;

}  // namespace

void LiveEventButton::ScaleBtn() {
  Node& node = GetNode();
  // A push still under way is stopped first, or two tweens would pull at the same scale when gains
  // land in quick succession. The scale then restarts at 1.1 and eases back to 1.
  tween::Kill(node);
  node.SetLocalScale(kPushedScale);
  tween::Scale(node, 1, kPushedSeconds).SetEase(Ease::InQuad);
}

Task<> LiveEventButton::JumpPointsIn(int points) {
  PlayEventSound(&IAudioService::PlaySoundPropShow);
  // Set before the jump starts, so that the icon flies with this gain's number.
  iconAttraction->SetValue(points);
  // The jump may outlive this task.
  const auto landed = std::make_shared<bool>(false);
  iconAttraction->StartJump([landed] { *landed = true; });
  while (!*landed) co_await Frames(kFramesBetweenLooks);
  PlayEventSound(&IAudioService::PlaySoundPropCollect);
  ScaleBtn();
}

// Takes a pointer to a member function, so callers name the sound and the check for a missing
// service stays here.
void PlayEventSound(void (IAudioService::*play)()) {
  if (IAudioService* audio = IAudioService::TryGet()) (audio->*play)();
}

// IsActive alone is too late: it stays true until the countdown has called EndRun, even with no
// time left.
bool IsRunOver(const ILiveEvent& event) { return !event.IsActive() || event.GetTimeRemain() <= 0; }

bool LiveEventPopupShower::IsEnd() const { return !IPopupContainer::Service().IsBusy(); }

}  // namespace boltara
