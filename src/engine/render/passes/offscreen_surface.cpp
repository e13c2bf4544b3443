/*
 * Draws into multisampled buffers and resolves them into single pixels, which can then be read or
 * copied to the window. A frame runs through Begin, Resolve and Present in that order; Begin makes
 * the targets that Resolve relies on, and makes them anew when the Screen's size has changed.
 */
#include "engine/render/passes/offscreen_surface.h"

#include <fmt/format.h>

#include "engine/render/gl.h"
#include "engine/render/screen.h"

namespace boltara {
namespace {

// Enough for the models' outlines on a phone's screen.
constexpr int kSamples = 4;

}  // namespace

struct OffscreenTargets::Buffers {
  explicit Buffers(glm::ivec2 pixels) : size(pixels) {
    // Attach leaves its framebuffer bound, so the check below looks at the one attached last, the
    // multisampled one.
    Attach(resolved, resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    Attach(sampled, color, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
    Attach(sampled, depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, kSamples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw DisplayError(fmt::format("Cannot draw a picture of {}x{} pixels", size.x, size.y));
    }
  }

  void Attach(const gl::Framebuffer& target, gl::Renderbuffer& buffer, GLenum attachment,
              GLenum format, int samples) const {
    constexpr std::size_t kBytesPerSample = 4;  // Both formats.
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    // Zero samples still store one value per pixel, hence the maximum. At 1000 by 1000 pixels a
    // buffer of 4 samples counts as 16 million bytes, a resolved one as 4 million.
    buffer.Hold(kBytesPerSample * std::max(samples, 1) * size.x * size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  }

  glm::ivec2 size;
  gl::Renderbuffer color, depth, resolvedColor;
  gl::Framebuffer sampled, resolved;
};

OffscreenTargets::OffscreenTargets(glm::ivec2 size) : _buffers(std::make_unique<Buffers>(size)) {}

// Defined here, where Buffers is complete, because unique_ptr cannot delete a type that is only
// declared.
OffscreenTargets::~OffscreenTargets() = default;

glm::ivec2 OffscreenTargets::Size() const { return _buffers->size; }

void OffscreenTargets::Begin() const { glBindFramebuffer(GL_FRAMEBUFFER, _buffers->sampled.Id()); }

void OffscreenTargets::Resolve() const {
  const glm::ivec2 size = _buffers->size;
  // Only the drawing side is redirected, so the blit reads from the samples that Begin bound;
  // another framebuffer bound in between would be read instead. Both rectangles are equal, as GL
  // demands when it resolves samples.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _buffers->resolved.Id());
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, _buffers->resolved.Id());
}

void OffscreenTargets::CopyToWindow() const {
  const glm::ivec2 size = _buffers->size;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _buffers->resolved.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

OffscreenSurface::OffscreenSurface() : RenderSurface("offscreen") {
  if (!Open("", {1, 1}, 0)) ThrowNoContext();
}

OffscreenSurface::~OffscreenSurface() = default;

void OffscreenSurface::Begin() {
  const glm::ivec2 size(Screen::Size());
  // The new targets are built before the old ones are released, so both take up memory for a
  // moment. If building them throws, the old ones stay in place.
  if (!_targets || _targets->Size() != size) _targets = std::make_unique<OffscreenTargets>(size);
  _targets->Begin();
}

void OffscreenSurface::Resolve() { _targets->Resolve(); }

void OffscreenSurface::Present() { glFinish(); }

}  // namespace boltara
