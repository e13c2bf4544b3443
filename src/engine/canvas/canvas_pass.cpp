/*
 * Holds the quads, their index pattern and the atlas pages in GL objects and replays a frame's
 * batches from them. Upload has to come first in a frame: it grows and fills the texture, replaces
 * the vertices and copies the batches. The two public ways to draw then share one loop, which
 * picks batches by camera and sort order. Overlays are the batches with a null camera, drawn with
 * a projection from screen pixels instead of a camera's.
 */
#include "engine/canvas/canvas_pass.h"

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/canvas/atlas.h"
#include "engine/canvas/draw_list.h"
#include "engine/core/global.h"
#include "engine/render/gl.h"
#include "engine/render/screen.h"

namespace boltara {
namespace {

// The page arrives as a byte scaled down to 0..1, so multiplying by 255 gives back the layer: page
// 3 comes in as 3/255 and leaves as 3. The other two bytes stay fractions, because the fragment
// shader mixes by them.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec3 gainBiasShine;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 pageGreyBrightness;
uniform mat4 screenToClip;
out vec3 vUvShine;
out vec4 vColor;
flat out vec2 vGainBias;
flat out vec3 vPageGreyBrightness;

void main() {
  gl_Position = screenToClip * vec4(position, 1.0);
  vUvShine = vec3(uv, gainBiasShine.z);
  vColor = color;
  vGainBias = gainBiasShine.xy;
  vPageGreyBrightness = pageGreyBrightness * vec3(255.0, 1.0, 1.0);
})";

// One texture read and no branch, for every kind of graphic.
constexpr std::string_view kFragmentShader = R"(
uniform mediump sampler2DArray atlas;
in vec3 vUvShine;
in vec4 vColor;
flat in vec2 vGainBias;
flat in vec3 vPageGreyBrightness;
out vec4 result;

void main() {
  vec4 texel = texture(atlas, vec3(vUvShine.xy, vPageGreyBrightness.x));
  vec4 shape = vec4(clamp(texel.a * vGainBias.x + vGainBias.y, 0.0, 1.0));
  vec4 color = mix(texel, shape, bvec4(vGainBias.x != 0.0)) * vColor;
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vPageGreyBrightness.y);
  float band = max(1.0 - vUvShine.z * vUvShine.z, 0.0);
  result = vec4(mix(color.rgb, color.aaa, band * band * vPageGreyBrightness.z), color.a);
})";

constexpr int kIndicesPerQuad = 6;
// Four bytes for each RGBA8 texel. Starting from a size_t keeps the whole product out of int
// arithmetic.
constexpr std::size_t kPageBytes = std::size_t{4} * Atlas::kPageSize * Atlas::kPageSize;

// A texture with room for so many of the atlas's pages, which count from the first.
std::unique_ptr<gl::Texture> MakePages(int pages) {
  auto texture = std::make_unique<gl::Texture>();
  // The new texture is still bound on return, and HoldPages relies on it: its copies write to
  // whichever array texture is bound.
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture->Id());
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, Atlas::kPageSize, Atlas::kPageSize, pages);
  texture->Hold(kPageBytes * pages);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return texture;
}

}  // namespace

// The two counts tell how much the index buffer and the texture have room for. Both only grow, so
// a frame with fewer quads or pages costs no rebuilding.
struct CanvasPass::Resources {
  gl::Program program{kVertexShader, kFragmentShader};
  gl::VertexArray vertexArray;
  gl::Buffer vertices, indices;
  // Only the pages that the atlas has begun, since a page is most of the game's memory for drawing.
  std::unique_ptr<gl::Texture> atlas = MakePages(1);
  int atlasPages = 1;
  std::size_t indexedQuads = 0;
  std::vector<CanvasBatch> batches;

  // Makes room for twice the quads asked for, so that a slowly growing screen seldom rebuilds the
  // list. A first call with 10 quads writes 20 of them, 120 indices, and a later call with 15
  // returns at once. The second quad reads 4, 5, 6 and 4, 6, 7.
  void IndexQuads(std::size_t count) {
    if (count <= indexedQuads) return;
    indexedQuads = 2 * count;
    std::vector<GLuint> list;
    list.reserve(indexedQuads * kIndicesPerQuad);
    for (GLuint first = 0; first < indexedQuads * 4; first += 4) {
      list.insert(list.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // The element buffer binding belongs to the bound vertex array, so the caller must have bound
    // this pass's own array first.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.size() * sizeof(GLuint), list.data(),
                 GL_STATIC_DRAW);
    indices.Hold(list.size() * sizeof(GLuint));
  }

  // A texture cannot be given more layers, so a larger one takes over the pages held so far.
  void HoldPages(int pages) {
    if (pages <= atlasPages) return;
    std::unique_ptr<gl::Texture> larger = MakePages(pages);
    GLint reading = 0;
    // The caller's framebuffer may be bound for reading, so its name is kept here and bound again
    // after the copies.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const gl::Framebuffer source;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Id());
    for (int page = 0; page < atlasPages; ++page) {
      glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, atlas->Id(), 0, page);
      // Reads from the old page through the framebuffer and writes into the larger texture, at the
      // same layer and position, so texture coordinates already handed out stay valid.
      glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, page, 0, 0, Atlas::kPageSize,
                          Atlas::kPageSize);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    // Only now may the old texture go, since the copies above read from it.
    atlas = std::move(larger);
    atlasPages = pages;
  }

