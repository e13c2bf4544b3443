/*
 * Builds the tabs and rows of the console's panel and updates the rows in place. EntryRow picks a
 * layout by the entry's kind, and ShowValue later finds the part to change by its node name, so
 * the names given here and those looked up must stay the same. Values travel as text, a switch's
 * as "true" or "false". NextValue only works out the next text; writing it to the entry is left to
 * the caller.
 */
#include <algorithm>

#include "devtools/console/console_rows.h"
#include "engine/text/text.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

constexpr float kRowWidth = 800;
constexpr float kControlHeight = 104;
constexpr float kChoiceWidth = 340;
constexpr float kSwitchWidth = 220;
constexpr float kTabHeight = 92;
constexpr float kNameSize = 40;
constexpr float kValueSize = 34;
// The padding of 20 on both sides of the well in ReadOnlyRow; change them together, or the lines
// no longer fit.
constexpr float kValueInset = 40;

// Takes what the control leaves of the row: 800 - 24 - 220 = 556 beside a switch, 800 - 24 - 340 =
// 436 beside a choice.
Element Name(const std::string& name) {
  return Body(name, {.size = kNameSize, .align = TextAlign::Left}).FillWidth();
}

// Only the exact text "true" is on; an empty value or "True" shows as Off.
std::string SwitchText(const std::string& value) { return value == "true" ? "On" : "Off"; }

Element SwitchRow(const OptionEntry& entry, const std::string& value) {
  const bool on = value == "true";
  return Row({.gap = 24}, Name(entry.name),
             Button(entry.name, SwitchText(value),
                    {.tone = on ? Tone::Green : Tone::Grey,
                     .width = kSwitchWidth,
                     .height = kControlHeight}))
      .Width(kRowWidth);
}

Element ChoiceRow(const OptionEntry& entry, const std::string& value) {
  return Row({.gap = 24}, Name(entry.name),
             Button(entry.name, value,
                    {.tone = Tone::Orange, .width = kChoiceWidth, .height = kControlHeight}))
      .Width(kRowWidth);
}

Element FieldRow(const OptionEntry& entry) {
  const char* hint = entry.kind == OptionKind::Text ? "Text" : "Number";
  return Column({.gap = 8, .align = ChildAlignment::UpperLeft},
                Caption(entry.name, {.align = TextAlign::Left}), InputBox(entry.name, hint))
      .Width(kRowWidth);
}

// A long text, such as every remote value, is a text for each line: one text of thousands of
// letters would be too large to draw.
void ShowParagraphs(Node& value, const std::string& text) {
  // The lines are rebuilt on each call, so a new value replaces the old one.
  value.DestroyChildren();
  std::size_t start = 0;
  // Blank lines are dropped: "a\n\nb" gives "a" from 0 to 1, nothing at 2, and "b" from 3 to 4.
  // Then start is 5, past the size of 4, and the loop ends. The min turns a failed find into the
  // end of the text.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) {
      Node& line =
          Mount(value, Body("", {.size = kValueSize, .align = TextAlign::Left, .wrap = true})
                           .Width(kRowWidth - kValueInset));
      line.Get<Text>()->SetPlainText(text.substr(start, end - start));
    }
    start = end + 1;
  }
}

// The lambda holds its own copy of the value, so it doesn't depend on how long the caller's string
// lives.
Element ReadOnlyRow(const OptionEntry& entry, const std::string& value) {
  return Well({.gap = 8, .padding = Padding::All(20), .align = ChildAlignment::UpperLeft},
              Caption(entry.name, {.align = TextAlign::Left}),
              Column({.gap = 8, .align = ChildAlignment::UpperLeft})
                  .Name("value")
                  .Do([value](Node& node) { ShowParagraphs(node, value); }))
      .Width(kRowWidth);
}

// The visit goes on after a match, so the test of found is what keeps the first one. Null if no
// node has the name.
Node* FindNode(Node& row, std::string_view name) {
  Node* found = nullptr;
  row.Visit([&](Node& node) {
    if (!found && node.Name() == name) found = &node;
  });
  return found;
}

}  // namespace

// The prefix keeps a tab's name apart from that of an entry called the same as its category.
Element CategoryTab(const std::string& category, bool open) {
  return Button("tab" + category, category,
                {.tone = open ? Tone::Orange : Tone::Blue, .height = kTabHeight});
}

Element EntryRow(const OptionEntry& entry, const std::string& value) {
  switch (entry.kind) {
    case OptionKind::Button:
      return Button(entry.name, entry.name,
                    {.tone = Tone::Blue, .width = kRowWidth, .height = kControlHeight});
    case OptionKind::Bool:
      return SwitchRow(entry, value);
    case OptionKind::Enumeration:
      return ChoiceRow(entry, value);
    case OptionKind::ReadOnly:
      return ReadOnlyRow(entry, value);
    case OptionKind::Number:
    case OptionKind::Integer:
    case OptionKind::Text:
      return FieldRow(entry);
  }
  return Element();
}

void ShowValue(Node& row, const OptionEntry& entry, const std::string& value) {
  if (entry.kind == OptionKind::ReadOnly) {
    if (Node* paragraphs = FindNode(row, "value")) ShowParagraphs(*paragraphs, value);
  } else if (entry.kind == OptionKind::Bool || entry.kind == OptionKind::Enumeration) {
    // A row may itself be the named button, so it is tested before its descendants are searched.
    Node* button = row.Name() == entry.name ? &row : FindNode(row, entry.name);
    if (Text* label = button ? button->GetInChildren<Text>() : nullptr) {
      label->SetPlainText(entry.kind == OptionKind::Bool ? SwitchText(value) : value);
    }
  }
}

std::string NextValue(const OptionEntry& entry, const std::string& current) {
  if (entry.kind == OptionKind::Bool) return current == "true" ? "false" : "true";
  // Without this, front() below would be called on an empty list.
  if (entry.choices.empty()) return current;
  const auto found = std::ranges::find(entry.choices, current);
  // Wraps around: with choices A, B and C, A gives B and C gives A. A current value that isn't in
  // the list also gives A.
  if (found == entry.choices.end() || found + 1 == entry.choices.end())
    return entry.choices.front();
  return *(found + 1);
}

}  // namespace boltara
