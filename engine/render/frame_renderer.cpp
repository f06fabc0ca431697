/*
 * Draws cameras into an off-screen framebuffer with OpenGL and copies the result to the window. A
 * frame is beginFrame(), then drawCamera() for each camera, then present(); after that
 * readLastFrame() can fetch the pixels. For a camera, collectBatches() groups the visible
 * submeshes once, and the opaque, outline and transparent passes each pick from those groups. The
 * passes and the shadow map share one instance buffer, refilled by packInstances(), so each pass
 * has to issue its draws before the next one packs. The passes also hand GL state on to each
 * other, so most put back what they change.
 */
#include "engine/render/frame_renderer.h"

#include <imgui.h>

#include <glm/gtc/matrix_inverse.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/fonts.h"
#include "engine/render/gl.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occluder_fade.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_world.h"
#include "engine/render/shader.h"
#include "engine/render/shader_sources.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine::render {
namespace {
constexpr int kMaxPointLights = 8;          // the shader's own constant must match
constexpr int kFirstInstanceAttribute = 3;  // iModel takes 3..6, iNormal 7..9

std::unique_ptr<FrameRenderer> g_renderer;
// The context generation g_renderer was made in. When it differs from the window's, the renderer's
// GL names mean nothing in the present context.
uint64_t g_rendererGeneration = 0;

// Six planes facing inward, taken from a view-projection matrix. The same code serves the camera's
// matrix and the light's, as long as clip depth runs from -1 to 1.
struct Frustum {
  Vec4 planes[6];
  explicit Frustum(const Mat4& m) {
    // glm stores columns first, so a row is gathered across the four columns. A point is inside
    // when -w <= x <= w, which means that row 3 plus row 0 and row 3 minus row 0 both give a value
    // of at least 0; y and z work the same way.
    const auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    for (int axis = 0; axis < 3; ++axis) {
      planes[axis * 2] = row(3) + row(axis);
      planes[axis * 2 + 1] = row(3) - row(axis);
    }
    // With unit normals the plane equation gives a distance in world units, which can be compared
    // with a radius.
    for (auto& p : planes) p /= glm::length(Vec3(p));
  }
  bool touchesSphere(const Vec3& centre, float radius) const { return touchesSweptSphere(centre, radius, Vec3(0)); }
  // Whether the sphere touches it anywhere on its way from `centre` to `centre + sweep`; near the
  // frustum's corners it may say so of a sphere that passes just outside.
  bool touchesSweptSphere(const Vec3& centre, float radius, const Vec3& sweep) const {
    for (const auto& p : planes) {
      const float start = glm::dot(Vec3(p), centre) + p.w;
      // The distance changes evenly along the sweep, so the larger end value is the closest
      // approach from outside. From -5 with radius 1, a sweep adding 3 ends at -2 and is rejected;
      // one adding 4.5 ends at -0.5 and is kept.
      if (std::max(start, start + glm::dot(Vec3(p), sweep)) < -radius) return false;
    }
    return true;
  }
};

Vec3 rgb(const Vec4& c) { return Vec3(c); }

// Forward shading lights the world with the first directional light that is on.
const Light* sunOf(RenderWorld& world) {
  for (const Light* light : world.lights.items())
    if (light->isActiveAndEnabled() && light->kind() == LightKind::Directional) return light;
  return nullptr;
}

// A renderer the camera's layers hold, placed in the world: its mesh, world matrix and bounds.
struct Placed {
  Mesh* mesh;
  Mat4 model;
  Vec3 centre;
  float radius;
};

// The common filter of the colour and shadow passes: gives nothing for a renderer with no mesh, no
// indices, not drawn, or on a layer the camera leaves out. Frustum tests are left to the callers,
// as each pass has its own.
std::optional<Placed> place(const MeshRenderer& r, const Camera& camera) {
  Mesh* mesh = r.mesh().get();
  if (!mesh || mesh->indices().empty() || !r.drawn()) return std::nullopt;
  const SceneObject& object = r.object();
  // The mask keeps the shift within 0 to 31; shifting a 32-bit value further is undefined.
  if (!(camera.cullingMask() & (1u << (object.layer() & 31)))) return std::nullopt;
  const Mat4 model = object.transform().localToWorld();
  const glm::mat3 linear(model);
  // The longest transformed axis keeps the sphere around a mesh scaled unevenly: scale (1, 3, 1)
  // turns radius 2 into 6.
  const float scale = std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
  return Placed{mesh, model, Vec3(model * Vec4(mesh->boundsCentre(), 1)), mesh->boundsRadius() * scale};
}
}  // namespace

