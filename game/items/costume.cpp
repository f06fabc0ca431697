// Dressing a person's body: the body mesh and its two material slots, the costume and the face (a
// man's hair-and-face texture), by sex, body model and kind; frozen and petrified bodies wear their
// own material over both.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/director/main.h"
#include "game/items/costume_tables.h"
#include "game/person/character.h"
#include "game/person/person_parts.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

using engine::render::Material;
using engine::render::MeshRenderer;

bool among(int n, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), n) != set.end(); }

// Entry i of a table, or its last entry where i is beyond it; null for an empty table.
Material* entry(const Main::MaterialTable& table, int i) {
  if (table.empty()) return nullptr;
  // A negative i gives entry 0.
  return table[std::clamp(i, 0, static_cast<int>(table.size()) - 1)];
}

// An index outside the list, or a mesh the body lacks, leaves the current mesh in place.
void setBodyMesh(MeshRenderer& body, const std::vector<std::string>& meshes, int index, int no) {
  if (index < 0 || index >= static_cast<int>(meshes.size())) return;
  const int variant = body.variantIndex(meshes[index]);
  if (variant < 0) {
    engine::log::once("bodyMesh:" + meshes[index] + std::to_string(no),
                      "costume: person " + std::to_string(no) + " has no body mesh " + meshes[index]);
    return;
  }
  body.setMeshVariant(variant);
}

void setBodyMesh(MeshRenderer& body, const std::string& mesh, int no) { setBodyMesh(body, {mesh}, 0, no); }

// Slot 0 and slot 1, overridden while the person is frozen or petrified.
void assign(const Main& m, const Character& c, Material* slot0, Material* slot1) {
  // Ice wins over stone when both flags are set. A flag whose material is missing has no effect,
  // so the ordinary materials stay.
  if (c.isIced && m.iced) slot0 = slot1 = m.iced;
  else if (c.isRocked && m.petrify)
    slot0 = slot1 = m.petrify;
  c.skinRender->setSharedMaterials({slot0, slot1});
}

bool wearsMaidBody(const Character& c) {
  if (c.type == kind::naoko || c.type == kind::zombieNaoko) return true;
  return c.no == people::player && c.sex == 0 && c.model == 2;
}

// The renderer is looked up once and kept in NaokoSkin. The costume number only picks the dress
// material, and a number past the table gives the last dress; skinRender and the body mesh are not
// touched.
void dressMaid(const Main& m, Character& c, int cosNo) {
  if (!c.NaokoSkin) c.NaokoSkin = rendererOf(Main::FindDeep2(&c.object(), "Naoko_Maid"));
  if (!c.NaokoSkin) return;
  if (Material* dress = entry(m.naokoMaterials, cosNo)) c.NaokoSkin->setMaterial(dress);
}

void dressMan(Main& m, Character& c, int cosNo) {
  // The capped number is written back, so the person's stored costume matches what is worn.
  if (cosNo > looks::kMaleCostumeMax) c.cosNo = cosNo = looks::kMaleCostumeMax;
  Material* hairFace = entry(m.maleHairFace, std::clamp(c.hairColor, 0, 4));
  // Only the upper bound is tested here; costumeEyeChange2 has already raised negative numbers to
  // 0.
  Material* costume = cosNo < static_cast<int>(m.maleCos.size()) ? m.maleCos[cosNo] : nullptr;
  if (looks::maleFaceFirst(cosNo)) assign(m, c, hairFace, costume);
  else
    assign(m, c, costume, hairFace);
  setBodyMesh(*c.skinRender, m.maleMesh, looks::maleMesh(cosNo), c.no);
}

void dressGirl(Main& m, Character& c, int cosNo, int eyeColor) {
  const bool model1 = c.model == 1;
  const int limit = model1 ? m.cosNoMax1 : m.cosNoMax;
  // The cap covers models 0 and 1 only. Other models keep their number and are looked up in the
  // model 0 tables.
  if (c.model <= 1 && cosNo > limit) c.cosNo = cosNo = limit;
  looks::GirlCostume dress = looks::girlCostume(model1 ? 1 : 0, cosNo);
  // Model 1 has no mesh for costume 8, so the body keeps its present mesh and materials.
  if (dress.mesh < 0) return;
  // Only the mesh is swapped; material and slot order still follow the costume. Costume 14 with
  // the long-skirt flag wears material 14 on the long-skirt mesh.
  if (cosNo == 25 || c.isLongSkirt) dress.mesh = looks::kLongSkirtMesh;
  setBodyMesh(*c.skinRender, model1 ? m.humanoidMeshes2 : m.humanoidMeshes, dress.mesh, c.no);
  Material* face = entry(m.faceMaterials, std::clamp(eyeColor, 0, 12));
  Material* costume =
      dress.material < static_cast<int>(m.costuneMaterials.size()) ? m.costuneMaterials[dress.material] : nullptr;
  if (dress.faceFirst) assign(m, c, face, costume);
  else
    assign(m, c, costume, face);
  // This comes last because it replaces the mesh chosen above, while the materials just assigned
  // stay.
  if (c.type == kind::badGirl) setBodyMesh(*c.skinRender, model1 ? m.badGirlMesh2 : m.badGirlMesh, c.no);
}

}  // namespace

void Main::costumeEyeChange(int no, int cosNo, int eyeColor, int LOD) {
  if (Character* c = personAt(no)) costumeEyeChange2(c, cosNo, eyeColor, LOD);
}

void Main::costumeEyeChange2(Character* ob, int cosNo, int eyeColor, int /*LOD*/) {
  if (!ob) return;
  Character& c = *ob;
  c.bloody = 0;
  // Without caniOS(), costume 4 is refused for models 0 and 1 of either sex. The blood count is
  // already reset by then.
  if (!caniOS() && cosNo == 4 && c.model < 2) return;
  if (among(c.type, {kind::vuruzu, kind::zombieMan, kind::zombieVuruzu})) return;
  if (c.no == people::player && c.sex == 0 && c.model == 3) return;
  // Maid bodies leave before the skinRender test because they are dressed through NaokoSkin
  // instead.
  if (wearsMaidBody(c)) return dressMaid(*this, c, cosNo);
  // The long skirt survives changes within costumes 14 to 25 only; for example, changing to 30
  // clears the flag, and a later 14 then gets its normal mesh.
  if (c.sex == 0 && (cosNo < 14 || cosNo > 25)) c.isLongSkirt = false;
  if (!c.skinRender) return;
  // These kinds wear one fixed costume whatever cosNo says, and their mesh is left alone.
  if (c.type == kind::badBoy || c.type == kind::zombieBadBoy) {
    const int own = looks::kBadBoyCostume;
    return assign(*this, c, own < static_cast<int>(maleCos.size()) ? maleCos[own] : nullptr,
                  entry(maleHairFace, c.hairColor));
  }
  if (cosNo < 0) c.cosNo = cosNo = 0;
  if (c.sex == 1) return dressMan(*this, c, cosNo);
  dressGirl(*this, c, cosNo, eyeColor);
}

int Main::getTicket2CosNo(int ticketNo, int model) { return looks::ticketCostume(ticketNo, model); }
