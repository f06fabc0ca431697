// Level of detail: by the distance to the camera, which parts of a person are drawn, whether its
// animator runs, and for girls whether a low-detail body replaces the full one. Every switch tests
// the current state first and meshes change only with the level, so running it every frame is cheap.
#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

constexpr float kFar = 40;        // students, staff and crowd vanish beyond this
constexpr float kBodyFar = 30;    // bodies vanish beyond this
constexpr float kUnseenFar = 15;  // and beyond this when no camera sees them
constexpr float kMaleNear = 15;   // full detail for boys
constexpr float kNear = 10;       // full detail for girls, staff and crowd

enum Part : unsigned {
  kPath = 1u << 0,
  kAnimator = 1u << 1,
  kBody = 1u << 2,
  kBalloon = 1u << 3,
  kHairs = 1u << 4,
  kGlasses = 1u << 5,
  kArmBand = 1u << 6,  // switched on only for a wearer
};
constexpr unsigned kAll = kPath | kAnimator | kBody | kBalloon | kHairs | kGlasses | kArmBand;

void setOn(engine::Component* part, bool on) {
  if (part && part->enabled() != on) part->setEnabled(on);
}

void set(Character& c, unsigned parts, bool on) {
  if (parts & kPath) setOn(c.LR.get(), on);
  if (parts & kAnimator) setOn(c.anim.get(), on);
  if (parts & kBody) setOn(c.skinRender.get(), on);
  if ((parts & kBalloon) && c.Baloon && c.Baloon->activeSelf() != on) c.Baloon->setActive(on);
  if (parts & kHairs) {
    setOn(c.myHair.get(), on);
    setOn(c.myHair2.get(), on);
  }
  if (parts & kGlasses) setOn(c.myMegane.get(), on);
  if ((parts & kArmBand) && (!on || c.isArmBand)) setOn(c.armBand.get(), on);
}

void apply(Character& c, unsigned on, unsigned off) {
  set(c, on, true);
  set(c, off, false);
}

void useVariant(Character& c, const std::string& name) {
  if (!c.skinRender) return;
  const int index = c.skinRender->variantIndex(name);
  if (index < 0) {
    engine::log::once("LOD:" + name + std::to_string(c.no),
                      "LOD: person " + std::to_string(c.no) + " has no body " + name);
    return;
  }
  if (index != c.skinRender->variant()) c.skinRender->setMeshVariant(index);
}

// Costumes that share the second body shape.
bool isLongCostume(int cos) { return cos == 1 || (cos >= 8 && cos <= 10) || (cos >= 13 && cos <= 23); }

// The low-detail body wears its own face and the costume's material.
void lowDetailBody(Character& c) {
  if (c.useLOD == 2 || !c.main || !c.skinRender) return;
  const Main& m = *c.main;
  if (c.cosNo != 0 && !isLongCostume(c.cosNo)) return;
  useVariant(c, c.cosNo == 0 ? m.LODMESH : m.LODMESH_L);
  auto slots = c.skinRender->sharedMaterials();
  slots.resize(std::max<size_t>(slots.size(), 2));
  slots[0] = m.LODFaceMat;
  if (c.cosNo < static_cast<int>(m.costuneMaterials.size())) slots[1] = m.costuneMaterials[c.cosNo];
  c.skinRender->setSharedMaterials(slots);
}

void fullBody(Character& c) {
  if (c.useLOD == 1 || !(c.cosNo == 0 || isLongCostume(c.cosNo)) || !c.main) return;
  c.main->costumeEyeChange(c.no, c.cosNo, c.eyeColor, 1);
  const auto& meshes = c.model != 0 ? c.main->humanoidMeshes2 : c.main->humanoidMeshes;
  const size_t entry = c.cosNo == 0 ? 0 : 1;
  if (entry < meshes.size()) useVariant(c, meshes[entry]);
}

