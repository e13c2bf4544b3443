/*
 * Edits text at a caret kept as a byte offset into _text. One shared Keyboard record says which
 * field takes keystrokes: a click or Focus claims it, and Submit, a press elsewhere or disabling
 * gives it up. OnUpdate feeds keystrokes to Insert or Press, then ShowText hands the result to the
 * label and ShowCaret slides the label until the caret is in view. The caret's byte has to stay on
 * a character boundary, so the helpers step and cut by whole characters.
 */
#include "engine/canvas/text_field.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_clip.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace boltara {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 5;
constexpr float kPlaceholderAlpha = 0.4f;
// From the baseline to the middle of a capital, in ems.
constexpr float kCapitalMiddle = 0.37f;

struct Keyboard {
  Ref<TextField> holder;
};

// Without the cast, bytes of multi-byte characters could be negative and count as controls.
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }

int CountCharacters(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// Steps over a whole character: from the start of a two-byte one at 0 it returns 2. At the end of
// the text it stays there.
std::size_t NextCharacter(std::string_view text, std::size_t byte) {
  if (byte < text.size()) ++byte;
  while (byte < text.size() && !StartsCharacter(text[byte])) ++byte;
  return byte;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t byte) {
  if (byte > 0) --byte;
  while (byte > 0 && !StartsCharacter(text[byte])) --byte;
  return byte;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  std::size_t end = 0;
  while (count-- > 0 && end < text.size()) end = NextCharacter(text, end);
  return text.substr(0, end);
}

// With its trailing blanks, which a line's own width leaves out.
float Advance(std::string_view text, const TextFormat& format) {
  // The bar makes trailing blanks count, and its own width is taken off again.
  const auto width = [&](std::string line) {
    return Text(std::move(line), format).PreferredWidth();
  };
  return width(std::string(text) + "|") - width("|");
}

Node& AddFilling(Node& parent, std::string name, Vec2 inset = {}) {
  Node& child = parent.AddChild(std::move(name));
  child.UiRect().SetAnchors({0, 0}, {1, 1});
  child.UiRect().SetSizeDelta(-2.0f * inset);
  return child;
}

}  // namespace

void TextField::BuildParts(TextFormat format, Rgba ink, std::string placeholderText, Vec2 inset) {
  if (!GetNode().Get<Graphic>()) GetNode().Add<Image>().color.a = 0;
  // The window is larger than the text by a caret's width on each side, so that a caret at either
  // edge is not clipped: an inset of 32 gives 27 here, and the label's own 5 makes it 32 again.
  Node& window = AddFilling(GetNode(), "Window", inset - kCaretWidth);
  window.Add<RectClip>();
  format.richText = false;

  placeholder = AddFilling(window, "Placeholder", Vec2(kCaretWidth))
                    .Add<Text>(std::move(placeholderText), format);
  placeholder->color = ink.WithAlpha(kPlaceholderAlpha);
  label = AddFilling(window, "Text", Vec2(kCaretWidth)).Add<Text>("", format);
  label->color = ink;

  caret = label->GetNode().AddChild("Caret").Add<Image>(Sprite(), ink);
  caret->raycastTarget = false;
  caret->GetNode().UiRect().SetSizeDelta({kCaretWidth, format.size * 1.1f});
  caret->GetNode().SetActive(false);
  ShowText();
}

void TextField::SetText(std::string_view text) {
  const std::string before = _text;
  SetTextWithoutNotify(text);
  if (_text != before) onValueChanged.Raise(_text);
}

void TextField::SetTextWithoutNotify(std::string_view text) {
  // The new string is built before _text is replaced, so `text` may be a view of _text itself.
  _text = std::string(characterLimit > 0 ? FirstCharacters(text, characterLimit) : text);
  _caretByte = _text.size();
  ShowText();
}

bool TextField::IsFocused() const { return Global<Keyboard>().holder == this; }

void TextField::Focus() {
  Ref<TextField>& holder = Global<Keyboard>().holder;
  // The old holder goes first, since its Unfocus clears the record and turns the keyboard off,
  // which would undo the two lines below.
  if (holder && holder != this) holder->Unfocus();
  holder = this;
  Input::SetWantsKeyboard(true);
  ShowText();
}

void TextField::Unfocus() {
  if (!IsFocused()) return;
  Global<Keyboard>().holder = nullptr;
  Input::SetWantsKeyboard(false);
  ShowText();
  // Raised last, so that a handler finds the field already without the keyboard and may focus it
  // again.
  onEndEdit.Raise(_text);
}

void TextField::OnPointerClick(const PointerEvent& pointer) {
  // The first tap only takes the keyboard, so that typing adds to what is there.
  _caretByte = _text.size();
  if (IsFocused() && label) {
    const Vec2 tap = ScreenToLocal(label->GetNode(), pointer.position);
    // The search starts from the end of the text, the one caret place that the loop does not
    // reach.
    float nearest = glm::distance(CaretPlace(_caretByte), tap);
    for (std::size_t byte = 0; byte < _text.size(); byte = NextCharacter(_text, byte)) {
      const float distance = glm::distance(CaretPlace(byte), tap);
      if (distance < nearest) std::tie(nearest, _caretByte) = std::pair(distance, byte);
    }
  }
  Focus();
}

