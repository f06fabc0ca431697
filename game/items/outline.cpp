// Outline shading: one setting switches every look material between its plain toon shader and the
// outlined one, so everyone wearing the shared materials changes at once.
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

using engine::render::Shader;
using engine::render::Shaders;

// The shader of that name; a missing one is logged and leaves its materials as they are.
const Shader* shaderNamed(const char* name) {
  const Shader* s = Shaders::find(name);
  if (!s) engine::log::once(std::string("shader:") + name, std::string("setOutline: no shader named ") + name);
  return s;
}

void setShader(const Main::MaterialTable& table, const Shader* shader) {
  if (!shader) return;
  for (engine::render::Material* m : table)
    if (m) m->setShader(shader);
}

}  // namespace

void Main::setOutline() {
  const bool on = env1.outline;
  const Shader* hairAndCostume = shaderNamed(on ? "Toony Colors Free/Outline" : "Toony Colors Free/Regular");
  const Shader* face = shaderNamed(on ? "Toon/FaceOutline" : "Toon/Face");
  const Shader* maleHairAndFace = shaderNamed(on ? "Toon/HairEyeDecalOutline" : "Toon/HairEyeDecal");

  // The player's hair may wear its own copies, which the tables below do not reach.
  if (Character* p = personAt(playerNo))
    for (engine::render::MeshRenderer* r : {p->myHair2.get(), p->myHair3.get()})
      if (r && hairAndCostume) {
        engine::render::Material* own = r->material();
        if (own) own->setShader(hairAndCostume);
      }

  for (const MaterialTable* t : {&hairMaterials, &costuneMaterials, &maleCos, &NakahairMaterials, &hair01, &hair02,
                                 &hair03, &hair04, &hair05, &hair06, &hair07, &hair08, &hair09, &hair10, &hair11})
    setShader(*t, hairAndCostume);
  setShader(faceMaterials, face);
  setShader(maleHairFace, maleHairAndFace);
}
