/*
 * Runs the profile popup as a fitting room: a click on a cell moves the selection and the preview,
 * but the player's wardrobe changes only on Save or an unlock. Each kind keeps its own selection,
 * while _tab tells which shelf the state plate and the unlock buttons speak for. Changes of tab,
 * selection or holdings go through UpdateStateTab, which works out the plate and the buttons
 * afresh. StartEnter puts the stored choice back at each opening.
 */
#include "features/profile/ui/profile_popup_main.h"

#include "contracts/ads.h"
#include "contracts/coins.h"
#include "contracts/notifications.h"
#include "contracts/tooltips.h"
#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "features/lives/play_gate.h"
#include "features/profile/profile_manager.h"
#include "features/profile/ui/avatar_frame_ui.h"
#include "features/profile/ui/change_name_popup.h"
#include "features/profile/ui/profile_item.h"
#include "framework/helpers/time_helpers.h"
#include "ui/app.h"
#include "ui/helpers/ui_helpers.h"

namespace boltara {

namespace {

constexpr ProfileItemKind kKinds[] = {ProfileItemKind::Avatar, ProfileItemKind::Frame};

ProfileManager& Profile() { return Services::Get<ProfileManager>(); }

std::string PlacementOf(ProfileItemKind kind) {
  return kind == ProfileItemKind::Avatar ? "avatar" : "frame";
}

// An empty line means that the item can be used but is not, and it hides the plate. TimeLeft is
// below zero for an id without a loan, so an item in use that is simply owned reads plain "Used".
std::string StateLine(const ProfileItem& cell) {
  if (!cell.IsInUse()) return cell.IsUsable() ? "" : cell.config.unlockCfg.GetDesUnlock();
  const int seconds = Profile().Of(cell.kind).TimeLeft(cell.Id());
  return seconds > 0 ? "Used\nTime Left: " + GameHelper::SecondToStringShort(seconds) : "Used";
}

// ShowHowToEarn lets only level and battle pass rules through, so a rule that is not for a level
// is taken for a pass here.
void GoEarn(const UnlockConfig& rule) {
  const IBattlePassService& pass = IBattlePassService::Service();
  if (rule.unlockType == UnlockType::Level) {
    PlayGate::Pass([] {
      App::PopupContainer().HideAll();
      App::Play();
    });
  } else if (pass.IsActive() && pass.Type() == rule.battlepass) {
    App::PopupContainer().HideAll();
    IBattlePassUICenter::Service().ShowPopupMain();
  } else {
    INotificationService::Service().ShowNotification(
        EnumName(rule.battlepass) + " Pass functionality is currently unavailable.");
  }
}

void ShowHowToEarn(const ProfileItem& cell) {
  const UnlockConfig& rule = cell.config.unlockCfg;
  if (rule.unlockType != UnlockType::Level && rule.unlockType != UnlockType::BattlePass) return;
  constexpr float kReach = 0.3f;
  Node& node = cell.GetNode();
  IToolTipService::Service().ShowTooltipGo(
      GameHelper::GetPosUI(node, 0, kReach), GameHelper::GetPosUI(node, 0, -kReach),
      rule.GetDesUnlock(), [rule] { GoEarn(rule); }, &node);
}

}  // namespace

void Profile_Popup_Main::OnAwake() {
  _BtnChangeName->RegisterOnClick([] { App::OpenPopup<ChangeName_Popup>(); });
  _BtnSave->RegisterOnClick(*this, &Profile_Popup_Main::Save);
  _BtnUnlockByCoin->RegisterOnClick(*this, &Profile_Popup_Main::UnlockByCoin);
  _BtnUnlockByAds->RegisterOnClick(*this, &Profile_Popup_Main::UnlockByAds);
  Profile().RegisterChangeName(*this, [this] { ShowName(); });
  // Every expiry is followed by this notice too.
  Profile().RegisterOnUpdateTime(*this, [this] { UpdateStateTab(); });
  // Contents and handlers have to be in place before the click below, which opens the first tab.
  for (const ProfileItemKind kind : kKinds) SetUpTab(kind);
  _TabManager->ClickTab(*_TabManager->tabs.front().uiButton);
}

void Profile_Popup_Main::SetUpTab(ProfileItemKind kind) {
  UITabManager::Tab& tab = _TabManager->tabs.at(std::to_underlying(kind));
  tab.tabContents = {ShelfOf(kind).container};
  tab.onClick = [this, kind] {
    _tab = kind;
    UpdateStateTab();
  };
  for (const Ref<ProfileItem>& cell : ShelfOf(kind).cells) {
    cell->m_Btn->RegisterOnClick(*this, [this, cell] {
      // A locked cell is selected as well, which is how the player tries it on; the hint on
      // earning it comes on top.
      Select(*cell);
      if (!cell->IsUsable()) ShowHowToEarn(*cell);
    });
  }
}

void Profile_Popup_Main::StartEnter() {
  Popup::StartEnter();
  ShowName();
  _AvatarFrameUser->SetProfile(Profile().IdAvatar(), Profile().IdFrame());
  for (const ProfileItemKind kind : kKinds) ResetShelf(kind);
}

// Owned items come first, and the one in use is selected, as the preview shows.
void Profile_Popup_Main::ResetShelf(ProfileItemKind kind) {
  int place = 0;
  for (const Ref<ProfileItem>& cell : ShelfOf(kind).cells) {
    // Only unlocked cells are moved, each to the next free place, so they keep their order among
    // themselves. Of A, B and C with A locked, B goes to 0, C to 1, and A ends up last.
    if (!cell->IsLock()) cell->GetNode().SetSiblingIndex(place++);
    if (cell->IsInUse()) Select(*cell);
  }
}

void Profile_Popup_Main::Select(ProfileItem& cell) {
  Ref<ProfileItem>& selected = ShelfOf(cell.kind).selected;
  if (selected) selected->SetSelected(false);
  selected = cell;
  cell.SetSelected(true);
  _AvatarFrameUser->Set(cell.kind, cell.Id());
  UpdateStateTab();
}

void Profile_Popup_Main::ShowName() {
  const std::string name = Profile().Name();
  // Trimming serves the test alone: a name of mere spaces gives way to the placeholder, any other
  // is shown with its spaces.
  _TxtName->SetPlainText(Trim(name).empty() ? "Your Name" : name);
}

void Profile_Popup_Main::UpdateStateTab() {
  const ProfileItem* cell = ShelfOf(_tab).selected.Get();
  const auto isSoldFor = [cell](UnlockType type) {
    return cell && !cell->IsInUse() && !cell->IsUsable() &&
           cell->config.unlockCfg.unlockType == type;
  };
  // The text is set first because the plate's visibility is read back from it. Without a selection
  // the text is empty, and the plate and all three buttons are hidden.
  _TxtWarning->SetText(cell ? StateLine(*cell) : "");
  _StatePlate->SetActive(!_TxtWarning->GetText().empty());
  _IconUsed->SetActive(cell && cell->IsInUse());
  _IconLocked->SetActive(cell && !cell->IsInUse());
  _BtnSave->GetNode().SetActive(cell && !cell->IsInUse() && cell->IsUsable());
  _BtnUnlockByAds->SetActive(isSoldFor(UnlockType::ADS));
  _BtnUnlockByCoin->SetActive(isSoldFor(UnlockType::Coin));
  if (cell) _BtnUnlockByCoin->SetText(std::to_string(cell->config.unlockCfg.coin));
}

void Profile_Popup_Main::Save() {
  for (const ProfileItemKind kind : kKinds) {
    const Ref<ProfileItem>& cell = ShelfOf(kind).selected;
    // Both kinds are saved, whichever tab is open. Wardrobe::Select returns false for an id
    // already in use or not held, so a locked item that was merely tried on is passed over, and
    // the mark pops only on a real change.
    if (cell && Profile().Of(kind).Select(cell->Id())) cell->OnUseItem();
  }
  UpdateStateTab();
}

void Profile_Popup_Main::UnlockByCoin() {
  // Relies on UpdateStateTab, which shows this button only while the open tab has a selected cell
  // that is locked and sold for coins.
  const int price = ShelfOf(_tab).selected->config.unlockCfg.coin;
  if (ICoinService::Service().CheckCoinEnoughAndConsume(price, "buy_" + PlacementOf(_tab))) {
    UnlockSelected();
  }
}

void Profile_Popup_Main::UnlockByAds() {
  IAdsService::Service().ShowRewarded(PlacementOf(_tab),
                                      WhileAlive(*this, [this] { UnlockSelected(); }));
}

void Profile_Popup_Main::UnlockSelected() {
  ProfileItem& cell = *ShelfOf(_tab).selected;
  cell.OnUnlock();
  // Unlock has to come before Select, which refuses an id that is neither owned nor lent.
  Profile().Of(_tab).Unlock(cell.Id());
  Profile().Of(_tab).Select(cell.Id());
  UpdateStateTab();
}

}  // namespace boltara
