#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/fonts.h"
#include "engine/render/overlay.h"
#include "engine/render/overlay_host.h"
#include "engine/render/render_world.h"
#include "engine/render/world_text.h"
#include "engine/scene/transform.h"

namespace engine::render {
namespace {
constexpr float kMinTextPixels = 2;    // smaller than this is a speck, not a text
constexpr float kMaxTextPixels = 160;  // a tag right at the lens would cover the screen

OverlayDrawer g_drawer;
bool g_open = false;

ImU32 packColour(const Vec4& c) {
  const Vec4 k = glm::clamp(c, Vec4(0), Vec4(1)) * 255.0f + 0.5f;
  return IM_COL32(static_cast<int>(k.r), static_cast<int>(k.g), static_cast<int>(k.b), static_cast<int>(k.a));
}

void drawWorldTexts(RenderWorld& world, int screenH) {
  ImDrawList* list = ImGui::GetBackgroundDrawList();
  for (Camera* camera : world.drawingCameras()) {
    const PixelRect vp = camera->pixelRect();
    if (vp.width <= 0 || vp.height <= 0) continue;
    const float pixelsPerMetreAtOne =
        static_cast<float>(vp.height) / (2 * std::tan(camera->fieldOfView() * 0.5f * kDeg2Rad));
    // ImGui's y runs down from the top; ours up from the bottom.
    list->PushClipRect(ImVec2(static_cast<float>(vp.x), static_cast<float>(screenH - vp.y - vp.height)),
                       ImVec2(static_cast<float>(vp.x + vp.width), static_cast<float>(screenH - vp.y)), true);
    for (const WorldText* text : world.texts.items()) {
      if (text->text().empty() || !text->isActiveAndEnabled()) continue;
      if (!(camera->cullingMask() & (1u << (text->object().layer() & 31)))) continue;
      const Vec3 p = camera->worldToScreen(text->transform().position());
      if (p.z <= camera->nearClip() || p.z > camera->farClip()) continue;
      const float pixels = text->size() * pixelsPerMetreAtOne / p.z;
      if (pixels < kMinTextPixels) continue;
      const float drawn = std::min(pixels, kMaxTextPixels);
      ImFont* font = Fonts::get(drawn);
      if (!font) continue;
      const ImVec2 extent = font->CalcTextSizeA(drawn, FLT_MAX, 0, text->text().c_str());
      const ImVec2 at(p.x + text->screenOffset().x - extent.x * 0.5f,
                      static_cast<float>(screenH) - p.y - text->screenOffset().y - extent.y * 0.5f);
      list->AddText(font, drawn, at, packColour(text->colour()), text->text().c_str());
    }
    list->PopClipRect();
  }
}
}  // namespace

void setOverlayDrawer(OverlayDrawer drawer) { g_drawer = std::move(drawer); }

bool overlayOpen(SDL_Window* window, void* glContext) {
  if (g_open) return true;
  ImGui::CreateContext(&Fonts::atlas());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the overlay is remembered between runs
  io.LogFilename = nullptr;
  Fonts::get(24);  // the atlas must hold a font before the first frame
  if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    ImGui::DestroyContext();
    return false;
  }
  g_open = true;
  return true;
}

void overlayClose() {
  if (!g_open) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  g_open = false;
}

void overlayProcessEvent(const SDL_Event& event) {
  if (g_open) ImGui_ImplSDL2_ProcessEvent(&event);
}

void overlayDraw(Scene& scene, int width, int height) {
  if (!g_open) return;
  ImGui_ImplOpenGL3_NewFrame();
  if (Fonts::rebuildIfNeeded()) {
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  if (auto* world = scene.findService<RenderWorld>()) drawWorldTexts(*world, height);
  if (g_drawer) g_drawer(scene, static_cast<float>(width), static_cast<float>(height));
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine::render
