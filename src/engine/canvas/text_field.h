#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/canvas/pointer.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace boltara {

class Image;
class Text;
enum class EditKey;

// Text that the player types. A tap gives it the keyboard; a tap elsewhere or Submit takes it away.
class TextField : public Component, public IClickHandler {
 public:
  // Gives the field its text, placeholder and caret, `inset` units inside its node. With a format
  // that wraps it is a box of several lines, which should be aligned to the top left.
  void BuildParts(TextFormat format, Rgba ink, std::string placeholderText = {},
                  Vec2 inset = {32, 12});

  const std::string& GetText() const { return _text; }
  // Cut to the character limit; a change raises onValueChanged.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  bool IsFocused() const;
  void Focus();
  void Unfocus();

  void OnPointerClick(const PointerEvent& pointer) override;

  // In characters; 0 for none.
  int characterLimit = 0;
  Ref<Text> label, placeholder;
  Ref<Image> caret;
  Signal<const std::string&> onValueChanged;
  // When the field loses the keyboard, and before that if it was by Submit.
  Signal<const std::string&> onEndEdit, onSubmit;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Insert(std::string_view typed);
  void Press(EditKey key);
  void ShowText();
  void ShowCaret();
  // The caret's centre in the label's space, were it before this byte.
  Vec2 CaretPlace(std::size_t byte) const;

  std::string _text;
  std::size_t _caretByte = 0;
  double _blinkStart = 0;
};

}  // namespace boltara
