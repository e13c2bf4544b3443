#include "engine/canvas/picture_file.h"

#include <SDL_image.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include <fmt/core.h>

namespace boltara {
namespace {

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamHandle = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

StreamHandle Open(const std::string& contents) {
  return {SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size())), SDL_RWclose};
}

// Takes over the surface.
Pixmap Premultiplied(SDL_Surface* loaded) {
  SurfaceHandle surface(loaded, SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw std::runtime_error(SDL_GetError());

  Pixmap pixmap{surface->w, surface->h};
  pixmap.pixels.resize(static_cast<std::size_t>(surface->w) * surface->h);
  auto* out = reinterpret_cast<std::uint8_t*>(pixmap.pixels.data());
  for (int y = 0; y < surface->h; ++y) {
    const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x, in += 4, out += 4) {
      for (int channel = 0; channel < 3; ++channel)
        out[channel] = (in[channel] * in[3] + 127) / 255;
      out[3] = in[3];
    }
  }
  return pixmap;
}

Pixmap Halved(const Pixmap& source) {
  Pixmap half{(source.width + 1) / 2, (source.height + 1) / 2};
  half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
  const auto at = [&](int x, int y) {
    return source
        .pixels[std::min(y, source.height - 1) * source.width + std::min(x, source.width - 1)];
  };
  // Of all four channels at once.
  const auto mean = [](std::uint32_t a, std::uint32_t b) {
    return (a & b) + (((a ^ b) & 0xfefefefe) >> 1);
  };
  for (int y = 0; y < source.height; y += 2) {
    for (int x = 0; x < source.width; x += 2) {
      half.pixels.push_back(
          mean(mean(at(x, y), at(x + 1, y)), mean(at(x, y + 1), at(x + 1, y + 1))));
    }
  }
  return half;
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)); }

// Where the value of an attribute of an XML tag lies in it, without its quotes.
std::optional<std::pair<std::size_t, std::size_t>> ValueSpan(std::string_view tag,
                                                             std::string_view attribute) {
  const std::string key = fmt::format("{}=", attribute);
  std::size_t at = tag.find(key, 1);
  while (at != tag.npos && !IsSpace(tag[at - 1])) at = tag.find(key, at + 1);
  if (at == tag.npos || at + key.size() >= tag.size()) return {};
  const std::size_t start = at + key.size() + 1;
  const std::size_t end = tag.find(tag[start - 1], start);
  if (end == tag.npos) return std::pair(start, tag.size() - start);
  return std::pair(start, end - start);
}

// The numbers in an attribute of an XML tag; none when it has no such attribute.
std::vector<float> Numbers(std::string_view tag, std::string_view attribute) {
  const auto span = ValueSpan(tag, attribute);
  if (!span) return {};
  const std::string_view value = tag.substr(span->first, span->second);

  std::vector<float> numbers;
  const char* const end = value.data() + value.size();
  for (const char* next = value.data(); next < end; ++next) {
    float number = 0;
    const auto [rest, error] = std::from_chars(next, end, number);
    if (error != std::errc{}) continue;
    numbers.push_back(number);
    next = rest;
  }
  return numbers;
}

// A plain number and nothing else.
std::optional<float> PlainNumber(std::string_view text) {
  float number = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || rest != text.data() + text.size()) return {};
  return number;
}

// A shape's geometry, and its other attributes as they stand.
struct ShapeAttributes {
  std::unordered_map<std::string_view, float> geometry;
  std::string kept;

  std::optional<float> At(std::string_view key) const {
    const auto found = geometry.find(key);
    return found == geometry.end() ? std::optional<float>() : std::optional(found->second);
  }
};

bool IsGeometry(std::string_view key) {
  return key == "cx" || key == "cy" || key == "r" || key == "rx" || key == "ry" || key == "x" ||
         key == "y" || key == "width" || key == "height";
}

// Those of a tag after its name; none when one is not understood.
std::optional<ShapeAttributes> ReadAttributes(std::string_view rest) {
  ShapeAttributes shape;
  while (true) {
    const std::size_t start = rest.find_first_not_of(" \t\r\n");
    if (start == rest.npos) break;
    const std::size_t equals = rest.find('=', start);
    if (equals == rest.npos || equals + 1 >= rest.size()) return {};
    const char quote = rest[equals + 1];
    const std::size_t end = rest.find(quote, equals + 2);
    if ((quote != '"' && quote != '\'') || end == rest.npos) return {};
    const std::string_view key = rest.substr(start, equals - start);
    if (IsGeometry(key)) {
      const auto number = PlainNumber(rest.substr(equals + 2, end - equals - 2));
      if (!number) return {};
      shape.geometry[key] = *number;
    } else {
      shape.kept += ' ';
      shape.kept += rest.substr(start, end + 1 - start);
    }
    rest = rest.substr(end + 1);
  }
  return shape;
}

