// The player's own hair colour: a main and a shade colour mixed in the "HairColor" window, stored in
// the settings record and put back on the player's hair after every dressing.
#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/items/hair_tables.h"
#include "game/person/character.h"

namespace {

using engine::Vec4;
using engine::render::Material;
using engine::render::Materials;
using engine::render::MeshRenderer;

constexpr float kStep = 0.05f;
constexpr float kNoColour = -1;

// The hair shaders' colour properties: the main colour is the drawn colour, the shade a named one.
void paint(Material* m, const Vec4& main, const Vec4& shade) {
  if (!m) return;
  m->setColour(main);
  m->setColor("_SColor", shade);
}

// The renderer's own copy of its slot-k material, made on first use; others keep the shared one.
Material* ownMaterial(MeshRenderer& r, int slot, const std::string& name) {
  auto slots = r.sharedMaterials();
  if (slot >= static_cast<int>(slots.size())) return nullptr;
  Material* current = slots[slot] ? slots[slot] : Materials::fallback();
  if (current->name() == name) return current;
  Material* own = Materials::clone(*current, name);
  slots[slot] = own;
  r.setSharedMaterials(slots);
  return own;
}

// Which of the player's hair renderers is the editor's material slot 1, 2 or 3.
const std::array<const char*, 3> kOwnNames{"PlayerHair", "PlayerHair2", "PlayerHair3"};

// A girl in a two-layer style: both layers take the colour.
bool innerLayered(const Character& p) { return p.sex == 0 && looks::twoLayerFemaleHair(p.hairNo); }

// Both layers of an inner-layered hair, each as the renderer's own copy.
void paintLayers(MeshRenderer& r, const Vec4& main, const Vec4& shade) {
  paint(ownMaterial(r, 0, kOwnNames[0]), main, shade);
  paint(ownMaterial(r, 1, std::string(kOwnNames[0]) + "Inner"), main, shade);
}

// Two decimals, as "0.35".
std::string twoDecimals(float v) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}

void setCaption(const char* path, const std::string& text) {
  if (auto o = engine::find(path))
    if (auto* t = o->getComponent<engine::ui::Text>()) t->setText(text);
}

}  // namespace

void Main::hairColorEditSetup() {
  if (env1.hairR == kNoColour) return;
  colorRed = env1.hairR;
  colorGreen = env1.hairG;
  colorBlue = env1.hairB;
  ScolorRed = env1.ShairR;
  ScolorGreen = env1.ShairG;
  ScolorBlue = env1.ShairB;
  Character* p = personAt(playerNo);
  if (!p) return;
  const Vec4 main(colorRed, colorGreen, colorBlue, 1), shade(ScolorRed, ScolorGreen, ScolorBlue, 1);
  if (MeshRenderer* r = p->myHair.get()) {
    if (innerLayered(*p)) {
      paintLayers(*r, main, shade);
    } else {
      mat1 = ownMaterial(*r, 0, kOwnNames[0]);
      paint(mat1, main, shade);
    }
  }
  if (MeshRenderer* r = p->myHair2.get()) paint(mat2 = ownMaterial(*r, 0, kOwnNames[1]), main, shade);
  if (MeshRenderer* r = p->myHair3.get()) paint(mat3 = ownMaterial(*r, 0, kOwnNames[2]), main, shade);
}

void Main::hairColorEditShow() {
  if (Character* p = personAt(playerNo)) {
    MeshRenderer* renderers[] = {p->myHair.get(), p->myHair2.get(), p->myHair3.get()};
    Material** taken[] = {&mat1, &mat2, &mat3};
    for (int i = 0; i < 3; ++i) {
      if (!renderers[i] || *taken[i]) continue;
      *taken[i] = ownMaterial(*renderers[i], 0, kOwnNames[i]);
      const Vec4 main = (*taken[i])->colour();
      const Vec4 shade = (*taken[i])->getColor("_SColor", main);
      colorRed = main.r;
      colorGreen = main.g;
      colorBlue = main.b;
      ScolorRed = shade.r;
      ScolorGreen = shade.g;
      ScolorBlue = shade.b;
    }
  }
  const struct {
    const char* path;
    const char* label;
    float value;
  } lines[] = {
      {"/Canvas/HairColor/Text", "<color=red>红色</color>:  ", colorRed},
      {"/Canvas/HairColor/Text2", "<color=green>绿色</color>: ", colorGreen},
      {"/Canvas/HairColor/Text3", "<color=blue>蓝色</color>: ", colorBlue},
      {"/Canvas/HairColor/Text5", "<color=red>红色</color>:  ", ScolorRed},
      {"/Canvas/HairColor/Text6", "<color=green>绿色</color>: ", ScolorGreen},
      {"/Canvas/HairColor/Text7", "<color=blue>蓝色</color>: ", ScolorBlue},
  };
  for (const auto& line : lines) setCaption(line.path, line.label + twoDecimals(line.value));
}

void Main::hairColorEditWindowButtonClick(int b) {
  if (b == 7) {
    env1.hairR = colorRed;
    env1.hairG = colorGreen;
    env1.hairB = colorBlue;
    env1.ShairR = ScolorRed;
    env1.ShairG = ScolorGreen;
    env1.ShairB = ScolorBlue;
    envSave();
  }
  if (b == 7 || b == 8) {
    hairColorEditSetup();
    SetActive(canvas.get(), "HairColor", false);
    SetActive(canvas.get(), "TopMenu", true);
    return;
  }
  if (b == 15) {
    env1.hairR = env1.hairG = env1.hairB = kNoColour;
    env1.ShairR = env1.ShairG = env1.ShairB = kNoColour;
    if (Character* p = personAt(playerNo))
      setupHair(p->no, p->hairNo, p->rev, p->hairColor, p->eyeColor, p->megane, p->cosNo);
    // The copies stay in the material table under their names and are made afresh when next taken.
    mat1 = mat2 = mat3 = nullptr;
    SetActive(canvas.get(), "HairColor", false);
    SetActive(canvas.get(), "TopMenu", true);
    return;
  }

  // Buttons 1 to 6 the main colour, 9 to 14 the shade: odd lowers, even raises.
  float* values[] = {&colorRed, &colorGreen, &colorBlue, &ScolorRed, &ScolorGreen, &ScolorBlue};
  const int row = b >= 1 && b <= 6 ? (b - 1) / 2 : b >= 9 && b <= 14 ? 3 + (b - 9) / 2 : -1;
  if (row < 0) return;
  *values[row] += b % 2 == 1 ? -kStep : kStep;
  for (float* v : values) *v = std::clamp(*v, 0.0f, 1.0f);

  Character* p = personAt(playerNo);
  if (p) {
    const Vec4 main(colorRed, colorGreen, colorBlue, 1), shade(ScolorRed, ScolorGreen, ScolorBlue, 1);
    if (MeshRenderer* r = p->myHair.get()) {
      if (innerLayered(*p)) paintLayers(*r, main, shade);
      else
        paint(mat1, main, shade);
    }
    if (p->myHair2) paint(mat2, main, shade);
    if (p->myHair3) paint(mat3, main, shade);
  }
  hairColorEditShow();
}
