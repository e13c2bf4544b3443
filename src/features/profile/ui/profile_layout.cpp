
/*
 * Builds the element tree of the profile popup and, through Bind and FIELD, fills the references
 * that the popup's own code works with. BuildProfile stacks the header, the tabs, the two grids
 * and the action area in one dialog. The grids share one well, and the plate and the three buttons
 * share one stack, so what is seen in each place is decided later, by the tabs and the popup's
 * state.
 */
#include "engine/text/text.h"
#include "features/profile/ui/avatar_frame_ui.h"
#include "features/profile/ui/profile_item.h"
#include "features/profile/ui/profile_popup_main.h"
#include "ui/theme/theme.h"

namespace boltara {

namespace {

Element Header(Profile_Popup_Main& popup) {
  return Row({.gap = 24}, Portrait(250).Bind(popup._AvatarFrameUser),
             Well({.padding = Padding::All(16), .direction = kAxisX},
                  Body("", {.size = 50, .wrap = false}).Size(350, 90).Bind(popup._TxtName),
                  IconButton(FIELD(popup._BtnChangeName), "icon/pencil", {.size = 108})));
}

Element TabRow(UITabManager& manager) {
  const auto tab = [&manager](const std::string& id) {
    return TabButton(ButtonOf<UIButtonTab>("tab" + id), id)
        .Set<UIButtonTab>([&manager, id](UIButtonTab& button) {
          // Tabs join the list as they are built, Avatar before Frame, and SetUpTab finds each by
          // the number of its kind. Reordering them would give a tab the other kind's shelf.
          manager.tabs.push_back({.tabId = id, .uiButton = button});
        });
  };
  return Row({.gap = 16}, tab("Avatar"), tab("Frame")).FillWidth();
}

Element ShelfGrid(Profile_Popup_Main& popup, ProfileItemKind kind) {
  auto& shelf = popup.ShelfOf(kind);
  const auto cell = [&shelf, kind](const ProfileItemConfig& config) {
    return ProfileItemCell(kind, config).Bind(shelf.cells);
  };
  // Four cells of 176 and three gaps of 12 make a row 740 wide, so each unit added to the cell
  // size widens the grid by four.
  return Grid({.columns = 4, .cell = Vec2(kProfileItemSize), .gap = Vec2(12, 16)},
              ForEach(IAvatarFrameConfig::Service().Items(kind), cell))
      .Bind(shelf.container);
}

// It stands in the buttons' place while there is nothing to press.
Element StatePlate(Profile_Popup_Main& popup) {
  return Well({.gap = 20, .padding = Padding::Sides(48, 12), .direction = kAxisX},
              Icon("icon/check", 80).Bind(popup._IconUsed),
              Icon("icon/lock", 80).Bind(popup._IconLocked),
              Body("", {.size = 50}).MaxWidth(580).Bind(popup._TxtWarning))
      .MinSize(420, 140)
      .Bind(popup._StatePlate);
}

}  // namespace

void BuildProfile(Profile_Popup_Main& popup) {
  popup.recyclePopup = true;
  Dialog(popup, {.title = "Profile", .close = ClosesPopup(), .gap = 24}, Header(popup),
         Widget<UITabManager>("Tabs", TabRow).Bind(popup._TabManager),
         Well({.padding = Padding::All(22), .align = ChildAlignment::MiddleCenter},
              ShelfGrid(popup, ProfileItemKind::Avatar), ShelfGrid(popup, ProfileItemKind::Frame))
             .FillWidth()
             .Height(608),
         Stack({784, 168}, StatePlate(popup), Button(FIELD(popup._BtnSave), "Save", {.width = 420}),
               CoinButton(FIELD(popup._BtnUnlockByCoin), "", {.width = 420}),
               AdButton(FIELD(popup._BtnUnlockByAds), "Unlock", {.width = 460})));
}

}  // namespace boltara