// How far along its tangent the control point of a quarter ellipse lies, as the rasteriser has it.
constexpr float kKappa = 0.5522847493f;

// None for one without corners, which already ends on a line of some length.
std::optional<std::string> RoundedRectOutline(const ShapeAttributes& shape) {
  const float x = shape.At("x").value_or(0), y = shape.At("y").value_or(0);
  const float w = shape.At("width").value_or(0), h = shape.At("height").value_or(0);
  float rx = shape.At("rx").value_or(shape.At("ry").value_or(0)), ry = shape.At("ry").value_or(rx);
  if (!(w > 0 && h > 0 && rx > 0 && ry > 0)) return {};
  rx = std::min(rx, w / 2);
  ry = std::min(ry, h / 2);
  const float kx = rx * (1 - kKappa), ky = ry * (1 - kKappa);
  // A side of no length would cost as much as the closing line.
  const auto side = [](char axis, float from, float to) {
    return from == to ? std::string() : fmt::format("{}{}", axis, to);
  };
  return fmt::format(
      "M{} {}{}C{} {} {} {} {} {}{}C{} {} {} {} {} {}{}C{} {} {} {} {} {}{}C{} {} {} {} {} {}",
      x + rx, y, side('H', x + rx, x + w - rx), x + w - kx, y, x + w, y + ky, x + w, y + ry,
      side('V', y + ry, y + h - ry), x + w, y + h - ky, x + w - kx, y + h, x + w - rx, y + h,
      side('H', x + w - rx, x + rx), x + kx, y + h, x, y + h - ky, x, y + h - ry,
      side('V', y + h - ry, y + ry), x, y + ky, x + kx, y, x + rx, y);
}

std::optional<std::string> EllipseOutline(const ShapeAttributes& shape, bool isCircle) {
  const float cx = shape.At("cx").value_or(0), cy = shape.At("cy").value_or(0);
  const float rx = isCircle ? shape.At("r").value_or(0) : shape.At("rx").value_or(0);
  const float ry = isCircle ? rx : shape.At("ry").value_or(0);
  if (!(rx > 0 && ry > 0)) return {};
  const float kx = rx * kKappa, ky = ry * kKappa;
  return fmt::format(
      "M{} {}C{} {} {} {} {} {}C{} {} {} {} {} {}C{} {} {} {} {} {}C{} {} {} {} {} {}", cx + rx, cy,
      cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry, cx - kx, cy + ry, cx - rx, cy + ky, cx - rx,
      cy, cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry, cx + kx, cy - ry, cx + rx, cy - ky,
      cx + rx, cy);
}

// The rasteriser closes a shape with a line back to its first point, and splits a line of no length
// as finely as it can go: a circle, an ellipse or a rounded rectangle, which end where they began,
// would each cost a few thousand steps whenever they are drawn. Given as a path that is left open,
// such a shape is drawn from the same curves all the same, and an outline that ends where it began
// is joined there as a closed one.
std::optional<std::string> AsOpenEndedPath(std::string_view tag) {
  const std::size_t nameEnd = tag.find_first_of(" \t\r\n");
  if (nameEnd == tag.npos || !tag.ends_with("/>")) return {};
  const std::string_view name = tag.substr(1, nameEnd - 1);
  if (name != "circle" && name != "ellipse" && name != "rect") return {};
  const auto shape = ReadAttributes(tag.substr(nameEnd, tag.size() - 2 - nameEnd));
  if (!shape) return {};
  const auto outline =
      name == "rect" ? RoundedRectOutline(*shape) : EllipseOutline(*shape, name == "circle");
  if (!outline) return {};
  return fmt::format(R"(<path d="{}"{}/>)", *outline, shape->kept);
}

int ValuesOf(char command) {
  switch (std::tolower(static_cast<unsigned char>(command))) {
    case 'h':
    case 'v':
      return 1;
    case 'm':
    case 'l':
    case 't':
      return 2;
    case 's':
    case 'q':
      return 4;
    case 'c':
      return 6;
    case 'a':
      return 7;
    default:
      return 0;
  }
}

// Reads the commands and values of an outline as the rasteriser does.
class OutlineReader {
 public:
  explicit OutlineReader(std::string_view outline) : _outline(outline) {}

  bool IsAtEnd() {
    while (_at < _outline.size() && (IsSpace(_outline[_at]) || _outline[_at] == ',')) ++_at;
    return _at == _outline.size();
  }
  // Only before the end.
  char Next() const { return _outline[_at]; }
  std::size_t At() const { return _at; }
  char TakeCommand() { return _outline[_at++]; }