void TextField::OnUpdate() {
  if (!IsFocused()) return;
  if (Input::PointerDown() && EventSystem::ClickTargetAt(Input::PointerPosition()) != &GetNode()) {
    Unfocus();
  }
  for (const Keystroke& keystroke : Input::Keystrokes()) {
    // Submit or a handler may have taken the keyboard away, and the remaining keystrokes are then
    // not for this field.
    if (!IsFocused()) return;
    const std::string before = _text;
    if (const auto* typed = std::get_if<std::string>(&keystroke)) {
      Insert(*typed);
    } else {
      Press(std::get<EditKey>(keystroke));
    }
    ShowText();
    if (_text != before) onValueChanged.Raise(_text);
  }
  // Every frame, since a layout may have wrapped the text anew.
  if (IsFocused() && caret) ShowCaret();
}

void TextField::OnDisable() { Unfocus(); }

void TextField::Insert(std::string_view typed) {
  std::string accepted(typed);
  std::erase_if(accepted, IsControl);
  if (characterLimit > 0) {
    // Controls are gone by now and use up no room. With a limit of 5 and "abc" in the field, "xyz"
    // is cut to "xy"; a text already over the limit gives a negative count, which accepts nothing.
    accepted.resize(FirstCharacters(accepted, characterLimit - CountCharacters(_text)).size());
  }
  _text.insert(_caretByte, accepted);
  _caretByte += accepted.size();
}

void TextField::Press(EditKey key) {
  // At either end of the text these equal the caret's byte, so Backspace, Delete and the arrows do
  // nothing there.
  const std::size_t previous = PreviousCharacter(_text, _caretByte);
  const std::size_t next = NextCharacter(_text, _caretByte);
  switch (key) {
    case EditKey::Backspace:
      _text.erase(previous, _caretByte - previous);
      _caretByte = previous;
      break;
    case EditKey::Delete:
      _text.erase(_caretByte, next - _caretByte);
      break;
    case EditKey::Left:
      _caretByte = previous;
      break;
    case EditKey::Right:
      _caretByte = next;
      break;
    case EditKey::Home:
      _caretByte = 0;
      break;
    case EditKey::End:
      _caretByte = _text.size();
      break;
    case EditKey::Submit:
      onSubmit.Raise(_text);
      Unfocus();
      break;
  }
}

void TextField::ShowText() {
  if (placeholder) placeholder->GetNode().SetActive(_text.empty() && !IsFocused());
  if (!label) return;
  label->SetPlainText(_text);
  label->GetNode().UiRect().SetAnchoredPosition({0, 0});
  if (!caret) return;
  caret->GetNode().SetActive(IsFocused());
  // Restarting the blink keeps the caret visible for the first half second after each edit or
  // move.
  _blinkStart = Time::Real();
  if (IsFocused()) ShowCaret();
}

void TextField::ShowCaret() {
  const Vec2 place = CaretPlace(_caretByte);
  caret->GetNode().SetLocalPosition({place, 0});
  caret->color.a = std::fmod(Time::Real() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;

  // The text slides so that the caret stays in the window.
  RectTransform& rect = label->GetNode().UiRect();
  const Rect window = rect.LocalRect();
  const float lowest = window.min.y + label->format.size / 2;
  // A caret at x 130 in a window that ends at 100 moves the text by -30; one inside moves it by 0.
  // Wrapped text only ever slides up, once the caret's centre is less than half a line from the
  // bottom.
  rect.SetAnchoredPosition({glm::clamp(place.x, window.min.x, window.max.x) - place.x,
                            label->format.wrap ? std::max(lowest - place.y, 0.0f) : 0});
}

Vec2 TextField::CaretPlace(std::size_t byte) const {
  const TextGeometry& geometry = label->Geometry();
  TextFormat format = label->format;
  format.size = geometry.fontSize;
  const int character = CountCharacters(std::string_view(_text).substr(0, byte));

  const GlyphQuad* lineStart = nullptr;
  for (const GlyphQuad& quad : geometry.quads) {
    // Ends at the first quad of the last line that begins at or before the caret. If "world" in
    // "hello world" wraps, its line starts at character 6, and a caret at 8 is placed by the width
    // of "wo".
    if (!lineStart || (quad.line != lineStart->line && quad.character <= character)) {
      lineStart = &quad;
    }
  }
  const bool isFirstLine = !lineStart || lineStart->line == 0;
  // The first line is measured from byte 0 and not from its first quad, so that leading blanks
  // count.
  const std::size_t from = isFirstLine ? 0 : FirstCharacters(_text, lineStart->character).size();
  const float x = Advance(std::string_view(_text).substr(from, byte - from), format);
  const float y =
      lineStart ? lineStart->baseline + kCapitalMiddle * format.size : geometry.bounds.Center().y;
  return {geometry.bounds.min.x + x, y};
}

}  // namespace boltara
