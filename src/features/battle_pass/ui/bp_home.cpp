#include "features/battle_pass/ui/bp_home.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/canvas/image.h"
#include "engine/core/saturate.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "features/battle_pass/ui/bp_end_popups.h"
#include "features/battle_pass/ui/bp_popup_main.h"
#include "features/battle_pass/ui/bp_popups.h"
#include "features/battle_pass/ui/bp_ui_center.h"
#include "features/coins/ui/currency_attraction_move_fast.h"
#include "ui/buttons/greyscale_image.h"
#include "ui/widgets/image_with_text_tmp.h"

namespace boltara::BattlePass {
namespace {

constexpr float kFillSeconds = 1;

IBattlePassService& Service() { return IBattlePassService::Service(); }

float Fraction(int part, int whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

// The "+n" icon, with its sparks, is made for the first keys that fly in.
void BPUIButton::OnCreate() {
  LiveEventButton::OnCreate();
  CreateKeyBP();
}

void BPUIButton::CreateKeyBP() {
  _KeyParent->DestroyChildren();
  Node& key = BattlePassUICenter::CreateKeyBP(*_KeyParent);
  greyIms.clear();
  for (GreyscaleImage* image : key.GetAllInChildren<GreyscaleImage>(Inactive::Include))
    greyIms.emplace_back(image);
}

void BPUIButton::CreateCurrencyBP() {
  _CurrencyParent->DestroyChildren();
  Node& currency = BattlePassUICenter::CreateCurrencyBP(*_CurrencyParent);
  iconAttraction = currency.GetInChildren<CurrencyAttractionMoveFast>(Inactive::Include);
}

void BPUIButton::OnStart() {
  LiveEventButton::OnStart();
  IBattlePassService& service = Service();
  service.RegisterOnUpdateNotice(*this, [this](int count) { UpdateNoti(count); });
  service.RegisterOnFinished(*this, [this] { OnEnded(); });
  // A new season may come in another look.
  service.RegisterOnStart(*this, [this] {
    CreateKeyBP();
    if (iconAttraction) CreateCurrencyBP();
  });
}

// Also when a season starts or ends, so that a new one shows none of the last one's marks.
void BPUIButton::Refresh() {
  const IBattlePassService& service = Service();
  if (service.IsActive() && service.IsConfirmedCompleted()) return OnEnded();
  UpdateNoti(service.GetNumNoti());
  LoadBtnProgress();
}

void BPUIButton::OnEnded() {
  if (txtTime) txtTime->SetText("Ended");
  GetNode().SetActive(false);
}

void BPUIButton::UpdateNoti(int count) {
  _IWTNoti->GetNode().SetActive(count > 0);
  _IWTNoti->SetText(fmt::format("{}", count));
}

// The fill stands where it was before the keys that have yet to fly in.
void BPUIButton::LoadBtnProgress() {
  const IBattlePassService& service = Service();
  tween::Kill(*_ProgressFill);
  if (service.IsFinishBP()) return _ProgressFill->SetFillAmount(1);
  int start = 0, end = 0;
  service.CalcScoreAtLevel(SaturatedDifference(service.GetScore(), service.GetScoreButtonCache()),
                           start, end);
  _ProgressFill->SetFillAmount(Fraction(start, end));
}

void BPUIButton::OpenEvent() {
  if (Service().IsStartEvent()) {
    BattlePassUICenter::Open<BP_Popup_Start>();
  } else {
    BattlePassUICenter::Open<BP_Popup_Main>();
  }
}

bool BPUIButton::HasCollector() const {
  return Service().IsActive() && Service().GetScoreButtonCache() > 0;
}

Task<> BPUIButton::asyncAnimateButton() {
  IBattlePassService& service = Service();
  const int pending = service.GetScoreButtonCache();
  if (!service.IsActive() || pending <= 0) co_return;
  if (!iconAttraction) CreateCurrencyBP();
  co_await JumpPointsIn(pending);
  Run(UpdateBtnProgressOnEnable(service.GetScore(), pending));
  service.ClaimScoreButtonCache();
}

// Keys that cross steps fill each to the end, empty it, and end at what is left in the new one.
Task<> BPUIButton::UpdateBtnProgressOnEnable(int total, int pending) {
  const IBattlePassService& service = Service();
  int start = 0, end = 0;
  if (pending <= 0) {
    service.CalcScoreAtLevel(total, start, end);
    _ProgressFill->SetFillAmount(Fraction(start, end));
    co_return;
  }
  int shown = SaturatedDifference(total, pending);
  service.CalcScoreAtLevel(shown, start, end);
  int target = std::min(SaturatedSum(start, pending), end);
  while (pending > 0) {
    co_await tween::Value(
        *this, static_cast<float>(start), static_cast<float>(target), kFillSeconds,
        [this, end](float value) {
          _ProgressFill->SetFillAmount(end > 0 ? value / static_cast<float>(end) : 1);
        })
        .SetEase(Ease::OutQuart);
    if (service.IsFinishBP() || end <= 0) {
      _ProgressFill->SetFillAmount(1);
      co_return;
    }
    const int step = SaturatedDifference(target, start);
    pending = SaturatedDifference(pending, step);
    if (pending > 0) {
      shown = SaturatedSum(shown, step);
      service.CalcScoreAtLevel(shown, start, end);
      target = std::min(SaturatedSum(start, pending), end);
    } else if (target == end) {
      _ProgressFill->SetFillAmount(0);
    }
    if (step <= 0) co_return;
  }
}

bool BPButtonCollector::HasEvent() const {
  const BPUIButton* button = Scenes::Find<BPUIButton>();
  return button && button->HasCollector();
}

Task<> BPButtonCollector::ShowEvent() {
  // The animation ends with the button.
  if (BPUIButton* button = Scenes::Find<BPUIButton>())
    co_await button->RunWhileActive(button->asyncAnimateButton());
}

// A season whose end passed while the game was closed is over for the screens at once, though the
// countdown notes it only at its first look.
bool BPPopupShower::CanShow() const {
  if (!IsRunOver(*_service)) return _service->IsStartEvent();
  return _service->IsWorked() && !_service->IsConfirmedCompleted();
}

void BPPopupShower::Show() {
  if (IsRunOver(*_service)) return BattlePassUICenter::Open<BP_Popup_End>();
  if (_service->IsStartEvent()) return BattlePassUICenter::Open<BP_Popup_Start>();
  BattlePassUICenter::Open<BP_Popup_Main>();
}

}  // namespace boltara::BattlePass
