#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <string_view>

#include "engine/core/math.h"

// Thin owners of GL objects. Only the drawing passes include this, and only from their .cpp files
// or private headers. Each must be made and destroyed while the surface's context is current.
namespace boltara::gl {

template <auto Generate, auto Delete>
class Handle {
 public:
  Handle() { Generate(1, &_id); }
  ~Handle() { Delete(1, &_id); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  GLuint Id() const { return _id; }

 private:
  GLuint _id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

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