bool inCullRegion(const engine::Vec3& p) {
  return p.y >= 3 && p.y <= 11 && p.x >= -148 && p.z <= 29 &&
         ((p.z >= 18 && p.x <= -87) || (p.z >= -22 && p.x <= -138));
}
bool cullsFromHere(const engine::Vec3& p) { return p.x > -134.9f && p.z < 16.954f; }

bool mayHideFar(const Character& c) {
  Character* player = Main::personAt(c.playerNo);
  if (player && player->isAimWeapon()) return false;
  return !c.main || c.main->env1.quality < 2;
}

}  // namespace

void Character::LOD() {
  if (no == playerNo) return;
  if (type == kind::vuruzu || type == kind::naoko || type == kind::zombieVuruzu || type == kind::zombieNaoko) return;
  if (type == kind::badGirl || type == kind::zombieDivaz) {
    if (main) useVariant(*this, model == 0 ? main->badGirlMesh : main->badGirlMesh2);
    return;
  }

  const bool hasHair = myHair || myHair2;
  const Character* p2 = Main::personAt(people::player);
  if (type == kind::student && !isDead && no != people::player && hasHair && inCullRegion(transform().position()) &&
      p2 && cullsFromHere(p2->transform().position())) {
    if (useLOD == 3) return;
    apply(*this, 0, kAll);
    useLOD = 3;
    return;
  }

  const float d = distCamera;
  const bool unseen = !isRendere;
  const bool far = d >= kFar && mayHideFar(*this);
  const bool male = sex == 1;
  const bool female = sex == 0;

  if (male && (type == kind::zombified || type == kind::student)) {
    if (isDead) {
      if (d >= (type == kind::zombified ? kFar : kBodyFar) || (d > kUnseenFar && unseen))
        apply(*this, 0, kAnimator | kPath | kBody | kGlasses | kArmBand);
      else
        apply(*this, kBody | kGlasses | kBalloon | kArmBand, kAnimator | kPath);
      return;
    }
    if (type == kind::student && far) {
      apply(*this, 0, kAll & ~kHairs);
      useLOD = 3;
    } else if (d < kMaleNear || inPool) {
      apply(*this, kAll & ~kHairs, 0);
      useLOD = 1;
    } else {
      apply(*this, kAnimator | kBody | kArmBand | kGlasses, kPath);
      useLOD = 2;
    }
    return;
  }

  if (type == kind::zombieMan && isNoRagDoll) {
    if (!isDead) apply(*this, kAnimator | kBody, 0);
    else if (d >= kBodyFar || (d > kUnseenFar && unseen))
      apply(*this, 0, kAnimator | kBody);
    else
      apply(*this, kBody, kAnimator);
    return;
  }

  const bool staffOrCrowd = kind::isStaff(type) || kind::isCrowd(type);
  if (staffOrCrowd && !isDead && hasHair) {
    // Their level stays 3 once hidden: only the parts come back.
    if (far) {
      apply(*this, 0, kAll & ~kArmBand);
      useLOD = 3;
    } else if (d >= kNear) {
      apply(*this, kAnimator | kBody | kHairs | kGlasses, kPath);
    } else {
      apply(*this, kAll & ~kArmBand, 0);
    }
    return;
  }

  if (female && (type == kind::zombified || type == kind::student) && !isDead && hasHair) {
    if (type == kind::student && far) {
      if (useLOD == 3) return;
      apply(*this, 0, kAll);
      useLOD = 3;
    } else if (d >= kNear && !inPool) {
      apply(*this, kGlasses | kArmBand | kAnimator | kBody | kHairs, kPath);
      lowDetailBody(*this);
      useLOD = 2;
    } else {
      // A low-detail body worn into the pool stays on until she comes back through level 2.
      if (type == kind::zombified || !inPool) fullBody(*this);
      apply(*this, kAll, 0);
      useLOD = 1;
    }
    return;
  }

  if (isDead || !isNoRagDoll) {
    if (d >= kBodyFar || (d > kUnseenFar && unseen)) apply(*this, 0, kPath | kAnimator | kBody | kHairs | kGlasses);
    else
      apply(*this, kBody | kHairs | kGlasses | kBalloon, kPath | kAnimator);
  }
}
