// Re-dressing a person's body: the costume number and the eye colour.
#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/person_parts.h"
#include "game/vocab/kinds.h"

namespace {

// Kinds whose bodies have no exchangeable hair or costume.
bool keepsOwnLooks(int type) {
  return type == kind::divaz || type == kind::zombieMan || type == kind::zombieGirl || type == kind::zombieDivaz;
}

// A girl's eyes take the face material of her eye colour; men's eyes are painted into their hair-and-face
// texture and keep it.
void colourEyes(Main& m, Character& c) {
  if (c.sex != 0 || m.faceMaterials.empty() || !c.playerHead) return;
  engine::render::Material* face =
      m.faceMaterials[std::clamp(c.eyeColor, 0, static_cast<int>(m.faceMaterials.size()) - 1)];
  for (const char* eye : {"eye_Left", "eye_Right"})
    if (auto* r = rendererOf(Character::FindDeep(c.playerHead.get(), eye))) r->setMaterial(face);
}

}  // namespace

void Main::costumeEyeChange(int no, int cosNo, int eyeColor, int /*flag*/) {
  Character* c = personAt(no);
  if (!c || keepsOwnLooks(c->type)) return;
  c->cosNo = cosNo;
  c->eyeColor = eyeColor;
  colourEyes(*this, *c);
}
