#pragma once

#include "features/profile/catalogue.h"
#include "ui/buttons/v_button.h"
#include "ui/theme/element.h"

namespace boltara {

class UILock;
class Wardrobe;

// One avatar or frame in the profile's grid. Its marks follow the player's wardrobe.
class ProfileItem final : public Component {
 public:
  int Id() const { return config.id; }
  bool IsInUse() const;
  bool IsLock() const;
  bool IsTemporayUnlock() const;
  bool IsUsable() const { return !IsLock() || IsTemporayUnlock(); }

  void Refresh();
  void SetSelected(bool selected) { m_Selected->SetActive(selected); }
  // Pops the mark of the item in use.
  void OnUseItem();
  // Springs the lock first.
  void OnUnlock() { _unlocking = Run(PlayUnlock()); }

  ProfileItemKind kind{};
  ProfileItemConfig config;
  Ref<Node> m_Checked, m_Selected, m_Lock, m_IconAds, m_Clock;
  Ref<UILock> m_IconLock;
  Ref<VButton> m_Btn;

 protected:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }

 private:
  Wardrobe& Owner() const;
  Task<> PlayUnlock();

  TaskHandle _unlocking;
};

inline constexpr float kProfileItemSize = 176;
Element ProfileItemCell(ProfileItemKind kind, const ProfileItemConfig& config);

}  // namespace boltara
