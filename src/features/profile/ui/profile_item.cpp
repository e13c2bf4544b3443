/*
 * Builds a catalogue cell for an avatar or frame and keeps its marks in step with the player's
 * wardrobe. The cell stores its kind and config and asks the wardrobe for the rest, so Refresh can
 * run after a change or an expired loan and redraw from current facts. PlayUnlock changes the same
 * marks step by step.
 */
#include "features/profile/ui/profile_item.h"

#include "engine/clip/clip_player.h"
#include "engine/tween/node_tweens.h"
#include "features/profile/profile_manager.h"
#include "ui/theme/theme.h"
#include "ui/widgets/state_marks.h"

namespace boltara {

// Chosen by kind, so one cell class serves both avatars and frames.
Wardrobe& ProfileItem::Owner() const { return Services::Get<ProfileManager>().Of(kind); }
bool ProfileItem::IsInUse() const { return Owner().Current() == Id(); }
bool ProfileItem::IsLock() const { return !Owner().IsOwned(Id()); }
bool ProfileItem::IsTemporayUnlock() const { return Owner().IsLent(Id()); }

void ProfileItem::OnCreate() {
  Owner().onChange.Subscribe(*this, &ProfileItem::Refresh);
  Owner().onExpired.Subscribe(*this, [this](int) { Refresh(); });
}

void ProfileItem::Refresh() {
  // Leaves the marks alone during an unlock, so that a change signal does not cut the animation
  // short.
  if (_unlocking.IsRunning()) return;
  m_Checked->SetActive(IsInUse());
  m_Clock->SetActive(IsTemporayUnlock());
  m_Lock->SetActive(!IsUsable());
  m_IconAds->SetActive(config.unlockCfg.IsLockByAds());
  // The padlock is given the opposite state to the ad icon, so a cell shows one way of unlocking.
  m_IconLock->SetState(!config.unlockCfg.IsLockByAds());
}

void ProfileItem::OnUseItem() {
  m_Checked->SetActive(IsInUse());
  tween::Scale(*m_Checked, 1, 0.3f).From(0.0f).SetEase(Ease::OutBack);
}

Task<> ProfileItem::PlayUnlock() {
  // The active icon tells which lock to take away: the ad mark just disappears, while the padlock
  // plays its own unlock.
  if (m_IconAds->IsActiveSelf()) {
    m_IconAds->SetActive(false);
  } else {
    m_IconLock->OnUnlock();
  }
  co_await Delay(0.3);
  // The check mark starts to grow at 0.3 seconds, and the lock overlay goes 0.5 seconds later, at
  // 0.8.
  OnUseItem();
  co_await Delay(0.5);
  m_Lock->SetActive(false);
  // Asked again, as the choice may have changed during the wait.
  m_Checked->SetActive(IsInUse());
}

namespace {

Element Padlock(UILock& lock) {
  return Stack(Vec2(72), Icon("icon/lock", 72).Name("body")).Finally([&lock](Node& node) {
    // The player is added once the node exists, and its clips find the icon by the name "body", so
    // the two names must match.
    lock.m_AnimLock = node.Add<ClipPlayer>();
    lock.m_AnimLock->Add(Clip(UILock::ALock).Scale("body", {{0, 1}}));
    // Grows to 1.6 times its size at 0.2 seconds, then shrinks to nothing at 0.5.
    lock.m_AnimLock->Add(Clip(UILock::AUnlock).Scale("body", {{0, 1}, {0.2f, 1.6f}, {0.5f, 0}}));
  });
}

}  // namespace

Element ProfileItemCell(ProfileItemKind kind, const ProfileItemConfig& config) {
  constexpr Vec2 kCorner{-26, 26};
  // Captures by value, so the cell does not depend on the caller's config outliving this call.
  return Widget<ProfileItem>("ProfileItem", [=](ProfileItem& item) {
    item.kind = kind;
    item.config = config;
    const AvFAsset* asset = IAvatarFrameAssets::Service().Find(kind, config.id);
    // Arguments are evaluated before OnlyIf runs, so a null asset needs its own check inside Icon.
    // The padlock and ad icon sit within m_Lock, so hiding that overlay hides both.
    const Element look = Stack(
        Vec2(kProfileItemSize),
        Rounded(palette::Bright(Tone::Green), 48)
            .Stretch(Padding::All(-6))
            .Hidden()
            .Bind(item.m_Selected),
        Rounded(palette::kCream, 40).Stretch(Padding::All(4)),
        OnlyIf(asset != nullptr, Icon(asset ? asset->assetItem : Sprite(), kProfileItemSize - 20)),
        Overlay(
            Rounded(palette::kInk.WithAlpha(0.3f), 40).Stretch(Padding::All(4)),
            Widget<UILock>("Lock", Padlock).At(anchor::kBottomRight, kCorner).Bind(item.m_IconLock),
            Icon("icon/ad", 76).At(anchor::kBottomRight, kCorner).Bind(item.m_IconAds))
            .Bind(item.m_Lock),
        Icon("icon/clock", 60).At(anchor::kTopLeft, -kCorner).Bind(item.m_Clock),
        Icon("icon/check", 76).At(anchor::kBottomRight, kCorner).Bind(item.m_Checked));
    return Stack(Vec2(kProfileItemSize), Tappable(FIELD(item.m_Btn), look));
  });
}

}  // namespace boltara
