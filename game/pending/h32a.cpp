// Shot templates the shooters make, with behaviours that do not fly yet.
#include "engine/scene/scene.h"
#include "game/danger/bullet.h"
#include "game/danger/fire_bullet.h"
#include "game/danger/npc_bullet.h"
#include "game/danger/police_bullet.h"
#include "game/danger/rocket.h"

void bullet::onStart() {}
void NPCbullet::onStart() {}
void PoliceBullet::onStart() {}
void FireBullet::onStart() {}
void Rocket::onStart() {}

namespace {

// The path serves twice: as the key the template is registered under and as the name of the object
// made from it. The lambda keeps the bare pointer, so a path must outlive the registration, as
// string literals do.
template <class Shot>
void addShot(const char* path) {
  engine::Templates::add(path, [path](engine::Scene& scene) {
    auto shot = scene.create(path);
    shot->addComponent<Shot>();
    return shot;
  });
}

// Initialising this constant runs the registrations as a side effect; its value carries nothing.
const bool registered = [] {
  addShot<bullet>("Bullet");
  addShot<NPCbullet>("NPCBullet");
  addShot<PoliceBullet>("PoliceBullet");
  addShot<FireBullet>("FireBullet");
  addShot<Rocket>("Rocket");
  return true;
}();

}  // namespace
