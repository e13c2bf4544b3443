#include "contracts/slot_names.h"
#include "features/home/ui/menu_layout.h"
#include "features/home/ui/page_menu.h"
#include "features/home/ui/tab_menu.h"
#include "framework/slots/slots.h"
#include "ui/theme/shrink_to_parent.h"
#include "ui/theme/theme.h"
#include "ui/widgets/hard_level_ui_switcher.h"

namespace boltara {

namespace {

constexpr Vec2 kPlaySize{600, 216};
// Of the play button's middle, above the bottom of the safe area.
constexpr float kPlayHeight = kTabBarHeight + 220;
constexpr float kColumnWidth = 200;

Element PlayFace(Tone tone) {
  return Gleaming(Plate(Toned("button", tone), 1.2f))
      .Stretch()
      .Add(Title("Play", {.size = 116, .outline = palette::Dark(tone)})
               .At(anchor::kCenter, {0, 16}));
}

Element PlayButton(const ButtonId& id) {
  const auto faces = [](HardLevelUISwitcher& looks) {
    return Overlay(PlayFace(Tone::Green).Bind(looks.groupNormalLevel),
                   PlayFace(Tone::Red)
                       .Add(Tag("HARD LEVEL", Tone::Purple, 68).At(anchor::kTop, {0, 2}))
                       .Hidden()
                       .Bind(looks.groupHardLevel));
  };
  return Tappable(id,
                  Stack(kPlaySize, Widget<HardLevelUISwitcher>("Faces", faces).Pulse(0.03f, 1.6f)))
      .At(anchor::kBottom, {0, kPlayHeight});
}

// Each column holds its buttons of the day on which every event runs, on the shortest screen, at
// their full size; more make it shrink.
Element SideColumn(const char* slot, Vec2 side) {
  const Element buttons = Column({.gap = 14})
                              .Name(slot)
                              .Width(kColumnWidth)
                              .Dock(anchor::kTop)
                              .With<ShrinkToParent>()
                              .Do([slot](Node& node) { Slots::Fill(slot, node); });
  return Element("Side")
      .Width(kColumnWidth)
      .StretchY(kTopBarHeight + 24, kTabBarHeight + 16)
      .Dock(side, {18, 0})
      .Add(buttons);
}

Element HomeLayout(TabMenu& menu) {
  Services::Set<IButtonPlay>(menu);
  // The path runs from behind the play button up into the veil.
  return Element().Add(Scenery(), SafeRoot(LevelPath().Width(640).StretchY(0, kPlayHeight),
                                           SkyVeil(), SideColumn(kHomeLeftSlot, anchor::kLeft),
                                           SideColumn(kHomeRightSlot, anchor::kRight),
                                           PlayButton(FIELD(menu.btnPlay))));
}

}  // namespace

Element HomePage() { return Widget<TabMenu>("HomePage", HomeLayout); }

void BuildPageMenu(PageMenu& page) {
  Mount(page.GetNode(), Scenery());
  Mount(
      page.GetNode(),
      SafeRoot(PlayButton(FIELD(page.btnPlay)),
               IconButton(FIELD(page.btnSetting), "icon/gear").Dock(anchor::kTopRight, {30, 46})));
}

}  // namespace boltara