  // Those of one segment of the command; none when they are not understood.
  std::optional<std::array<float, 7>> Values(char command) {
    if (ValuesOf(command) == 0) return {};
    std::array<float, 7> values{};
    const bool isArc = command == 'A' || command == 'a';
    for (int i = 0; i < ValuesOf(command); ++i) {
      const auto value = isArc && (i == 3 || i == 4) ? Flag() : Number();
      if (!value) return {};
      values[i] = *value;
    }
    return values;
  }

 private:
  std::optional<float> Number() {
    if (IsAtEnd()) return {};
    if (Next() == '+') ++_at;
    float number = 0;
    const char* const first = _outline.data() + _at;
    const auto [rest, error] = std::from_chars(first, _outline.data() + _outline.size(), number);
    if (error != std::errc{}) return {};
    _at += static_cast<std::size_t>(rest - first);
    return number;
  }

  // An arc's two flags are a digit each, and may be written without a separator.
  std::optional<float> Flag() {
    if (IsAtEnd() || (Next() != '0' && Next() != '1')) return {};
    return static_cast<float>(_outline[_at++] - '0');
  }

  std::string_view _outline;
  std::size_t _at = 0;
};

// Where the pen is after a segment that begins at `from`.
Vec2 EndOf(char command, const std::array<float, 7>& values, Vec2 from) {
  const bool isRelative = std::islower(static_cast<unsigned char>(command));
  const Vec2 origin = isRelative ? from : Vec2(0);
  const int count = ValuesOf(command);
  if (command == 'H' || command == 'h') return {origin.x + values[0], from.y};
  if (command == 'V' || command == 'v') return {from.x, origin.y + values[0]};
  return origin + Vec2(values[count - 2], values[count - 1]);
}

// The places of the Zs in an outline that close a part already back at its start, where closing
// adds a line of no length, and that a move or the end follows, so that leaving them out changes
// where nothing more is drawn from. None when the outline is not understood.
std::vector<std::size_t> NeedlessCloses(std::string_view outline) {
  OutlineReader reader(outline);
  std::vector<std::size_t> closes;
  Vec2 current(0), start(0);
  char command = 0;
  bool hasSegments = false;
  while (!reader.IsAtEnd()) {
    if (std::isalpha(static_cast<unsigned char>(reader.Next()))) {
      const std::size_t at = reader.At();
      command = reader.TakeCommand();
      const bool isClose = command == 'Z' || command == 'z';
      if (!isClose && ValuesOf(command) == 0) return {};
      if (!isClose) continue;
      const bool isBack = hasSegments && current == start;
      current = start;
      hasSegments = false;
      const bool endsPart = reader.IsAtEnd() || reader.Next() == 'M' || reader.Next() == 'm';
      if (isBack && endsPart) closes.push_back(at);
      continue;
    }
    const auto values = reader.Values(command);
    if (!values) return {};
    current = EndOf(command, *values, current);
    hasSegments = command != 'M' && command != 'm';
    if (hasSegments) continue;
    start = current;
    // The pairs after a move's first are lines.
    command = std::islower(static_cast<unsigned char>(command)) ? 'l' : 'L';
  }
  return closes;
}

// The rasteriser also closes a part of a path that has come back to its start with a line of no
// length. Left open there, such a part is filled and outlined as a closed one all the same.
std::optional<std::string> WithoutNeedlessCloses(std::string_view tag) {
  if (!tag.starts_with("<path") || tag.size() < 6 || !IsSpace(tag[5]) || !tag.ends_with("/>")) {
    return {};
  }
  const auto span = ValueSpan(tag, "d");
  if (!span) return {};
  const std::vector<std::size_t> closes = NeedlessCloses(tag.substr(span->first, span->second));
  if (closes.empty()) return {};
  std::string result(tag);
  for (auto close = closes.rbegin(); close != closes.rend(); ++close) {
    result.erase(span->first + *close, 1);
  }
  return result;
}

std::string WithOpenEndedShapes(std::string_view text) {
  std::string result;
  result.reserve(text.size() * 2);
  std::size_t done = 0;
  for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', done)) {
    const std::size_t close = text.find('>', open);
    if (close == text.npos) break;
    const std::string_view tag = text.substr(open, close + 1 - open);
    result += text.substr(done, open - done);
    auto path = AsOpenEndedPath(tag);
    if (!path) path = WithoutNeedlessCloses(tag);
    result += path ? std::string_view(*path) : tag;
    done = close + 1;
  }
  result += text.substr(done);
  return result;
}

