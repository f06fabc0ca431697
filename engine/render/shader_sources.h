#pragma once
// Engine-internal: the renderer's GLSL 3.30 programs.

namespace engine::render::shaders {

// Lit meshes, one draw per mesh and material with a model and normal matrix per instance. Made with
// kShadowsDefine too, for the sun's shadows: the program without it does no shadow work at all.
inline constexpr const char* kShadowsDefine = "#define SHADOWS\n";

inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormal;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;  // world to the sun's depth map
uniform float uShadowNormalOffset;
out vec3 vShadow;
#endif
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = iNormal * aNormal;
  vUv = aUv;
#ifdef SHADOWS
  // Looked up a little off the surface, so that a face does not shade itself where the map's texels
  // are coarser than its slope.
  vec3 off = vNormal * (uShadowNormalOffset * inversesqrt(max(dot(vNormal, vNormal), 1e-12)));
  vShadow = (uShadowMatrix * vec4(world.xyz + off, 1.0)).xyz;
#endif
  gl_Position = uViewProjection * world;
}
)";

// The sun's depth map: the instances' depth alone, seen from the sun.
inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0)); }
)";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Outline hulls: the mesh pushed out along its world normals, drawn one colour with its front faces
// culled, so only a rim shows around the lit mesh in front of it.
inline constexpr const char* kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormal;
uniform mat4 uViewProjection;
uniform float uWidth;
void main() {
  vec3 n = iNormal * aNormal;
  float len = length(n);
  vec4 world = iModel * vec4(aPosition, 1.0);
  if (len > 1e-6) world.xyz += n / len * uWidth;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kOutlineFragment = R"(#version 330 core
uniform vec4 uColour;
out vec4 fragColour;
void main() { fragColour = vec4(uColour.rgb, 1.0); }
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
const int kMaxPointLights = 8;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColour;
uniform sampler2D uTexture;
uniform int uTextured;  // sampling costs a software rasteriser dearly; most materials have no texture
uniform int uUnlit;
uniform vec3 uAmbientUp;
uniform vec3 uAmbientSide;
uniform vec3 uAmbientDown;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform int uPointCount;
uniform vec4 uPointPositionRange[kMaxPointLights];
uniform vec3 uPointColour[kMaxPointLights];
uniform vec3 uCameraPosition;
uniform int uFogMode;  // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColour;
uniform vec3 uFogParams;  // start, end, density
out vec4 fragColour;

float fogVisibility(float d) {
  if (uFogMode == 1) return clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
  if (uFogMode == 2) return exp(-uFogParams.z * d);
  if (uFogMode == 3) { float k = uFogParams.z * d; return exp(-k * k); }
  return 1.0;
}

#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;
uniform float uShadowBias;
uniform vec2 uShadowFade;  // the distance shadows start to fade at, and one over the fade's length
in vec3 vShadow;

// How much of the sun reaches the pixel: 0 in a shadow, fading to 1 towards the shadows' reach.
float sunVisibility(float distanceToCamera) {
  float fade = clamp((distanceToCamera - uShadowFade.x) * uShadowFade.y, 0.0, 1.0);
  if (fade >= 1.0) return 1.0;
  float lit = texture(uShadowMap, vec3(vShadow.xy, min(vShadow.z - uShadowBias, 1.0)));
  return mix(lit, 1.0, fade);
}
#endif

void main() {
  vec4 base = uTextured != 0 ? uColour * texture(uTexture, vUv) : uColour;
  vec3 colour = base.rgb;
  float distanceToCamera = length(vWorld - uCameraPosition);
  if (uUnlit == 0) {
    vec3 n = normalize(vNormal);
    vec3 ambient = n.y >= 0.0 ? mix(uAmbientSide, uAmbientUp, n.y) : mix(uAmbientSide, uAmbientDown, -n.y);
    float sun = max(dot(n, -uSunDirection), 0.0);
#ifdef SHADOWS
    if (sun > 0.0) sun *= sunVisibility(distanceToCamera);
#endif
    vec3 light = ambient + uSunColour * sun;
    for (int i = 0; i < uPointCount; ++i) {
      vec3 toLight = uPointPositionRange[i].xyz - vWorld;
      float dist = length(toLight);
      // Full near the light, easing to nothing at its range: a lamp lights a pool of ground under it.
      float near = dist / uPointPositionRange[i].w;
      float reach = clamp(1.0 - near * near, 0.0, 1.0);
      light += uPointColour[i] * reach * reach * max(dot(n, toLight / max(dist, 1e-4)), 0.0);
    }
    colour *= light;
  }
  colour = mix(uFogColour, colour, fogVisibility(distanceToCamera));
  fragColour = vec4(colour, base.a);
}
)";

// The sky: one triangle over the viewport at the far plane, drawn after the opaque world so that only
// the pixels nothing covers are shaded. The far point is linear in screen space, so it is interpolated
// unprojected and divided per pixel.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec4 vFar;
void main() {
  vec2 corners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
  vec2 ndc = corners[gl_VertexID];
  vFar = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
  gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec4 vFar;
uniform vec3 uCameraPosition;
uniform vec4 uZenith;
uniform vec4 uHorizon;
uniform vec4 uGround;
out vec4 fragColour;
void main() {
  float up = normalize(vFar.xyz / vFar.w - uCameraPosition).y;
  vec4 colour = up >= 0.0 ? mix(uHorizon, uZenith, sqrt(up)) : mix(uHorizon, uGround, sqrt(-up));
  fragColour = vec4(colour.rgb, 1.0);
}
)";

// Particles, trails and lines: coloured triangles already in world space.
inline constexpr const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
uniform mat4 uViewProjection;
out vec4 vColour;
void main() {
  vColour = aColour;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kEffectFragment = R"(#version 330 core
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

// World texts: quads already in the viewport's device coordinates, the font atlas's coverage in red.
inline constexpr const char* kTextVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = aUv;
  vColour = aColour;
  gl_Position = vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kTextFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uAtlas;
out vec4 fragColour;
void main() { fragColour = vec4(vColour.rgb, vColour.a * texture(uAtlas, vUv).r); }
)";

}  // namespace engine::render::shaders
