/*
 * Builds the panel's nodes from top to bottom: a sideways strip of tabs, a heading, and a
 * scrolling list inside a well. The binds fill the fields that PopupOptionsConsole works on, and
 * its Rebuild does nothing while `tabs` or `list` is null.
 */
#include "devtools/console/popup_options_console.h"
#include "engine/canvas/for_developers.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

constexpr float kWidth = 1000;
constexpr float kTabsHeight = 120;
constexpr float kListHeight = 1180;

}  // namespace

void BuildOptionsConsole(PopupOptionsConsole& popup) {
  popup.recyclePopup = false;
  popup.GetNode().Add<ForDevelopers>();
  // The further 24 taken off the list's width is the well's padding, 12 on each side.
  Dialog(popup,
         {.title = "Options",
          .close = ClosesPopup(),
          .frame = Tone::Purple,
          .width = kWidth,
          .gap = 20},
         ScrollList({.gap = 12, .padding = Padding::All(8), .direction = kAxisX})
             .Height(kTabsHeight)
             .Width(kWidth - kDialogMargins)
             .Bind(popup.tabs, "content"),
         Heading("").Bind(popup.txtCategory),
         Well({.padding = Padding::All(12)}, ScrollList({.gap = 20, .padding = Padding::All(16)})
                                                 .Height(kListHeight)
                                                 .Width(kWidth - kDialogMargins - 24)
                                                 .Bind(popup.list, "content")));
}

}  // namespace boltara
