// Dressing a person's head: the glasses and the hair objects under the head bone, their renderers
// bound to the person and coloured from the director's look tables, then the costume and eyes.
#include <algorithm>
#include <initializer_list>

#include "engine/core/log.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/items/hair_tables.h"
#include "game/person/character.h"
#include "game/person/person_parts.h"
#include "game/vocab/kinds.h"

namespace {

using engine::Vec3;
using engine::render::Material;
using engine::render::MeshRenderer;

bool among(int n, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), n) != set.end(); }
bool in(int n, int lo, int hi) { return n >= lo && n <= hi; }

// Puts M into slot k of the renderer, the other slots as they were. A colour the table lacks is
// logged and leaves the slot alone.
void replaceSlot(MeshRenderer* r, int k, const Main::MaterialTable& table, int colour) {
  if (!r) return;
  if (colour < 0 || colour >= static_cast<int>(table.size()) || !table[colour]) {
    engine::log::once("hairColour" + std::to_string(colour) + "/" + std::to_string(table.size()),
                      "setupHair: no hair material for colour " + std::to_string(colour));
    return;
  }
  auto slots = r->sharedMaterials();
  if (static_cast<int>(slots.size()) <= k) slots.resize(k + 1, slots.front());
  slots[k] = table[colour];
  r->setSharedMaterials(slots);
}

engine::SceneObject* childNamed(engine::SceneObject* o, const char* name) { return o ? o->child(name) : nullptr; }

// The part of a person's head that dressing created, destroyed with all below it.
void destroyPart(engine::SceneObject* o) {
  if (o) engine::destroy(o);
}

// A new object from the template under the head, at the given place; nothing without a head.
engine::SceneObject* createUnderHead(const std::string& path, engine::SceneObject* head, const looks::Placement& at) {
  if (!head) return nullptr;
  auto made = engine::Templates::create(path, Vec3(0), engine::kIdentity, head);
  if (!made) return nullptr;
  removeCloneSuffix(made.get());
  made->transform().setLocalPosition(at.position);
  made->transform().setLocalRotation(engine::euler(at.rotation));
  return made.get();
}

// The female hair table's renderer binding: which renderers the person gets and which object mirrors.
engine::SceneObject* bindFemaleHair(Character& c, engine::SceneObject* hair, int n) {
  engine::SceneObject* hairChild = childNamed(hair, "Hair");
  c.myHair = nullptr;
  c.myHair2 = nullptr;
  c.myHair3 = nullptr;
  c.myHairObj = nullptr;
  if (in(n, 1, 16)) {  // plain: the object's own renderer
    c.myHair = rendererOf(hair);
    return hair;
  }
  if (n == 17) {
    c.myHairObj = hair;
    c.myHair = rendererOf(hair);
    return hair;
  }
  if (among(n, {18, 29})) {
    c.myHair = rendererOf(hair);
    c.myHairObj = hair;
    c.myHair2 = rendererOf(hairChild);
    return hairChild;
  }
  if (in(n, 31, 33)) {
    c.myHair = rendererOf(hair);
    c.myHairObj = hair;
    c.myHair2 = rendererOf(hairChild);
    if (n == 31) c.myHair3 = rendererOf(childNamed(hair, "Hair2"));
    return hair;
  }
  c.myHairObj = hair;  // the child binding
  c.myHair2 = rendererOf(hairChild);
  return hairChild;
}

// The female hair table's colours, for colour index c.
void colourFemaleHair(Main& m, Character& p, int n, int c) {
  if (in(n, 1, 6) || n == 14) return replaceSlot(p.myHair.get(), 0, m.hairMaterials, c);
  if (in(n, 7, 13)) {
    // The inner layer's table may be shorter; both layers then take its last colour.
    const int k = std::min(c, static_cast<int>(m.NakahairMaterials.size()) - 1);
    replaceSlot(p.myHair.get(), 0, m.NakahairMaterials, k);
    return replaceSlot(p.myHair.get(), 1, m.hairMaterials, k);
  }
  switch (n) {
    case 15: return replaceSlot(p.myHair.get(), 0, m.hair02, c);
    case 16: return replaceSlot(p.myHair.get(), 0, m.hair01, c);
    case 17: return replaceSlot(p.myHair.get(), 0, m.hair07, c);
    case 18: return replaceSlot(p.myHair2.get(), 0, m.hairMaterials, c);
    case 20: return replaceSlot(p.myHair2.get(), 0, m.hair02, c);
    case 21: return replaceSlot(p.myHair2.get(), 0, m.hair07, c);
    case 26: return replaceSlot(p.myHair2.get(), 0, m.hair03, c);
    case 27: return replaceSlot(p.myHair2.get(), 0, m.hair05, c);
    case 28: return replaceSlot(p.myHair2.get(), 0, m.hair06, c);
    case 34: return replaceSlot(p.myHair2.get(), 0, m.hair08, c);
    case 35: return replaceSlot(p.myHair2.get(), 0, m.hair09, c);
    case 36:
    case 37: return replaceSlot(p.myHair2.get(), 0, m.hair10, c);
    case 38: return replaceSlot(p.myHair2.get(), 0, m.hair11, c);
    case 29:
    case 31:
    case 32:
    case 33:
      for (MeshRenderer* r : {p.myHair.get(), p.myHair2.get(), p.myHair3.get()}) replaceSlot(r, 0, m.hairMaterials, c);
      return;
    default: return;  // the template's own colour stays
  }
}