// Gives the renderer of the present context, making a new one when there is none or the context
// has been replaced. A GL context must be current, since the constructor creates GL objects.
FrameRenderer& FrameRenderer::forCurrentContext() {
  if (!g_renderer || g_rendererGeneration != Window::contextGeneration()) {
    // The old one's GL objects went with their context.
    if (g_renderer) g_renderer->gpuGone_ = true;
    g_renderer = std::make_unique<FrameRenderer>();
    g_rendererGeneration = Window::contextGeneration();
  }
  return *g_renderer;
}

// Null until a frame of the present size has been presented in this context, so a caller that gets
// a renderer can read pixels from it.
FrameRenderer* FrameRenderer::lastUsed() {
  if (!g_renderer || g_rendererGeneration != Window::contextGeneration() || !g_renderer->hasFrame_) return nullptr;
  return g_renderer.get();
}

FrameRenderer::FrameRenderer()
    : plainLit_("lit", shaders::kLitVertex, shaders::kLitFragment),
      shadowedLit_("lit with shadows", shaders::kLitVertex, shaders::kLitFragment, shaders::kShadowsDefine),
      sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      effect_("effect", shaders::kEffectVertex, shaders::kEffectFragment),
      text_("text", shaders::kTextVertex, shaders::kTextFragment),
      outline_("outline", shaders::kOutlineVertex, shaders::kOutlineFragment),
      depth_("depth", shaders::kDepthVertex, shaders::kDepthFragment) {
  glGenBuffers(1, &instanceBuffer_);
  // Has no attributes. The sky draw binds it because a core profile context refuses to draw
  // without a vertex array.
  glGenVertexArrays(1, &emptyArray_);

  glGenVertexArrays(1, &effectArray_);
  glGenBuffers(1, &effectBuffer_);
  // The vertex array remembers the attribute layout and the buffer behind it, so later draws only
  // bind it and refill the buffer.
  glBindVertexArray(effectArray_);
  glBindBuffer(GL_ARRAY_BUFFER, effectBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                        reinterpret_cast<void*>(offsetof(EffectVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                        reinterpret_cast<void*>(offsetof(EffectVertex, colour)));

  glGenVertexArrays(1, &textArray_);
  glGenBuffers(1, &textBuffer_);
  glBindVertexArray(textArray_);
  glBindBuffer(GL_ARRAY_BUFFER, textBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TextVertex),
                        reinterpret_cast<void*>(offsetof(TextVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(TextVertex),
                        reinterpret_cast<void*>(offsetof(TextVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(TextVertex),
                        reinterpret_cast<void*>(offsetof(TextVertex, colour)));
  glBindVertexArray(0);
}

void FrameRenderer::releaseForContext() {
  // Has to run while the context is still current, because the destructor makes GL calls. A
  // renderer from an earlier generation is left for forCurrentContext() to drop.
  if (g_renderer && g_rendererGeneration == Window::contextGeneration()) g_renderer.reset();
}

FrameRenderer::~FrameRenderer() {
  // With the context gone its names are void, and the same numbers may already belong to objects
  // of the new context, which deleting would destroy.
  if (gpuGone_) return;
  // Names that were never generated are 0, which the GL delete calls ignore; the target and the
  // font texture are made only on first need.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colourBuffer_);
  glDeleteRenderbuffers(1, &depthBuffer_);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &effectBuffer_);
  glDeleteVertexArrays(1, &effectArray_);
  glDeleteVertexArrays(1, &emptyArray_);
  glDeleteBuffers(1, &textBuffer_);
  glDeleteVertexArrays(1, &textArray_);
  glDeleteTextures(1, &fontAtlas_);
  shadowMap_.release();
}

// Makes the target on first use and afterwards only gives its buffers new storage when the size
// changes. The depth buffer carries a stencil part as well, hence the combined attachment.
void FrameRenderer::resizeTarget(int width, int height) {
  if (framebuffer_ && width == width_ && height == height_) return;
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colourBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, colourBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    log::error("render: the frame target is incomplete at " + std::to_string(width) + "x" + std::to_string(height));
  width_ = width;
  height_ = height;
  // New storage has undefined contents, so there is nothing to read back until the next present().
  hasFrame_ = false;
}

void FrameRenderer::beginFrame(RenderWorld& world, int width, int height) {
  resizeTarget(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width, height);
  // glClear obeys the scissor rectangle, so the test must be off for the whole target to be
  // cleared, including parts that no viewport covers.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Reset once per frame and not per camera: a renderer counts as visible when at least one camera
  // has drawn it.
  for (MeshRenderer* r : world.renderers.items()) r->wasVisible_ = false;
  willRenderCalled_.clear();
}

// Clears inside the scissor rectangle set by drawCamera(), so other viewports keep their pixels.
// Returns true when the sky still has to be drawn; its colour isn't cleared then, because the sky
// comes later. Sky mode without a sky falls back to the background colour.
bool FrameRenderer::clearViewport(const Camera& camera) {
  ClearMode mode = camera.clearMode();
  if (mode == ClearMode::Sky && !RenderSettings::sky()) mode = ClearMode::SolidColour;
  switch (mode) {
    case ClearMode::Nothing: return false;
    case ClearMode::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); return false;
    case ClearMode::SolidColour: {
      const Vec4& c = camera.background();
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      return false;
    }
    case ClearMode::Sky: glClear(GL_DEPTH_BUFFER_BIT); return true;
  }
  return false;
}

void FrameRenderer::drawSky(const Camera& camera, const Mat4& viewProjection) {
  const Sky* sky = RenderSettings::sky();
  if (!sky || !sky_.valid()) return;
  glEnable(GL_DEPTH_TEST);
  // LEQUAL lets a fragment at the far depth pass against a buffer cleared to that same depth,
  // which LESS would reject.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  sky_.use();
  sky_.set("uInverseViewProjection", glm::inverse(viewProjection));
  sky_.set("uCameraPosition", camera.transform().position());
  const float flash = RenderSettings::flash();
  const Vec4 white(RenderSettings::kFlashColour, 1);
  // The flash blends from the sky's own colour at 0 to the flash colour at 1; the ground colour is
  // left as it is.
  sky_.set("uZenith", glm::mix(sky->zenith, white, flash));
  sky_.set("uHorizon", glm::mix(sky->horizon, white, flash));
  sky_.set("uGround", sky->ground);
  glBindVertexArray(emptyArray_);
  // No vertex data is bound, so the vertex shader has to place the three corners itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

void FrameRenderer::callWillRender(const SceneObject& object) {
  // The set lasts for the frame, so an object with several renderers, or one seen by several
  // cameras, gets the call once.
  if (!willRenderCalled_.insert(&object).second) return;
  for (auto& part : object.components())
    if (auto* b = dynamic_cast<Behaviour*>(part.get()); b && b->alive() && b->isActiveAndEnabled()) b->onWillRender();
}

// Sorts everything the camera sees into groups that one instanced draw can handle: same mesh,
// submesh, material and mirroring. Ten objects sharing a mesh and a material become one batch with
// ten instances. Visibility is marked here too, so an object outside the frustum gets no
// onWillRender() from this camera.
void FrameRenderer::collectBatches(RenderWorld& world, const Camera& camera, const Mat4& viewProjection) {
  batches_.clear();
  batchIndex_.clear();
  const Frustum frustum(viewProjection);
  const occluder_fade::Frame fade(camera);
  for (MeshRenderer* r : world.renderers.items()) {
    const std::optional<Placed> p = place(*r, camera);
    if (!p || !frustum.touchesSphere(p->centre, p->radius)) continue;
    const bool faded = fade.hides(r->object(), p->centre, p->radius);
    Mesh* mesh = p->mesh;
    const Mat4& model = p->model;
    const glm::mat3 linear(model);
    // A negative determinant, as from scale (-1, 1, 1), turns the triangles' winding round. The
    // front-face setting holds for a whole draw, so mirrored instances need a batch of their own.
    const bool mirrored = glm::determinant(linear) < 0;
    // A flattened object (scale 0 on an axis) has no inverse; its normals hardly matter.
    const glm::mat3 normal = std::abs(glm::determinant(linear)) > 1e-12f ? glm::inverseTranspose(linear) : linear;
    const std::vector<SubMesh>& parts = mesh->subMeshes();
    for (int k = 0; k < static_cast<int>(parts.size()); ++k) {
      Material* material = r->subMeshMaterial(k) ? r->subMeshMaterial(k) : Materials::fallback();
      // Swapped before the key is made, so the object is grouped by this material and goes to the
      // pass that its transparency calls for.
      if (faded) material = occluder_fade::faded(*material);
      // The index is that of the batch about to be added and is stored only when the key is new; a
      // known key keeps its old index. Indices also stay right when the vector grows and moves its
      // elements.
      auto [it, isNew] = batchIndex_.try_emplace(BatchKey{mesh, k, material, mirrored}, batches_.size());
      if (isNew) batches_.push_back({mesh, parts[k], material, mirrored, {}});
      batches_[it->second].instances.push_back({model, normal});
    }
    r->wasVisible_ = true;
    // The matrix has already been copied into the batch, so a Transform moved in onWillRender()
    // doesn't shift this renderer's instance for this camera.
    callWillRender(r->object());
  }
}

// Fills the shadow map with the depth of solid casters as the light sees them, then gives the
// frame target, viewport and scissor back to the camera. Returns false when the map can't be
// bound, and the caller then lights the scene without shadows.
bool FrameRenderer::drawShadowMap(RenderWorld& world, const Camera& camera, const PixelRect& viewport,
                                  const ShadowView& view) {
  casters_.clear();
  casterIndex_.clear();
  const Frustum inMap(view.lightViewProjection), seen(view.receivers);
  for (MeshRenderer* r : world.renderers.items()) {
    const std::optional<Placed> p = place(*r, camera);
    // In the map, and with its shadow falling somewhere the camera sees.
    if (!p || !inMap.touchesSphere(p->centre, p->radius) || !seen.touchesSweptSphere(p->centre, p->radius, view.sweep))
      continue;
    // The renderer's own material decides here, not the faded one, so an object faded out of the
    // camera's way still casts its shadow.
    const Material* material = r->drawnMaterial() ? r->drawnMaterial() : Materials::fallback();
    if (material->transparent()) continue;
    const bool mirrored = glm::determinant(glm::mat3(p->model)) < 0;
    // Depth needs no material, so the key leaves it out and uses -1 for the submesh: the whole
    // mesh goes down in one draw whatever its parts are made of.
    auto [it, isNew] = casterIndex_.try_emplace(BatchKey{p->mesh, -1, nullptr, mirrored}, casters_.size());
    const SubMesh whole{0, static_cast<uint32_t>(p->mesh->indices().size())};
    if (isNew) casters_.push_back({p->mesh, whole, nullptr, mirrored, {}});
    casters_[it->second].instances.push_back({p->model, glm::mat3(1)});
  }
  if (!shadowMap_.bindForDrawing()) return false;
  // The map has its own size; the camera's scissor rectangle would cut off part of the clear and
  // of the casters.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  const auto draws = packInstances(casters_, [](const Batch&) { return true; });
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  // The faces turned from the sun make the map: a lit face then never meets its own depth, and the
  // ground, which has no back, costs nothing.
  glEnable(GL_CULL_FACE);
  // Culling and front face are put back after the loop, because the colour pass expects back faces
  // culled.
  glCullFace(GL_FRONT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2);
  depth_.use();
  depth_.set("uViewProjection", view.lightViewProjection);
  for (auto [batch, first] : draws) {
    if (!batch->mesh->bind()) continue;
    glFrontFace(batch->mirrored ? GL_CCW : GL_CW);
    drawInstanced(*batch, first);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_SCISSOR_TEST);
  return true;
}

// Uploads sun, point lights, ambient, fog and, when there is a shadow view, the shadow uniforms.
// lit_ must already be chosen and in use, since glUniform calls act on the current program.
// Without a sun the sun colour stays black and the direction is only a placeholder.
void FrameRenderer::setLighting(RenderWorld& world, const Camera& camera, const Light* sun, const ShadowView* shadow) {
  const Vec3 eye = camera.transform().position();
  Vec3 sunDirection(0, -1, 0), sunColour(0);
  if (sun) {
    sunDirection = sun->transform().forward();
    sunColour = rgb(sun->colour()) * sun->intensity();
  }
  struct Point {
    float distance;
    const Light* light;
  };
  std::vector<Point> points;
  for (const Light* light : world.lights.items()) {
    if (!light->isActiveAndEnabled() || light->kind() != LightKind::Point) continue;
    // Distance to the edge of the light's reach, negative when the eye is within it. A light 12
    // away with range 10 gives 2 and so ranks before one 5 away with range 1, which gives 4.
    const float d = distance(light->transform().position(), eye) - light->range();
    if (d < camera.farClip()) points.push_back({d, light});
  }
  std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.distance < b.distance; });
  // The shader's arrays hold eight lights, so after the sort the farthest ones are dropped.
  const int pointCount = std::min<int>(kMaxPointLights, static_cast<int>(points.size()));
  Vec4 positionRange[kMaxPointLights];
  Vec3 colours[kMaxPointLights];
  for (int i = 0; i < pointCount; ++i) {
    const Light& l = *points[i].light;
    // The floor keeps a range of zero from reaching the shader.
    positionRange[i] = Vec4(l.transform().position(), std::max(l.range(), 1e-3f));
    colours[i] = rgb(l.colour()) * l.intensity();
  }

  // The sun counts by how steeply it shines down: straight down gives its full colour, a direction
  // with y = -0.5 gives half, and level or upward gives none.
  AmbientLight ambient = RenderSettings::ambientLight(sunColour * std::max(-sunDirection.y, 0.0f));
  const Vec3 flash = RenderSettings::kFlashColour * RenderSettings::flash();
  ambient = {ambient.up + flash * 0.7f, ambient.side + flash * 0.7f, ambient.down + flash * 0.35f};
  lit_->set("uAmbientUp", ambient.up);
  lit_->set("uAmbientSide", ambient.side);
  lit_->set("uAmbientDown", ambient.down);
  lit_->set("uSunDirection", sunDirection);
  lit_->set("uSunColour", sunColour);
  lit_->set("uPointCount", pointCount);
  glUniform4fv(lit_->uniform("uPointPositionRange"), pointCount, &positionRange[0].x);
  glUniform3fv(lit_->uniform("uPointColour"), pointCount, &colours[0].x);
  lit_->set("uCameraPosition", eye);
  const Fog& fog = RenderSettings::fog();
  // 0 means no fog, so the modes are sent one higher than their enum values.
  lit_->set("uFogMode", fog.enabled ? static_cast<int>(fog.mode) + 1 : 0);
  lit_->set("uFogColour", rgb(fog.colour));
  lit_->set("uFogParams", Vec3(fog.start, fog.end, fog.density));

  if (!shadow) return;
  // The map sits on texture unit 1 because drawBatches() binds the material textures on unit 0.
  lit_->set("uShadowMap", 1);
  lit_->set("uShadowMatrix", shadow->mapMatrix);
  lit_->set("uShadowNormalOffset", shadow->texelSize);
  lit_->set("uShadowBias", shadow->depthBias);
  // The last tenth of the reach fades, so shadows thin out instead of ending at a line.
  lit_->set("uShadowFade", Vec2(shadow->distance * 0.9f, 10 / shadow->distance));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  // Unit 0 is made active again so that a later glBindTexture doesn't replace the shadow map.
  glActiveTexture(GL_TEXTURE0);
}

// Lays the instances of the accepted batches end to end in the instance buffer and returns each
// batch with the index of its first instance. Batches of 3, 2 and 4 with the second refused give
// starts 0 and 3. The returned pointers point into `batches`, which must not change until the
// draws are done.
template <class Pass>
std::vector<std::pair<const FrameRenderer::Batch*, size_t>> FrameRenderer::packInstances(
    const std::vector<Batch>& batches, Pass pass) {
  packed_.clear();
  std::vector<std::pair<const Batch*, size_t>> draws;
  for (const Batch& b : batches) {
    if (b.instances.empty() || !pass(b)) continue;
    draws.emplace_back(&b, packed_.size());
    packed_.insert(packed_.end(), b.instances.begin(), b.instances.end());
  }
  if (draws.empty()) return draws;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Uploading once for a whole pass spares an upload per batch; each upload replaces the whole
  // buffer, which ends the use of starts returned earlier.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed_.size() * sizeof(Instance)), packed_.data(),
               GL_STREAM_DRAW);
  return draws;
}

// Draws either the solid or the transparent batches with lit_, which must be in use with its
// lighting set. Blending and depth writes are the caller's to set.
void FrameRenderer::drawBatches(bool transparent) {
  const auto draws =
      packInstances(batches_, [transparent](const Batch& b) { return b.material->transparent() == transparent; });
  if (draws.empty()) return;
  glActiveTexture(GL_TEXTURE0);
  for (auto [batch, first] : draws) {
    if (!batch->mesh->bind()) continue;
    glFrontFace(batch->mirrored ? GL_CCW : GL_CW);
    const Material& m = *batch->material;
    lit_->set("uColour", m.drawnColour());
    lit_->set("uUnlit", m.unlit() ? 1 : 0);
    // A material without a texture, or one whose handle is 0, is drawn in its plain colour; the
    // flag tells the shader not to sample.
    const uint32_t texture = m.texture() ? m.texture()->handle() : 0;
    lit_->set("uTextured", texture ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    drawInstanced(*batch, first);
  }
  glFrontFace(GL_CW);
}

// Needs the mesh bound first, because bindInstances() writes into whichever vertex array is
// current. The index offset is in bytes: a part starting at index 300 begins at byte 1200.
void FrameRenderer::drawInstanced(const Batch& batch, size_t first) {
  bindInstances(first);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.part.count), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(batch.part.first * sizeof(uint32_t)),
                          static_cast<GLsizei>(batch.instances.size()));
}

