/*
 * Builds a GL program from two GLSL sources and sets its uniforms by name. The constructor
 * compiles both stages and links them, leaving id_ at 0 on failure; uniform() caches locations for
 * the set() overloads. Those write to whichever program is current, so use() must come before
 * set().
 */
#include "engine/render/gpu_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace engine::render {
namespace {
GLuint compile(const char* name, GLenum kind, std::string_view source, const char* defines) {
  // GLSL wants #version first of all.
  const size_t afterVersion = source.find('\n') == std::string_view::npos ? source.size() : source.find('\n') + 1;
  // Non-empty defines must end in their own newline, or the next source line joins the last of
  // them. With a first line of "#version 330", afterVersion is 13, the start of line two.
  const std::string text =
      std::string(source.substr(0, afterVersion)) + defines + std::string(source.substr(afterVersion));
  const char* chars = text.c_str();
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &chars, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log::error(std::string("render: shader '") + name + "' does not compile: " + message);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

GpuProgram::GpuProgram(const char* name, const char* vertexSource, const char* fragmentSource, const char* defines) {
  const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource, defines);
  const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource, defines);
  // Both stages are compiled by now, so errors in both reach the log in one run.
  if (vs && fs) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      char message[1024] = {};
      glGetProgramInfoLog(id_, sizeof message, nullptr, message);
      log::error(std::string("render: shader '") + name + "' does not link: " + message);
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // An attached shader is only marked here and lives until its program goes; after a failed
  // compile this frees the one that succeeded.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GpuProgram::~GpuProgram() {
  if (id_) glDeleteProgram(id_);
}

void GpuProgram::use() const { glUseProgram(id_); }

int GpuProgram::uniform(const char* name) {
  // The lookup compares pointers, so a buffer refilled with another name would get the old
  // location.
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  // A name that is no active uniform gives -1, cached as well; glUniform calls ignore it.
  const int location = glGetUniformLocation(id_, name);
  locations_.emplace(name, location);
  return location;
}

void GpuProgram::set(const char* name, int v) { glUniform1i(uniform(name), v); }
void GpuProgram::set(const char* name, float v) { glUniform1f(uniform(name), v); }
void GpuProgram::set(const char* name, const Vec2& v) { glUniform2fv(uniform(name), 1, glm::value_ptr(v)); }
void GpuProgram::set(const char* name, const Vec3& v) { glUniform3fv(uniform(name), 1, glm::value_ptr(v)); }
void GpuProgram::set(const char* name, const Vec4& v) { glUniform4fv(uniform(name), 1, glm::value_ptr(v)); }
void GpuProgram::set(const char* name, const Mat4& m) {
  glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine::render
