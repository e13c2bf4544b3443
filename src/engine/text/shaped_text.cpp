/*
 * Decodes UTF-8 with optional tags into plain text, code points and a colour entry for each code
 * point, then has the font shape the code points. MarkupReader does its reading in the
 * constructor, and a shaped glyph finds its colour through the index of its character.
 */
#include "engine/text/shaped_text.h"

#include <bit>

#include "engine/core/strings.h"
#include "engine/text/font.h"

namespace boltara {
namespace {

struct Character {
  char32_t codePoint;
  std::string_view utf8;
};

// Takes the first character off a text. A byte that starts no valid one is a replacement mark.
Character TakeCharacter(std::string_view& text) {
  // The least code point that needs each length, which rejects overlong forms: c0 af would give
  // 0x2f, below 0x80.
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text[0]);
  // Leading ones give the length, except that a single one marks a continuation byte. For e2 82
  // ac, three ones leave 2 from the lead, and six bits from each further byte make 0x20ac.
  const std::size_t ones = std::countl_one(lead);
  const std::size_t length = std::max<std::size_t>(ones, 1);

  bool isValid = ones != 1 && length <= 4 && length <= text.size();
  char32_t codePoint = lead & (0x7f >> ones);
  for (std::size_t i = 1; isValid && i < length; ++i) {
    isValid = !StartsCharacter(text[i]);
    codePoint = codePoint << 6 | (text[i] & 0x3f);
  }
  const bool isSurrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
  // Validity is tested first, since a bad lead can give a length of up to 8, past the table's end.
  if (!isValid || codePoint < kLeastOfLength[length] || codePoint > 0x10ffff || isSurrogate) {
    // Drops one byte alone, so that a valid character right after it is still read.
    text.remove_prefix(1);
    return {U'\ufffd', "\ufffd"};
  }
  const Character character{codePoint, text.substr(0, length)};
  text.remove_prefix(length);
  return character;
}

// Reads a text into its characters and their colours. What is not a known tag stays as it stands.
class MarkupReader {
 public:
  MarkupReader(std::string_view text, bool richText) : _rest(text) {
    while (!_rest.empty()) {
      if (!richText || !TakeTag()) Append(TakeCharacter(_rest));
    }
  }

  std::string plain;
  std::u32string codePoints;
  std::vector<std::optional<Rgba>> colors;

 private:
  static constexpr std::string_view kColorTag = "color=";
  static constexpr std::size_t kLongestTag = 24;

  void Append(Character character) {
    if (character.codePoint == U'\t') character = {U' ', " "};
    if (character.codePoint < U' ' && character.codePoint != U'\n') return;
    plain += character.utf8;
    codePoints += character.codePoint;
    // Grows in step with codePoints, because glyphs look up their colour by that index.
    colors.push_back(_openColors.empty() ? std::nullopt : std::optional(_openColors.back()));
  }

  bool TakeTag() {
    if (_rest[0] != '<') return false;
    const std::size_t end = _rest.substr(0, kLongestTag).find('>');
    if (end == _rest.npos || !Apply(ToLower(_rest.substr(1, end - 1)))) return false;
    _rest.remove_prefix(end + 1);
    return true;
  }

  bool Apply(std::string_view tag) {
    if (tag == "br") {
      Append({U'\n', "\n"});
      return true;
    }
    if (tag == "/color") {
      // A closing tag with nothing open is still swallowed.
      if (!_openColors.empty()) _openColors.pop_back();
      return true;
    }
    if (!tag.starts_with(kColorTag)) return false;
    const auto color = ParseColor(ReplaceAll(tag.substr(kColorTag.size()), "\"", ""));
    if (color) _openColors.push_back(*color);
    return color.has_value();
  }

  std::string_view _rest;
  std::vector<Rgba> _openColors;
};

}  // namespace

ShapedText::ShapedText(std::string_view text, FontWeight font, bool richText)
    : font(font), richText(richText) {
  MarkupReader reader(text, richText);
  plain = std::move(reader.plain);
  characterCount = static_cast<int>(reader.codePoints.size());
  glyphs = Font::Get(font).Shape(reader.codePoints);
  for (ShapedGlyph& glyph : glyphs) glyph.color = reader.colors[glyph.character];
}

}  // namespace boltara