// Points the instance attributes at the batch's own stretch of the buffer, so that instance 0 of
// the draw is its first. This is repeated for every draw, because a mesh's vertex array keeps the
// offsets of its last batch.
void FrameRenderer::bindInstances(size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const size_t base = first * sizeof(Instance);
  for (int column = 0; column < 4; ++column) {
    // A matrix attribute takes one location per column, so the model matrix fills four and the
    // normal matrix the next three.
    const int loc = kFirstInstanceAttribute + column;
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + offsetof(Instance, model) + column * sizeof(Vec4)));
    // A divisor of 1 moves on once per instance instead of once per vertex.
    glVertexAttribDivisor(loc, 1);
  }
  for (int column = 0; column < 3; ++column) {
    const int loc = kFirstInstanceAttribute + 4 + column;
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + offsetof(Instance, normal) + column * sizeof(Vec3)));
    glVertexAttribDivisor(loc, 1);
  }
}

// Draws an outline around solid batches whose shader asks for one. It has to follow the opaque
// pass: only faces turned away are drawn, and the depth already written hides them wherever the
// body is in front. It leaves its own program in use.
void FrameRenderer::drawOutlines(const Mat4& viewProjection) {
  if (!outline_.valid()) return;
  const auto draws = packInstances(batches_, [](const Batch& b) {
    return !b.material->transparent() && b.material->shader() && b.material->shader()->outlined();
  });
  if (draws.empty()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glDisable(GL_BLEND);
  outline_.use();
  outline_.set("uViewProjection", viewProjection);
  for (auto [batch, first] : draws) {
    if (!batch->mesh->bind()) continue;
    glFrontFace(batch->mirrored ? GL_CCW : GL_CW);
    const Shader& shader = *batch->material->shader();
    outline_.set("uWidth", shader.outlineWidth());
    outline_.set("uColour", shader.outlineColour());
    drawInstanced(*batch, first);
  }
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
}

// Gathers the triangles of all emitters, trails and lines on the camera's layers into one buffer
// and draws them in a single call. The shapes face this camera, so nothing is kept for the next
// one.
void FrameRenderer::drawEffects(RenderWorld& world, const Camera& camera, const Mat4& viewProjection) {
  effectVertices_.clear();
  const Viewer viewer{camera.transform().position(), camera.transform().right(), camera.transform().up()};
  const auto seen = [&](const Component& c) {
    return c.isActiveAndEnabled() && (camera.cullingMask() & (1u << (c.object().layer() & 31)));
  };
  for (const ParticleEmitter* e : world.emitters.items())
    if (seen(*e)) appendParticles(*e, viewer, effectVertices_);
  for (const TrailRenderer* t : world.trails.items())
    if (seen(*t)) appendTrail(*t, viewer, effectVertices_);
  for (const LineRenderer* l : world.lines.items())
    if (seen(*l)) appendLine(*l, viewer, effectVertices_);
  if (effectVertices_.empty() || !effect_.valid()) return;

  // The triangles' winding varies with the view and the direction of motion, so culling would drop
  // some of them.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Without depth writes, a faint triangle can't block another one drawn after it.
  glDepthMask(GL_FALSE);
  effect_.use();
  effect_.set("uViewProjection", viewProjection);
  glBindVertexArray(effectArray_);
  glBindBuffer(GL_ARRAY_BUFFER, effectBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effectVertices_.size() * sizeof(EffectVertex)),
               effectVertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(effectVertices_.size()));
  glDepthMask(GL_TRUE);
}