class SvgFile final : public PictureFile {
 public:
  explicit SvgFile(std::string_view contents) : _contents(WithOpenEndedShapes(contents)) {
    const std::size_t start = _contents.find("<svg");
    _rootEnd = _contents.find('>', start);
    if (_rootEnd == _contents.npos) throw std::runtime_error("it has no <svg> element");
    // The rasteriser would draw half a file without a word.
    if (!_contents.contains("</svg>")) throw std::runtime_error("it is cut short");
    const std::string_view root = std::string_view(_contents).substr(start, _rootEnd - start);

    const auto width = Numbers(root, "width"), height = Numbers(root, "height");
    const auto viewBox = Numbers(root, "viewBox");
    if (viewBox.size() == 4) _viewBox = {viewBox[0], viewBox[1], viewBox[2], viewBox[3]};
    size =
        width.empty() || height.empty() ? Vec2(_viewBox.z, _viewBox.w) : Vec2(width[0], height[0]);
    if (viewBox.size() != 4) _viewBox = {0, 0, size};
    if (!(size.x > 0 && size.y > 0)) throw std::runtime_error("it has no width or no height");

    if (const auto slice = Numbers(root, "data-slice"); slice.size() == 4) {
      border = {slice[0], slice[1], slice[2], slice[3]};
    } else if (!slice.empty()) {
      throw std::runtime_error("data-slice takes four numbers");
    }
    if (const auto given = Numbers(root, "data-resolution"); !given.empty() && given[0] > 0) {
      resolution = given[0];
    }
  }

  float NaturalScale(float screenScale) const override { return screenScale * resolution; }
  float FinestScale() const override { return Atlas::kLargestPicture / std::max(size.x, size.y); }

  bool Rasterise(float scale, std::int64_t pixels, Pixmap& pixmap) const override {
    const glm::ivec2 whole = glm::max(glm::round(size * scale), 1.0f);
    const int rows = std::clamp<std::int64_t>(pixels / whole.x, 1, whole.y - pixmap.height);
    const float rowHeight = _viewBox.w / whole.y;
    // Attributes at the end of the root win over its own. These stretch the strip over whole
    // pixels; scaling it alone would leave a half-covered row along one edge.
    const std::string view = fmt::format(
        R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", whole.x,
        rows, _viewBox.x, _viewBox.y + pixmap.height * rowHeight, _viewBox.z, rows * rowHeight);
    const std::string viewed = std::string(_contents).insert(_rootEnd, view);
    const Pixmap strip = Premultiplied(IMG_LoadSizedSVG_RW(Open(viewed).get(), whole.x, rows));
    if (strip.width != whole.x || strip.height != rows) throw std::runtime_error("it is malformed");

    pixmap.width = whole.x;
    pixmap.height += rows;
    pixmap.pixels.insert(pixmap.pixels.end(), strip.pixels.begin(), strip.pixels.end());
    return pixmap.height == whole.y;
  }

 private:
  std::string _contents;
  std::size_t _rootEnd;
  Vec4 _viewBox{0};  // Left, top, width, height.
};

class PngFile final : public PictureFile {
 public:
  explicit PngFile(std::string contents) : _contents(std::move(contents)) {
    if (_contents.size() < kHeightOffset + 4 || !_contents.starts_with("\x89PNG")) {
      throw std::runtime_error("it is not a PNG");
    }
    size = {BigEndianAt(kWidthOffset), BigEndianAt(kHeightOffset)};
    if (size.x == 0 || size.y == 0) throw std::runtime_error("it is empty");
  }

  float NaturalScale(float) const override { return 1; }
  float FinestScale() const override { return 1; }

  bool Rasterise(float scale, std::int64_t, Pixmap& pixmap) const override {
    pixmap = Premultiplied(IMG_LoadPNG_RW(Open(_contents).get()));
    while (scale <= 0.5f || std::max(pixmap.width, pixmap.height) > Atlas::kLargestPicture) {
      pixmap = Halved(pixmap);
      scale *= 2;
    }
    return true;
  }

 private:
  static constexpr std::size_t kWidthOffset = 16, kHeightOffset = 20;

  std::uint32_t BigEndianAt(std::size_t offset) const {
    std::uint32_t value = 0;
    std::memcpy(&value, _contents.data() + offset, sizeof value);
    return SDL_SwapBE32(value);
  }

  std::string _contents;
};

}  // namespace

std::unique_ptr<PictureFile> PictureFile::ReadSvg(std::string contents) {
  return std::make_unique<SvgFile>(contents);
}

std::unique_ptr<PictureFile> PictureFile::ReadPng(std::string contents) {
  return std::make_unique<PngFile>(std::move(contents));
}

}  // namespace boltara