  // Runs over the batches in list order, which is drawing order. The range takes in fromOrder and
  // leaves out toOrder, so two calls that meet at 5 draw a batch of order 5 once, in the second.
  int Draw(const Camera* camera, const Mat4& worldToClip, int fromOrder, int toOrder) const {
    int calls = 0;
    for (const CanvasBatch& batch : batches) {
      if (batch.camera != camera || batch.quadCount == 0) continue;
      if (batch.sortOrder < fromOrder || batch.sortOrder >= toOrder) continue;
      // State is set at the first batch that matches, so a call that finds none leaves GL as it
      // was.
      if (calls++ == 0) Bind();
      program.Set("screenToClip", worldToClip * batch.screenToWorld);
      // With an element buffer bound, GL takes the pointer argument as a byte offset into it: a
      // batch that starts at quad 10 begins 4 * 6 * 10 = 240 bytes in.
      const std::size_t offset = sizeof(GLuint) * kIndicesPerQuad * batch.firstQuad;
      glDrawElements(GL_TRIANGLES, batch.quadCount * kIndicesPerQuad, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(offset));
    }
    return calls;
  }

  void Bind() const {
    program.Use();
    glBindVertexArray(vertexArray.Id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, atlas->Id());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
  }
};

CanvasPass::CanvasPass() : _resources(std::make_unique<Resources>()) {
  glBindVertexArray(_resources->vertexArray.Id());
  glBindBuffer(GL_ARRAY_BUFFER, _resources->vertices.Id());
  // Bound while the vertex array is, so the array remembers it and Bind need not name the index
  // buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _resources->indices.Id());
  constexpr std::size_t stride = sizeof(CanvasVertex);
  gl::Attribute(0, 3, GL_FLOAT, stride, offsetof(CanvasVertex, position));
  gl::Attribute(1, 2, GL_FLOAT, stride, offsetof(CanvasVertex, uv));
  // Three floats from gain on cover gain, bias and shineDistance. The page attribute likewise
  // covers page, greyscale and shineBrightness, so the order of these fields in CanvasVertex must
  // not change.
  gl::Attribute(2, 3, GL_FLOAT, stride, offsetof(CanvasVertex, gain));
  gl::Attribute(3, 4, GL_UNSIGNED_BYTE, stride, offsetof(CanvasVertex, color));
  gl::Attribute(4, 3, GL_UNSIGNED_BYTE, stride, offsetof(CanvasVertex, page));
  glBindVertexArray(0);
  // What an earlier pass was given is not in this texture.
  Global<Atlas>().Clear();
}

// Defined here because the unique_ptr can only delete Resources where that type is complete.
CanvasPass::~CanvasPass() = default;

void CanvasPass::Upload(const DrawList& list) {
  const std::vector<Atlas::Upload> uploads = Global<Atlas>().TakeUploads();
  // All growing is done before the first picture is sent, since HoldPages may replace the texture.
  // A picture on page 2 needs three layers.
  for (const Atlas::Upload& upload : uploads) _resources->HoldPages(upload.page + 1);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _resources->atlas->Id());
  for (const auto& [page, x, y, pixmap] : uploads) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, page, pixmap.width, pixmap.height, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixmap.pixels.data());
  }

  glBindVertexArray(_resources->vertexArray.Id());
  glBindBuffer(GL_ARRAY_BUFFER, _resources->vertices.Id());
  glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(),
               GL_STREAM_DRAW);
  _resources->vertices.Hold(list.Vertices().size_bytes());
  // Needs the vertex array bound above. Four vertices make one quad.
  _resources->IndexQuads(list.Vertices().size() / 4);
  glBindVertexArray(0);
  _resources->batches.assign(list.Batches().begin(), list.Batches().end());
}

// The address of a reference is not null, so this can never pick up the overlay batches.
int CanvasPass::Draw(const Camera& camera, const Mat4& viewProjection, int fromOrder, int toOrder) {
  return _resources->Draw(&camera, viewProjection, fromOrder, toOrder);
}

int CanvasPass::DrawOverlays() {
  Mat4 screenToClip = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y);
  screenToClip[2][2] = 0;  // However far a turned node reaches into the screen, it shows.
  return _resources->Draw(nullptr, screenToClip, INT_MIN, INT_MAX);
}

}  // namespace boltara