// Binds the font texture on the active unit, uploading it only when the atlas has been baked since
// the last upload. Returns false when there are no pixels to upload.
bool FrameRenderer::bindFontAtlas() {
  ImFontAtlas& atlas = Fonts::atlas();
  if (fontAtlas_ && fontAtlasBuild_ == Fonts::buildCount()) {
    glBindTexture(GL_TEXTURE_2D, fontAtlas_);
    return true;
  }
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
  if (!pixels || width <= 0 || height <= 0) return false;
  if (!fontAtlas_) glGenTextures(1, &fontAtlas_);
  glBindTexture(GL_TEXTURE_2D, fontAtlas_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Rows of one byte per pixel follow each other without padding; with GL's default alignment of
  // 4, a width that isn't a multiple of 4 would come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  fontAtlasBuild_ = Fonts::buildCount();
  return true;
}

void FrameRenderer::drawWorldTexts(RenderWorld& world, const Camera& camera, const PixelRect& viewport,
                                   const Mat4& viewProjection) {
  textVertices_.clear();
  // Window boxes (y up from the bottom) to and from the viewport's (y down from its top).
  const float top = static_cast<float>(viewport.y + viewport.height), left = static_cast<float>(viewport.x);
  // Flipping y swaps the ends: with the viewport's top at 720, a box from 100 to 130 becomes 590
  // to 620, so the new minimum comes from the old maximum.
  std::vector<TextBox> clear;
  for (const auto& b : world.textsKeptClear)
    clear.push_back({Vec2(b.min.x - left, top - b.max.y), Vec2(b.max.x - left, top - b.min.y)});
  // The boxes are recorded before the checks below, so textsDrawn is filled even when the text
  // program isn't valid.
  for (const TextBox& b : appendWorldTexts(world.texts.items(), camera, viewport, viewProjection, clear, textVertices_))
    world.textsDrawn.push_back({Vec2(b.min.x + left, top - b.max.y), Vec2(b.max.x + left, top - b.min.y)});
  if (textVertices_.empty() || !text_.valid()) return;
  glActiveTexture(GL_TEXTURE0);
  if (!bindFontAtlas()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  text_.use();
  text_.set("uAtlas", 0);
  glBindVertexArray(textArray_);
  glBindBuffer(GL_ARRAY_BUFFER, textBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(textVertices_.size() * sizeof(TextVertex)),
               textVertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(textVertices_.size()));
  glDepthMask(GL_TRUE);
}

void FrameRenderer::drawCamera(RenderWorld& world, Camera& camera) {
  const PixelRect vp = camera.pixelRect(width_, height_);
  // An empty viewport has nothing to show, and a height of 0 would break the aspect division
  // below.
  if (vp.width <= 0 || vp.height <= 0) return;
  glViewport(vp.x, vp.y, vp.width, vp.height);
  glScissor(vp.x, vp.y, vp.width, vp.height);
  // The viewport alone doesn't limit glClear; the scissor keeps this camera's clear inside its own
  // rectangle.
  glEnable(GL_SCISSOR_TEST);

  const float aspect = static_cast<float>(vp.width) / static_cast<float>(vp.height);
  const Mat4 viewProjection = camera.projection(aspect) * camera.view();
  const bool showSky = clearViewport(camera);
  collectBatches(world, camera, viewProjection);

  if (plainLit_.valid()) {
    const Light* sun = sunOf(world);
    // Nothing is drawn for shadows unless the sun casts them.
    std::optional<ShadowView> shadow;
    if (sun && sun->shadows() == LightShadows::Hard && shadowedLit_.valid() && depth_.valid()) {
      shadow = fitShadowView(camera, aspect, sun->transform().forward());
      // If the map can't be drawn the view is dropped, so the choice below falls on the program
      // without shadows.
      if (!drawShadowMap(world, camera, vp, *shadow)) shadow.reset();
    }
    // setLighting() and drawBatches() both work through lit_, so it is chosen before either runs
    // and stays the same for the transparent pass.
    lit_ = shadow ? &shadowedLit_ : &plainLit_;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // our front faces turn clockwise on screen in the left-handed view
    lit_->use();
    lit_->set("uViewProjection", viewProjection);
    lit_->set("uTexture", 0);
    setLighting(world, camera, sun, shadow ? &*shadow : nullptr);
    glDisable(GL_BLEND);
    drawBatches(false);
    drawOutlines(viewProjection);
  }
  // After the solid objects, so depth testing can skip the sky behind them, and before the
  // transparent ones, which need it there to blend with.
  if (showSky) drawSky(camera, viewProjection);
  if (plainLit_.valid()) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // The outline and sky passes may have switched programs. Uniforms stay with their program, so
    // the lighting needn't be uploaded again.
    lit_->use();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawBatches(true);
    // Must be on again before the next depth clear, because glClear leaves depth alone while the
    // mask is off.
    glDepthMask(GL_TRUE);
  }
  drawEffects(world, camera, viewProjection);
  drawWorldTexts(world, camera, vp, viewProjection);
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glViewport(0, 0, width_, height_);
}

// Copies the target to the window's back buffer at equal size and swaps. The pixels are also still
// in framebuffer_ afterwards, which is what readLastFrame() reads, as a back buffer's contents are
// undefined after a swap.
void FrameRenderer::present(Window& window) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  window.swap();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  hasFrame_ = true;
}

bool FrameRenderer::readLastFrame(int& width, int& height, std::vector<uint8_t>& rgba) {
  // With no presented frame the outputs are left untouched.
  if (!hasFrame_) return false;
  width = width_;
  height = height_;
  std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL reads from the bottom row up; images are stored top row first.
  rgba.resize(bottomUp.size());
  // Four bytes per pixel. With a height of 3, output row 0 is copied from GL row 2, row 1 from row
  // 1 and row 2 from row 0.
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.data() + static_cast<size_t>(height - 1 - y) * row, row, rgba.data() + y * row);
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the frame is opaque whatever blending left
  return true;
}

}  // namespace engine::render
