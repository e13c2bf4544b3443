/*
 * Lays out the two warnings on one shared dialog, which differs by its picture and by the words
 * for what is lost. Both the quit and the retry choice are built, since the type is known only
 * when the popup enters and StartEnter picks between them. The losses shown come from row
 * components: a fixed one for the life, and those filled into a slot for the events.
 */
#include <fmt/core.h>

#include "contracts/slot_names.h"
#include "features/lose_flow/ui/loss_rows.h"
#include "features/lose_flow/ui/popup_warning_lose.h"
#include "framework/slots/slots.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

constexpr float kButtonWidth = 520;

Element Choice(std::string warning, const Element& button) {
  return Column({.gap = 40}, Body(std::move(warning)), button).FillWidth();
}

// `loss` completes "You will lose ...".
void BuildWarning(PopupWarningLose& popup, const std::string& loss, const Element& picture) {
  // A tap beside the dialog closes it without Continue, so it counts as a refusal.
  popup.isBackDropClickedExitPopup = true;
  const Element quit = Button(FIELD(popup.btnQuit), "Quit",
                              {.tone = Tone::Red, .width = kButtonWidth, .icon = "icon/home"});
  const Element retry = Button(FIELD(popup.btnReplay), "Retry",
                               {.tone = Tone::Orange, .width = kButtonWidth, .icon = "icon/retry"});
  // With "a life" as the loss, the quit group reads "You will lose a life if you quit!".
  Dialog(
      popup, {.title = "Are you sure?", .close = ClosesPopup(), .ribbon = Tone::Red}, picture,
      Choice(fmt::format("You will lose {} if you quit!", loss), quit).Bind(popup.groupQuit),
      Choice(fmt::format("You will lose {} if you retry!", loss), retry).Bind(popup.groupReplay));
}

}  // namespace

void PopupWarningLose_Live::Build(PopupWarningLose_Live& popup) {
  // LiveSystem_LostLose makes the picture a row, which is hidden when no life is at stake.
  const Element life = Picture("icon/heart_broken", {.height = 360})
                           .Sway(3)
                           .Add(Title("-1", {.size = 124, .outline = palette::Dark(Tone::Red)})
                                    .At(anchor::kBottomRight, {-30, 60}))
                           .With<LiveSystem_LostLose>();
  // ConcaveLoseWarning looks for rows among its children, so it belongs on the glow around the
  // picture.
  BuildWarning(popup, "a life",
               Glow(life, {.color = palette::Bright(Tone::Red), .sparkles = false})
                   .With<ConcaveLoseWarning>());
}

void PopupWarningLose_LiveOps::Build(PopupWarningLose_LiveOps& popup) {
  // The slot fills this row while the popup is being built, so an event joins the warning without
  // a change here.
  const Element rows =
      Row({}).FillWidth().Do([](Node& node) { Slots::Fill(kEventLossSlot, node); });
  BuildWarning(popup, "your event progress",
               Column({.gap = 32},
                      Glow(Picture("icon/warning", {.height = 260}).Sway(3), {.size = 480}), rows)
                   .FillWidth());
}

}  // namespace boltara
