// The umbrella: put up in the rain under open sky, taken away under a roof, in fine weather, or when
// what the person does or wears leaves no hand or place for it.
#include "game/items/umbrella.h"

#include "engine/core/log.h"
#include "engine/physics/casts.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

using engine::Vec3;

constexpr float kRoofReach = 30;  // metres of open sky the umbrella needs
constexpr int kDefaultLayerMask = 1;
constexpr int kMaxSelfHits = 16;  // the person's own parts the ray may pass on its way up

// Costumes whose look has no place for an umbrella.
bool costumeRulesOut(const Character& c) {
  if (c.sex == 1) return c.cosNo == 1;
  if (c.cosNo == 3) return true;
  if (c.model == 1) return c.cosNo == 32;
  if (c.model == 0) return c.cosNo >= 32 && c.cosNo <= 35;
  return false;
}

bool rulesOutUmbrella(Character& c) {
  using st = Character::st;
  if (c.state == st::toTennisClub || c.state == st::toSwimmingClub || c.state == st::toSoccerClub ||
      c.state == st::toBaseBallClub)
    return true;
  if (c.isExit || c.isDead || c.isMobile || c.isSki || c.sitType > 0 || c.isCrouch || c.isSitdown || c.inPool)
    return true;
  if (kind::isZombie(c.type) || c.type == kind::vuruzu) return true;
  if (!c.main || c.main->whether == 0) return true;
  if (Character* player = Main::personAt(people::player); player && player->isStraddle == c.no) return true;
  if (c.isAimWeapon() || c.isSwingWeapon()) return true;
  return costumeRulesOut(c);
}

// The ray up passes the person's own body, what it carries and its umbrella, whatever that is called:
// only something else overhead is a roof, so the umbrella never hides itself.
bool isUnderRoof(Character& c) {
  engine::SceneObject& self = c.object();
  Vec3 from = self.transform().position();
  float reach = kRoofReach;
  for (int passed = 0; passed <= kMaxSelfHits; ++passed) {
    if (!engine::Physics::rayCast(from, Vec3(0, 1, 0), reach, kDefaultLayerMask, c.hit)) return false;
    engine::SceneObject* above = c.hit.object.get();
    const bool own = above && (above->transform().isChildOf(self.transform()) ||
                               (c.kasa && above->transform().isChildOf(c.kasa->transform())));
    if (!own) return true;
    // A cast never reports what its start lies inside, so starting at the hit passes that part.
    constexpr float kStep = 0.001f;
    from = c.hit.point + Vec3(0, kStep, 0);
    reach -= c.hit.distance + kStep;
    if (reach <= 0) return false;
  }
  return false;
}

}  // namespace

void removeUmbrella(Character& c) {
  if (c.kasa) engine::destroy(c.kasa.get());
  c.kasa = nullptr;
}

void Character::updateKasa() {
  if (rulesOutUmbrella(*this)) {
    removeUmbrella(*this);
    return;
  }
  if (main->whether != 1) return;
  if (kasa) {
    if (isUnderRoof(*this)) removeUmbrella(*this);
    return;
  }
  if (isUnderRoof(*this)) return;
  if (!playerTorso) {
    engine::log::once("kasaTorso" + std::to_string(no),
                      "updateKasa: person " + std::to_string(no) + " has no torso bone to carry an umbrella");
    return;
  }
  const bool plain = sex == 1 || type == kind::classTeacher || type == kind::clerk || type == kind::principal;
  auto made =
      engine::Templates::create(plain ? "Umbrella" : "Umbrella2", Vec3(0), engine::kIdentity, playerTorso.get());
  if (!made) return;
  removeCloneSuffix(made.get());
  kasa = made;
  // The second rig's shoulders sit lower and turned, so its umbrella is held from the side.
  const bool fromSide = type == kind::naoko || (sex == 0 && model >= 2);
  made->transform().setLocalPosition(fromSide ? Vec3(-0.68f, 0.162f, 0.162f) : Vec3(-0.13f, 0.774f, 0.296f));
  made->transform().setLocalEulerAngles(fromSide ? Vec3(-178, 90, -5.7f) : Vec3(-90, 0, 68.454f));
}