// A mirrored style keeps its mirror once made: a scale already negative is not turned back.
void mirror(engine::SceneObject* o, int n) {
  if (!o) return;
  Vec3 s = o->transform().localScale();
  const bool alongZ = in(n, 2, 6) || among(n, {14, 31, 32, 33});
  float& axis = alongZ ? s.z : s.x;
  if (axis > 0) axis = -axis;
  o->transform().setLocalScale(s);
}

// A man's hair: the template of his style, bound and coloured as his hair table says.
void dressMaleHair(Main& m, Character& p, engine::SceneObject* head, int n, int c) {
  const looks::MaleHair& style = looks::maleHair(n);
  engine::SceneObject* hair = createUnderHead(style.path, head, {style.position});
  p.myHair = nullptr;
  p.myHair2 = nullptr;
  p.myHair3 = nullptr;
  p.myHairObj = nullptr;
  if (!hair) return;
  if (n == 2) {
    p.myHairObj = hair;
    p.myHair2 = rendererOf(childNamed(hair, "Hair"));
    return replaceSlot(p.myHair2.get(), 0, m.hairMaterials, c);
  }
  p.myHair = rendererOf(hair);
  const Main::MaterialTable& table = n == 0 ? m.maleHairFace : n == 4 ? m.maleHair03 : m.maleHair02;
  replaceSlot(p.myHair.get(), 0, table, c);
}

}  // namespace

void Main::setupHair(int no, int hairNo, bool reverse, int hairColor, int eyeColor, int megane, int cosNo) {
  Character* p = personAt(no);
  if (!p) return;
  if (p->type == kind::badBoy || p->type == kind::zombieBadBoy) return costumeEyeChange(no, cosNo, eyeColor, 0);
  if (among(p->type, {kind::divaz, kind::zombieMan, kind::zombieGirl, kind::zombieDivaz})) return;

  megane = std::clamp(megane, 0, looks::kGlassesMax);
  if (cosNo < 0) p->cosNo = cosNo = 0;
  const bool male = p->sex == 1;
  if (male) {
    hairNo = std::clamp(hairNo, 0, looks::kMaleHairMax);
    hairColor = std::clamp(hairColor, 0, 4);
    eyeColor = std::clamp(eyeColor, 0, 7);
    cosNo = std::min(cosNo, 11);
  } else {
    hairNo = std::clamp(hairNo, 1, looks::kFemaleHairMax);
    hairColor = std::clamp(hairColor, 0, 12);
    eyeColor = std::clamp(eyeColor, 0, 12);
  }
  // The player's own variants of three styles.
  if (no == people::player && !male) {
    if (hairNo == 1) hairNo = 18;
    else if (hairNo == 15)
      hairNo = 20;
    else if (hairNo == 17)
      hairNo = 21;
  }

  engine::SceneObject* head = FindDeep(&p->object(), "Head");
  const bool ownRig = p->model == 2 || p->model == 3;

  if (p->myMegane) destroyPart(&p->myMegane->object());
  p->myMegane = nullptr;
  if (megane >= 1)
    if (engine::SceneObject* glasses = createUnderHead(looks::glassesTemplate(megane), head, {})) {
      const looks::GlassesPlacement at = looks::glassesPlacement(megane, male, ownRig);
      glasses->transform().setLocalPosition(at.placement.position);
      glasses->transform().setLocalRotation(engine::euler(at.placement.rotation));
      glasses->transform().setLocalScale(at.scale);
      p->myMegane = rendererOf(glasses);
    }

  for (MeshRenderer* r : {p->myHair.get(), p->myHair2.get(), p->myHair3.get()})
    if (r) destroyPart(&r->object());
  destroyPart(p->myHairObj.get());

  if (male) {
    dressMaleHair(*this, *p, head, hairNo, hairColor);
    if (no == people::player && !p->skinRender) return;
  } else {
    engine::SceneObject* hair =
        createUnderHead(looks::femaleHairTemplate(hairNo), head, looks::femaleHairPlacement(hairNo));
    if (!hair) {
      p->myHair = nullptr;
      p->myHair2 = nullptr;
      p->myHair3 = nullptr;
      p->myHairObj = nullptr;
      return;
    }
    if (!ownRig) {
      if (among(hairNo, {40, 44})) hair->transform().setLocalScale(Vec3(1.1f, 1, 1));
      if (hairNo == 41) hair->transform().setLocalScale(Vec3(1.1f, 1.1f, 1.2f));
    } else {
      const looks::OwnRigPlacement at = looks::ownRigHairPlacement(hairNo);
      hair->transform().setLocalRotation(engine::euler(at.placement.rotation));
      hair->transform().setLocalPosition(at.placement.position);
      if (at.scale) hair->transform().setLocalScale(*at.scale);
    }
    engine::SceneObject* mirrored = bindFemaleHair(*p, hair, hairNo);
    colourFemaleHair(*this, *p, hairNo, hairColor);
    if (reverse) mirror(mirrored, hairNo);
  }

  hairColorEditSetup();
  costumeEyeChange(no, cosNo, eyeColor, 0);
}
