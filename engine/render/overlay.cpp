#include "engine/render/overlay.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/host/host_calls.h"
#include "engine/render/fonts.h"
#include "engine/render/overlay_host.h"

namespace engine::render {
namespace {
OverlayDrawer g_drawer;
bool g_open = false;

// How the desktop host shows an advert: a band across the top of the screen that tells the player
// how long it lasts, leaving the game below in view. Which place asked for it is the game's affair.
void drawAdvert(float width, float height) {
  const std::string& place = host::showingAdvert();
  if (place.empty()) return;
  const float band = std::max(32.0f, height * 0.1f);
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  draw->AddRectFilled(ImVec2(0, 0), ImVec2(width, band), IM_COL32(20, 20, 30, 220));
  const std::string line =
      "Advert  -  ends in " + std::to_string(static_cast<int>(std::ceil(host::advertSecondsLeft()))) + " s";
  const ImVec2 size = ImGui::CalcTextSize(line.c_str());
  draw->AddText(ImVec2((width - size.x) / 2, (band - size.y) / 2), IM_COL32(255, 255, 255, 255), line.c_str());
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
  if (g_drawer) g_drawer(scene, static_cast<float>(width), static_cast<float>(height));
  drawAdvert(static_cast<float>(width), static_cast<float>(height));
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine::render
