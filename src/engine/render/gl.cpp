/*
 * Thin wrappers over OpenGL ES: they build shader programs, set uniforms, describe vertex
 * attributes and bind textures. A Program compiles and links in its constructor and throws with
 * the driver's log on failure, so one that exists is linked. They need a current GL context, and
 * the setters act on GL's bound state.
 */
#include "engine/render/gl.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace boltara {

GpuMemory& GpuMemory::Counters() {
  static GpuMemory counters;
  return counters;
}

}  // namespace boltara

namespace boltara::gl {
namespace {

using InfoLog = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  // GLSL wants the version directive before anything else, so the defines can only follow it.
  const std::string source = fmt::format(
      "#version 300 es\nprecision highp float;\nprecision highp int;\n{}\n{}", defines, body);
  // Points into source, which has to outlive the call to glShaderSource; the null length there
  // means that the text ends at its terminator.
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);

  GLint compiled = GL_FALSE;
  InfoLog log{};
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion here; GL keeps it until it is detached, as
  // happens when the program is deleted.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource,
                 std::string_view defines)
    : _id(glCreateProgram()) {
  Attach(_id, GL_VERTEX_SHADER, defines, vertexSource);
  Attach(_id, GL_FRAGMENT_SHADER, defines, fragmentSource);
  glLinkProgram(_id);

  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (linked) return;
  InfoLog log{};
  glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("A shader does not link: {}", log.data()));
}

Program::~Program() { glDeleteProgram(_id); }

void Program::Use() const { glUseProgram(_id); }

// glUniform calls write to the program in use, so Use has to come before any of the Set overloads.
// A name that the linked program lacks gives location -1, which GL silently ignores.
void Program::Set(const char* name, int value) const {
  glUniform1i(glGetUniformLocation(_id, name), value);
}

void Program::Set(const char* name, float value) const {
  glUniform1f(glGetUniformLocation(_id, name), value);
}

void Program::Set(const char* name, Vec2 value) const {
  glUniform2f(glGetUniformLocation(_id, name), value.x, value.y);
}

void Program::Set(const char* name, Vec3 value) const {
  glUniform3f(glGetUniformLocation(_id, name), value.x, value.y, value.z);
}

void Program::Set(const char* name, Vec4 value) const {
  glUniform4f(glGetUniformLocation(_id, name), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* name, const Mat4& value) const {
  // Not transposed, as glm stores matrices by column, just as GL expects them.
  glUniformMatrix4fv(glGetUniformLocation(_id, name), 1, GL_FALSE, &value[0][0]);
}

void Attribute(GLuint location, int components, GLenum type, std::size_t stride,
               std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than GL_FLOAT are normalized: an unsigned byte of 255 reaches the shader as 1.0.
  // The offset is in bytes within the buffer bound to GL_ARRAY_BUFFER at this moment.
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void BindClamped(const Texture& texture, GLint minFilter, GLint magFilter) {
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  // Filters and wrapping belong to the texture, not to the binding, so they stay in force until
  // set again.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace boltara::gl
