/*
 * Copies the current GL target into memory and looks up or saves its pixels. Rows stay in GL's
 * order, bottom first, which suits At because screen points also count from the bottom; SavePng
 * turns them over.
 */
#include "engine/render/screenshot.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/gl.h"

namespace boltara {
namespace {

constexpr std::size_t kChannels = 4;

}  // namespace

Screenshot Screenshot::Read(int width, int height) {
  Screenshot shot{width, height, std::vector<std::uint8_t>(kChannels * width * height)};
  // Four bytes a pixel meet GL's default row alignment at any width, so the rows have no gaps.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, shot.rgba.data());
  return shot;
}

Rgba Screenshot::At(Vec2 screenPoint) const {
  if (!Rect{{0, 0}, Vec2(width, height)}.Contains(screenPoint)) {
    throw std::out_of_range("The point is not on the screen");
  }
  // Fractions are cut off: at a width of 100, the point (3.7, 2.2) is pixel (3, 2), at byte 4 *
  // 203 = 812.
  const glm::ivec2 at(screenPoint);
  const std::uint8_t* pixel = &rgba[kChannels * (at.y * width + at.x)];
  return Rgba::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

void Screenshot::SavePng(const std::string& path, bool withAlpha) const {
  const auto format = withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format), SDL_FreeSurface);
  const std::size_t pitch = kChannels * width;
  for (int y = 0; image && y < height; ++y) {
    // Converted row by row, as the surface may pad its rows and wants the top one first: row 0
    // comes from height - 1.
    SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32, &rgba[pitch * (height - 1 - y)],
                      static_cast<int>(pitch), format,
                      static_cast<std::uint8_t*>(image->pixels) + std::ptrdiff_t{y} * image->pitch,
                      image->pitch);
  }
  if (!image || IMG_SavePNG(image.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
  }
}

}  // namespace boltara
