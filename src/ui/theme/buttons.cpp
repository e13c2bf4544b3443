/*
 * Composes buttons, switches, tabs and input boxes out of plates, pictures and text. The button
 * builders put a look together and pass it with an id to Tappable, which names the node and adds
 * the button's class. Switches and tabs are then wired by looking up their parts by name, so a
 * name given to a part and the name searched for must stay the same.
 */
#include "ui/theme/buttons.h"

#include <utility>

#include "engine/canvas/text_field.h"
#include "ui/buttons/ui_tab_manager.h"
#include "ui/buttons/v_button_toggle.h"
#include "ui/buttons/v_tab_manager.h"
#include "ui/theme/containers.h"
#include "ui/theme/indicators.h"
#include "ui/theme/lettering.h"
#include "ui/theme/pictures.h"

namespace boltara {
namespace {

// The heights at which the pictures were drawn; the other lengths go with these.
constexpr float kButtonArtHeight = 180;
constexpr float kSquareArtWidth = 132;
// How much of a square button its icon takes: cream ones bear pictures, the others white glyphs.
constexpr float kPictureShare = 0.78f;
constexpr float kGlyphShare = 0.66f;
constexpr float kTabHeight = 112;
constexpr Vec2 kToggleSize{200, 96};
// A caption as wide as the medallion, so that a timer such as "23h 59m" keeps its size.
constexpr Vec2 kMedallionSize{184, 216};

Element ToggleState(bool on) {
  // The word and the knob take opposite sides: on puts the word at x -42 and the knob at 52, and
  // off mirrors both.
  const float side = on ? 1 : -1;
  return Plate(on ? "ui/toggle_on" : "ui/toggle_off")
      .Name(on ? "on" : "off")
      .Add(Label(on ? "ON" : "OFF",
                 {.size = 34, .outline = on ? palette::Dark(Tone::Green) : palette::kBrown})
               .At(anchor::kCenter, {-side * 42, 1}),
           Picture("ui/toggle_knob").At(anchor::kCenter, {side * 52, -1}));
}

Element TabFace(const char* sprite, const std::string& text, const TextOptions& lettering,
                float lip) {
  // The lip is padding at the bottom alone, which keeps the words clear of the plate's lower edge.
  return Surface(sprite, {.padding = {.left = 20, .right = 20, .bottom = lip}},
                 Label(text, lettering))
      .Stretch();
}

}  // namespace

Element Button(const ButtonId& id, std::string text, const ButtonOptions& options) {
  const Tone tone = options.tone.value_or(Tone::Green);
  // The lengths below follow the height: at the default of 168 the scale is 168 / 180, about 0.93,
  // which gives lettering of about 67 and a least width of 364.
  const float scale = options.height / kButtonArtHeight;
  const float fontSize = 72 * scale;
  // Cream buttons take body text at nine tenths of the size, the others a heading outlined in the
  // dark shade of their own tone.
  const Element label =
      tone == Tone::Cream
          ? Body(std::move(text), {.size = fontSize * 0.9f, .wrap = false})
          : Heading(std::move(text), {.size = fontSize, .outline = palette::Dark(tone)});
  const Padding padding{.left = 40 * scale, .right = 40 * scale, .bottom = 20 * scale};

  Element look = Plate(Toned("button", tone), scale);
  // The row is applied to the plate's own node, so the icon and the label are laid out on the
  // plate itself. These calls change look in place, which is why their result is not kept.
  look.Do([row = Row({.gap = 20 * scale, .padding = padding})](Node& node) { row.ApplyTo(node); })
      .Add(OnlyIf(!options.icon.IsEmpty(), Icon(options.icon, 100 * scale)), label)
      .MinSize(390 * scale, 0)
      .Height(options.height);
  // A width of 0 means that none was given, and the least width and the words decide.
  if (options.width > 0) look.Width(options.width);
  return Tappable(id, look);
}

Element CoinButton(const ButtonId& id, std::string price, ButtonOptions options) {
  options.icon = "icon/coin";
  return Button(id, std::move(price), options);
}

Element AdButton(const ButtonId& id, std::string text, ButtonOptions options) {
  options.icon = "icon/ad";
  // A tone that the caller chose wins. Blue has to be filled in here, as Button would turn a
  // missing tone into green.
  options.tone = options.tone.value_or(Tone::Blue);
  return Button(id, std::move(text), options);
}

Element IconButton(const ButtonId& id, Sprite icon, const IconButtonOptions& options) {
  // A round picture is given its width directly, while a square plate is scaled from its drawn
  // width: a size of 124 gives 124 / 132, about 0.94.
  const Element plate = options.round
                            ? Picture(Toned("round", options.tone), {.width = options.size})
                            : Plate(Toned("square", options.tone), options.size / kSquareArtWidth);
  // At a size of 124 the icon is about 77 on a round button, 97 on a cream square and 82 on any
  // other square.
  const float iconSide = options.size * (options.round                 ? 0.62f
                                         : options.tone == Tone::Cream ? kPictureShare
                                                                       : kGlyphShare);
  // Lifts the icon a little above the middle: at a size of 124, by about 7.4 on a square button
  // and 4.3 on a round one.
  const Vec2 faceCenter{0, options.size * (options.round ? 0.035f : 0.06f)};
  return Tappable(id, plate).Add(Icon(std::move(icon), iconSide).At(anchor::kCenter, faceCenter));
}

Element CloseButton(const ButtonId& id) { return Tappable(id, Picture("ui/close")); }

Element TextButton(const ButtonId& id, std::string text, Rgba color) {
  return Tappable(id, Column({.gap = 0, .padding = Padding::Sides(32, 20)},
                             Body(std::move(text), {.color = color, .wrap = false}),
                             Rounded(color.WithAlpha(0.5f), 2).Height(4).FillWidth()));
}

Element MedallionButton(const ButtonId& id, Sprite icon, std::string caption) {
  return Tappable(id, Stack(kMedallionSize, Picture("ui/medallion").Dock(anchor::kTop),
                            Icon(std::move(icon), 128).At(anchor::kTop, {0, -88}),
                            Pill(std::move(caption), 56)
                                .Width(kMedallionSize.x)
                                .Name("caption")
                                .Dock(anchor::kBottom)));
}

Element Toggle(const ButtonId& id) {
  return Tappable(id, Stack(kToggleSize, ToggleState(false).Hidden(), ToggleState(true)))
      .Finally([](Node& node) {
        // The id decides the class, so the button need not be a VButtonToggle; one of another
        // class is given no groups.
        if (auto* toggle = node.Get<VButtonToggle>()) {
          toggle->activeGroup = node.Find("on");
          toggle->deactiveGroup = node.Find("off");
        }
      });
}

Element ToggleRow(const ButtonId& id, Sprite icon, std::string text) {
  return Row({.padding = Padding::Sides(16, 4)}, Icon(std::move(icon), 96),
             Body(std::move(text), {.size = 54, .align = TextAlign::Left, .wrap = false})
                 .FillWidth(),
             Toggle(id))
      .FillWidth();
}

Element TabButton(const ButtonId& id, std::string text) {
  const Element idle = TabFace("ui/tab_off", text, {.size = 46, .color = palette::kLavender}, 4);
  Element active =
      TabFace("ui/tab_on", text, {.size = 50, .outline = palette::Dark(Tone::Orange)}, 12);
  // The active face lies over the idle one and starts hidden. The stack's width of 0 is only a
  // start, as FillWidth stretches the tab along its bar.
  return Tappable(id, Stack({0, kTabHeight}, idle, active.Name("active").Hidden()))
      .FillWidth()
      .Finally([](Node& node) {
        // The same look serves both classes of tab, so each is tried and the one that is present
        // gets the part.
        if (auto* tab = node.Get<VButtonTab>()) tab->activeButton = node.Find("active");
        if (auto* tab = node.Get<UIButtonTab>()) tab->activeButton = node.Find("active");
      });
}

Element Tabs(const std::vector<TabPage>& pages) {
  Element bar = Row({.gap = 12}).Name("bar").FillWidth();
  Elements contents;
  for (const TabPage& tab : pages) {
    bar.Add(TabButton(ButtonOf<VButtonTab>(tab.name), tab.text));
    // The list is empty only for the first page, so that one starts in view and the rest hidden.
    contents.push_back(Element(tab.page).Hidden(!contents.empty()));
  }
  return Column({.gap = 28}, bar, contents).Name("Tabs").FillWidth().Do([](Node& node) {
    auto& manager = node.Add<VTabManager>();
    for (const Node* button : node.Find("bar")->Children()) {
      // The column's children are the bar and then the pages, in the order of the tabs. The size
      // counts the tabs added so far, so the first button takes child 1 and the third child 3. A
      // child put in before the pages would pair buttons with the wrong ones.
      Node* page = node.Children()[manager.tabs.size() + 1];
      manager.tabs.push_back({button->Name(), button->Get<VButtonTab>(), {page}});
    }
  });
}

Element InputBox(std::string name, std::string placeholder, const InputOptions& options) {
  constexpr Vec2 kInset{32, 28};
  const TextFormat format = options.lines > 1 ? TextFormat{.font = FontWeight::Bold,
                                                           .size = 42,
                                                           .align = TextAlign::Left,
                                                           .verticalAlign = VerticalAlign::Top,
                                                           .wrap = true}
                                              : TextFormat{.size = 54};
  // Covers the lines alone; the box adds the inset of 28 above and below, 56 in all, so that the
  // text keeps its room whatever the number of lines.
  const float textHeight = format.size * format.lineHeight * static_cast<float>(options.lines);
  return Plate("ui/field")
      .Name(std::move(name))
      .Height(textHeight + 2 * kInset.y)
      .FillWidth()
      .BlockTouches()
      .Do([=](Node& node) {
        // The step works on its own copies of the arguments, since it may run after this function
        // has returned.
        auto& field = node.Add<TextField>();
        field.characterLimit = options.characterLimit;
        field.BuildParts(format, palette::kBrown, placeholder, kInset);
      });
}

}  // namespace boltara
