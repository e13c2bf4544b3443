#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/gpu_memory.h"

// Thin owners of GL objects. Only the drawing passes include this, and only from their .cpp files
// or private headers. Each must be made and destroyed while the surface's context is current.
namespace boltara::gl {

// The kind of memory that its storage counts as; objects without storage of their own count none.
template <auto Generate, auto Delete, std::size_t GpuMemory::* kKind = nullptr>
class Handle {
 public:
  Handle() { Generate(1, &_id); }
  ~Handle() {
    Hold(0);
    Delete(1, &_id);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  GLuint Id() const { return _id; }
  // To be told whenever its storage is given anew, with its size in bytes.
  void Hold(std::size_t bytes) {
    if constexpr (kKind != nullptr) GpuMemory::Counters().*kKind += bytes - _bytes;
    _bytes = bytes;
  }

 private:
  GLuint _id = 0;
  std::size_t _bytes = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers, &GpuMemory::buffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures, &GpuMemory::textures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers, &GpuMemory::surfaces>;

// A linked shader program. The sources leave out the version line and the default precisions.
class Program {
 public:
  // Throws std::runtime_error with the compiler's words.
  Program(std::string_view vertexSource, std::string_view fragmentSource,
          std::string_view defines = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const;

  // These set a uniform of the program in use.
  void Set(const char* name, int value) const;
  void Set(const char* name, float value) const;
  void Set(const char* name, Vec2 value) const;
  void Set(const char* name, Vec3 value) const;
  void Set(const char* name, Vec4 value) const;
  void Set(const char* name, const Mat4& value) const;

 private:
  GLuint _id;
};

// Feeds a float input of the bound vertex array from the bound array buffer. Integer types are
// normalised.
void Attribute(GLuint location, int components, GLenum type, std::size_t stride,
               std::size_t offset);

// Binds a 2D texture to the active unit, clamped at its edges and with the given filters.
void BindClamped(const Texture& texture, GLint minFilter, GLint magFilter);

}  // namespace boltara::gl
