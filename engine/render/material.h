#pragma once
// Materials by name: a colour, an optional texture, named floats ("_Snow") and a few switches.
// Renderers share them, so changing one changes every renderer that uses it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine::render {

class Material {
 public:
  explicit Material(std::string name, const Vec4& colour = Vec4(1)) : name_(std::move(name)), colour_(colour) {}

  const std::string& name() const { return name_; }
  // RGBA in 0..1; alpha below 1 draws blended after the opaque world.
  const Vec4& colour() const { return colour_; }
  void setColour(const Vec4& c) { colour_ = c; }
  const TexturePtr& texture() const { return texture_; }
  void setTexture(TexturePtr t) { texture_ = std::move(t); }
  // Unlit materials ignore lights and show their colour as it is (effects, signs, the sea's glow).
  bool unlit() const { return unlit_; }
  void setUnlit(bool on) { unlit_ = on; }
  bool transparent() const { return colour_.a < 0.999f; }
  // The shading style; none draws plain.
  const Shader* shader() const { return shader_; }
  void setShader(const Shader* s) { shader_ = s; }
  // The colour drawn: the material's own, under its shader's cover where the shader has one.
  Vec4 drawnColour() const;

  // Named colours for the game's own parameters (a shade colour); a colour never set reads as `fallback`.
  void setColor(std::string_view name, const Vec4& value);
  Vec4 getColor(std::string_view name, const Vec4& fallback = Vec4(1)) const;

  // Named floats for the game's own parameters; a float never set reads as `fallback`.
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name, float fallback = 0) const;
  bool hasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

 private:
  std::string name_;
  Vec4 colour_;
  TexturePtr texture_;
  bool unlit_ = false;
  const Shader* shader_ = nullptr;
  std::map<std::string, Vec4, std::less<>> colours_;
  std::map<std::string, float, std::less<>> floats_;
  friend class Materials;
};

class Materials {
 public:
  // Makes a material, or gives the existing one of that name with its colour set.
  static Material* create(std::string_view name, const Vec4& colour = Vec4(1));
  // The material of that name. A missing one logs once and gives the shared "Missing" material
  // (magenta), so a typo shows on screen instead of crashing.
  static Material* get(std::string_view name);
  static Material* find(std::string_view name);  // null when missing, quietly
  static bool has(std::string_view name) { return find(name) != nullptr; }
  // A private copy under a new name, for one renderer to change alone.
  static Material* clone(const Material& source, std::string_view newName);
  // The material renderers without one use.
  static Material* fallback();
  static void clear();
};

}  // namespace engine::render
