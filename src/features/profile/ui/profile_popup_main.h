#pragma once

#include <array>

#include "features/profile/catalogue.h"
#include "ui/buttons/ui_button_simple_tmp.h"
#include "ui/buttons/ui_tab_manager.h"
#include "ui/popups/popup.h"

namespace boltara {

class AvatarFrameUI;
class ProfileItem;
class Text;

// Lets the player try avatars and frames on, unlock them and save the choice.
class Profile_Popup_Main final : public Popup {
 public:
  // What one tab shows.
  struct Shelf {
    Ref<Node> container;
    std::vector<Ref<ProfileItem>> cells;
    // Empty while the id in use is not in the catalogue.
    Ref<ProfileItem> selected;
  };
  Shelf& ShelfOf(ProfileItemKind kind) { return _shelves[std::to_underlying(kind)]; }

  Ref<VButton> _BtnChangeName, _BtnSave;
  Ref<UIButtonSimpleTMP> _BtnUnlockByCoin, _BtnUnlockByAds;
  Ref<Text> _TxtName, _TxtWarning;
  Ref<Node> _StatePlate, _IconUsed, _IconLocked;
  Ref<AvatarFrameUI> _AvatarFrameUser;
  // Its tabs are in the order of ProfileItemKind.
  Ref<UITabManager> _TabManager;

 protected:
  void OnAwake() override;
  void StartEnter() override;

 private:
  void SetUpTab(ProfileItemKind kind);
  void ResetShelf(ProfileItemKind kind);
  void Select(ProfileItem& cell);
  void ShowName();
  void UpdateStateTab();

  void Save();
  void UnlockByCoin();
  void UnlockByAds();
  void UnlockSelected();

  std::array<Shelf, 2> _shelves;
  ProfileItemKind _tab = ProfileItemKind::Avatar;
};

void BuildProfile(Profile_Popup_Main& popup);

}  // namespace boltara
