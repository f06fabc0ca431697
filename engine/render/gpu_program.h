#pragma once
// Engine-internal: a linked GLSL program with its uniform locations looked up once each.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"

namespace engine::render {

class GpuProgram {
 public:
  // On a compile or link error logs the driver's message and stays invalid. `defines` go into both
  // sources just after their #version line.
  GpuProgram(const char* name, const char* vertexSource, const char* fragmentSource, const char* defines = "");
  ~GpuProgram();
  GpuProgram(const GpuProgram&) = delete;
  GpuProgram& operator=(const GpuProgram&) = delete;

  bool valid() const { return id_ != 0; }
  void use() const;
  int uniform(const char* name);

  void set(const char* name, int v);
  void set(const char* name, float v);
  void set(const char* name, const Vec2& v);
  void set(const char* name, const Vec3& v);
  void set(const char* name, const Vec4& v);
  void set(const char* name, const Mat4& m);

 private:
  uint32_t id_ = 0;
  std::unordered_map<const char*, int> locations_;  // keyed by the literal's address
};

}  // namespace engine::render
