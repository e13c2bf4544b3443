/*
 * Assembles a dialog as a recipe: a panel within a frame, in a column that leaves room for what
 * stands out above the frame. DialogAround stacks the optional picture or a spacer, the frame and
 * whatever goes below it; FitToScreen then puts that column into the safe area and lets it shrink.
 * Only Showcase mounts nodes itself, straight into the popup.
 */
#include "ui/theme/dialog.h"

#include <algorithm>
#include <utility>

#include "engine/text/text.h"
#include "ui/popups/popup.h"
#include "ui/popups/v_button_close_popup.h"
#include "ui/theme/buttons.h"
#include "ui/theme/indicators.h"
#include "ui/theme/pictures.h"
#include "ui/theme/shrink_to_parent.h"
#include "ui/transitions/tween_steps.h"

namespace boltara {
namespace {

constexpr float kFrameSide = 38;
constexpr float kFrameLip = 32;
// Together with the frame's side this is half of the dialog margins: 78 - 38 = 40. A dialog 940
// wide thus leaves 940 - 2 * (38 + 40) = 784 for its content.
constexpr float kPanelSide = kDialogMargins / 2 - kFrameSide;
// The frame above the panel, where there is a ribbon or a close button on it.
constexpr float kFrameHead = 112;
// How far the ribbon stands above the frame, and how much of the frame's width it leaves free.
constexpr float kRibbonRise = 76;
constexpr float kRibbonInset = 112;
// How much of the picture above is hidden behind the ribbon.
constexpr float kPeepOverlap = 36;
constexpr float kCloseRise = 36;
constexpr Vec2 kScreenMargin{16, 24};

Element TitleRibbon(const DialogOptions& options) {
  // The negative margin lifts the ribbon's top edge 76 above the frame's.
  Element ribbon = Ribbon(options.title, options.ribbon)
                       .MaxWidth(options.width - 2 * kRibbonInset)
                       .Dock(anchor::kTop, {0, -kRibbonRise});
  // The field is held by reference until the mounting, so it must live at least that long.
  if (options.titleField) ribbon.Bind(*options.titleField);
  return ribbon;
}

Element Frame(const DialogOptions& options, const Element& content, bool hasRibbon) {
  const Element panel = Panel({.gap = options.gap, .padding = {kPanelSide, kPanelSide, 52, 44}})
                            .Name("content")
                            .FillWidth()
                            .Do([content](Node& node) { content.ApplyTo(node); });
  const Padding padding{kFrameSide, kFrameSide, hasRibbon ? kFrameHead : kFrameSide,
                        kFrameSide + kFrameLip};
  Element frame = Surface(Toned("frame", options.frame), {.padding = padding}, panel);
  if (hasRibbon) frame.Add(TitleRibbon(options));
  if (options.close) frame.Add(CloseButton(options.close).At(anchor::kTopRight, {-30, -30}));
  return frame.Name("frame").Width(options.width).BlockTouches();
}

}  // namespace

ButtonId ClosesPopup(std::string name) { return ButtonOf<VButtonClosePopup>(std::move(name)); }

Element detail::DialogAround(const DialogOptions& options, const Element& content) {
  const bool hasRibbon = !options.title.empty() || options.titleField;
  Element dialog = Column({.gap = 0}).Name("Dialog");
  const float rise = hasRibbon ? kRibbonRise : 0;
  // With a ribbon the picture ends 76 - 36 = 40 above the frame, which is 36 below the ribbon's
  // top. Without one the padding is -36, so the frame itself overlaps the picture. The frame is
  // added later and is therefore drawn in front.
  dialog.Add(options.above ? Column({.padding = {.bottom = rise - kPeepOverlap}}, *options.above)
                           : Spacer(std::max(rise, kCloseRise)),
             Frame(options, content, hasRibbon));
  if (options.below) dialog.Add(Spacer(options.gap), *options.below);
  return FitToScreen(dialog, options.headroom);
}

Element FitToScreen(Element element, float headroom) {
  // The second Stretch runs after the one in Overlay and replaces its margins.
  return SafeRoot(Overlay(element.With<ShrinkToParent>(kScreenMargin)).Stretch({.top = headroom}));
}

void Showcase(Popup& popup, const Element& content) {
  popup.SetTransitions(TransitionSteps().Fade(0, 1, 0.3f, Ease::OutQuad),
                       TransitionSteps().Fade(1, 0, 0.2f));
  // The wall is mounted first so that the content is drawn over it.
  Mount(popup.GetNode(), Wallpaper(Rgba::Hex(0x7a3fd8), Rgba::Hex(0x2b1d7c)));
  Mount(popup.GetNode(), content);
}

}  // namespace boltara
