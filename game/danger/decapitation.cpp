// The old-man zombie's body loses its head: the headless model takes the body's place and the head
// falls beside it.
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"

namespace {

constexpr float kStep = 0.1f;   // seconds between the steps
constexpr float kHeadDrop = 2;  // metres above the body
constexpr const char* kHeadless = "Velmora/ZomOyaji_nohead";

}  // namespace

engine::Routine Character::makeHeadAndNoHead() {
  if (mecanim) engine::destroy(mecanim.get());
  co_await engine::waitSeconds(kStep);
  if (auto body = engine::Templates::create(kHeadless, engine::Vec3(0), engine::kIdentity, &object())) {
    body->transform().setLocalPosition(engine::Vec3(0));
    body->transform().setLocalRotation(engine::kIdentity);
    removeCloneSuffix(body.get());
    mecanim = body;
  }
  co_await engine::waitSeconds(kStep);
  setupNPC(no, false);
  co_await engine::waitSeconds(kStep);
  if (main) {
    const auto& at = transform();
    auto head = engine::Templates::create(main->zomHead, at.position() + engine::vec3::up * kHeadDrop, at.rotation());
    removeCloneSuffix(head.get());
  }
  co_await engine::waitSeconds(kStep);
}
