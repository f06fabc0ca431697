// A traffic car hit by a shot, a blow or a blast: it loses strength, starts smoking when little is
// left, and goes up in flames at none. A wreck is only pushed about.
#include "engine/core/format.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/world/car.h"

namespace {

constexpr float kPush = 0.2f;  // of the power, along the hit and upward each
constexpr float kSmokeFrom = 5;
constexpr float kSmokeLife = 20;  // seconds
constexpr float kExplosionScale = 5;
constexpr float kExplosionLife = 6;
constexpr float kFireLife = 30;
const engine::Vec4 kHitText(1, 0.92f, 0.016f, 1);  // yellow

// The effect as the car's child at the engine; it goes after `life` seconds.
engine::SceneObject* atEngine(Car& car, const char* effect, float life) {
  auto made = engine::Templates::create(effect, engine::Vec3(0), engine::kIdentity, &car.object());
  if (!made) return nullptr;
  made->transform().setLocalPosition(car.offset);
  engine::destroy(made.get(), life);
  return made.get();
}

}  // namespace

void Car::fire(engine::Vec3 direction, float power) {
  const engine::Vec3 push = direction * power * kPush + engine::vec3::up * power * kPush;
  if (hp <= 0) {
    if (rb) rb->addForce(push, engine::ForceMode::Impulse);
    return;
  }
  hp -= power;
  Main::pointText("-" + engine::text::number(power), kHitText, transform().position() + offset);
  if (rb) rb->addForce(push, engine::ForceMode::Impulse);
  if (hp <= kSmokeFrom && !flagSmoke) {
    flagSmoke = true;
    atEngine(*this, "Smoke", kSmokeLife);
  }
  if (hp <= 0) {
    if (auto* blast = atEngine(*this, "Explosion", kExplosionLife))
      blast->transform().setLocalScale(engine::Vec3(kExplosionScale));
    atEngine(*this, "Eff_Fire_Fix", kFireLife);
    if (main) main->playSound(main->se34);
  }
}
