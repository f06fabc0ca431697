// The look items 2..70 on the player: hairstyles and costumes re-dress the player; accessories are
// put on, swapped or taken off by their names on the player's body. A destroyed object goes only at
// the end of the frame, so a later look-up in the same item still finds it: choosing the worn ribbon
// or mask only takes it off.
#include <initializer_list>
#include <string>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {

bool in(int n, int lo, int hi) { return n >= lo && n <= hi; }

engine::SceneObject* worn(Character& p, const std::string& name) { return Main::FindDeep(&p.object(), name); }

void remove(Character& p, const std::string& name) {
  if (engine::SceneObject* o = worn(p, name)) engine::destroy(o);
}

void remove(Character& p, std::initializer_list<const char*> names) {
  for (const char* n : names) remove(p, n);
}

void removeAllHats(const Main& m, Character& p) {
  for (const std::string& hat : m.hats) remove(p, hat);
}

// Puts a new one on from its template, under another name where given; null when it cannot be made.
engine::SceneObject* putOn(Character& p, const std::string& path, const std::string& rename = "") {
  auto made = engine::Templates::create(path);
  if (!made) return nullptr;
  removeCloneSuffix(made.get());
  if (!rename.empty()) made->setName(rename);
  p.AcceEquip(made.get());
  return made.get();
}

// Takes it off if worn, else puts it on.
engine::SceneObject* toggle(Character& p, const std::string& name, const std::string& path) {
  if (engine::SceneObject* o = worn(p, name)) {
    engine::destroy(o);
    return nullptr;
  }
  return putOn(p, path);
}

// A hat that replaces every other hat and the helmet, or comes off when chosen again.
void wearOnlyHat(const Main& m, Character& p, const std::string& name, const std::string& path) {
  if (engine::SceneObject* o = worn(p, name)) return engine::destroy(o);
  removeAllHats(m, p);
  putOn(p, path);
}

// Cat ears 1..3: any pair worn comes off; otherwise two of the names are cleared first (for the first
// two pairs their own and the third's, for the third the other two) and the chosen pair goes on.
void catEars(const Main& m, Character& p, int number) {
  if (p.nekoMimi >= 1) {
    remove(p, {"Neko01", "Neko02", "Neko03"});
    p.nekoMimi = 0;
    return;
  }
  switch (number) {
    case 1: remove(p, {"Neko01", "Neko03"}); break;
    case 2: remove(p, {"Neko02", "Neko03"}); break;
    default: remove(p, {"Neko01", "Neko02"}); break;
  }
  p.nekoMimi = number;
  putOn(p, number == 3 ? m.gameItems.at(10) : number == 1 ? "Neko01" : "Neko02");
}

void headphone(Character& p, int item) {
  remove(p, "Headphone");
  if (p.headphone == item) {
    p.headphone = 0;
    return;
  }
  p.headphone = item;
  if (item == 16) putOn(p, "Headphone");
  else
    putOn(p, "Headphone" + std::to_string(item - 15), "Headphone");
}

std::string ribbonName(int k) { return k == 0 ? "ribbon" : "ribbon " + std::to_string(k); }

// Ribbons 31..37: any worn ribbon comes off; the chosen one goes on unless it was among them.
void ribbon(Character& p, int item) {
  bool putOnNew = true;
  for (int k = 0; k <= 6; ++k)
    if (engine::SceneObject* o = worn(p, ribbonName(k))) {
      engine::destroy(o);
      if (item == 31 + k) putOnNew = false;
    }
  if (putOnNew) p.ribbonObj = putOn(p, ribbonName(item - 31));
}

// The hairstyle of each hair item, 0 where the item is no hairstyle.
int hairOf(int item) {
  switch (item) {
    case 4: return 17;
    case 22: return 19;
    case 25: return 22;
    case 26: return 23;
    case 28: return 24;
    case 29: return 25;
    case 39: return 26;
    case 40: return 27;
    case 41: return 28;
    case 43: return 29;
    case 44: return 30;
    case 49: return 31;
    case 53: return 34;
    case 54: return 35;
    case 58: return 36;
    case 59: return 37;
    case 60: return 38;
    default: return in(item, 61, 70) ? item - 22 : 0;
  }
}

}  // namespace

void Main::setLockItems(int b) {
  Character* p = personAt(people::player);
  if (!p || !in(b, 2, 70)) return;
  auto redress = [&] { setupHair(p->no, p->hairNo, p->rev, p->hairColor, p->eyeColor, p->megane, p->cosNo); };
  if (const int hair = hairOf(b)) {
    p->hairNo = hair;
    return redress();
  }
  if (in(b, 5, 15)) {
    p->cosNo = b + 9;
    return redress();
  }
  if (in(b, 16, 21)) return headphone(*p, b);
  if (in(b, 31, 37)) return ribbon(*p, b);
  switch (b) {
    case 2: return catEars(*this, *p, 1);
    case 3: return catEars(*this, *p, 2);
    case 38: return catEars(*this, *p, 3);
    case 23: remove(*p, "PoliceCap"); return wearOnlyHat(*this, *p, "Soldier_helmet", gameItems.at(12));
    case 24: toggle(*p, "Hairband", gameItems.at(0)); return;
    case 27:
      p->isLongSkirt = true;
      p->cosNo = 25;
      return redress();
    case 30: remove(*p, "Soldier_helmet"); return wearOnlyHat(*this, *p, "PoliceCap", "hats/PoliceCap");
    case 42: toggle(*p, "scarf", "scarf"); return;
    case 45: remove(*p, {"Soldier_helmet", "Hairband"}); return wearOnlyHat(*this, *p, "XmasHat", "hats/XmasHat");
    case 46:
      remove(*p, {"healthMask2", "healthMask3"});
      toggle(*p, "healthMask", "healthMask");
      return;
    case 47:
      remove(*p, {"healthMask", "healthMask3"});
      toggle(*p, "healthMask2", "healthMask2");
      return;
    case 48:
      remove(*p, {"healthMask", "healthMask2"});
      toggle(*p, "healthMask3", "healthMask3");
      return;
    case 50:
      remove(*p, "Soldier_helmet");
      toggle(*p, "nurseHat", "nurseHat");
      return;
    case 51:
      if (engine::SceneObject* made = toggle(*p, "bigRibbon", "bigRibbon")) p->ribbonObj = made;
      return;
    case 52: {
      if (p->sex != 0 || p->model > 1) return;
      p->cosNo = p->model == 0 ? 41 : 38;
      redress();
      if (p->skinRender)
        if (const int v = p->skinRender->variantIndex(p->model == 0 ? badGirlMesh : badGirlMesh2); v >= 0)
          p->skinRender->setMeshVariant(v);
      return;
    }
    case 55: toggle(*p, "HairBand2", "HairBand2"); return;
    case 56: toggle(*p, "FoxEar", "FoxEar"); return;
    case 57: toggle(*p, "witchCap", "hats/witchCap"); return;
    default: return;
  }
}

void Main::SkinCallBack() {
  // Only the advert the confirm window asked for, and only once, unlocks an item.
  if (!pendingSkinRequest || !in(KakuninVAR, 2, 70)) {
    engine::log::warn("SkinCallBack: no look item waits for an advert");
    return;
  }
  pendingSkinRequest = false;
  const int index = KakuninVAR - 2;
  if (index < static_cast<int>(env1.lockItem.size())) env1.lockItem[index] = 1;
  if (index < static_cast<int>(LockItems.size()) && LockItems[index]) LockItems[index]->setEnabled(false);
  setLockItems(KakuninVAR);
  envSave();
  pause = false;
}
