/*
 * Ends the shot at its first touch, with an impact spark whatever it met. A car is also struck
 * along the shot's forward direction. A window is switched off and its shards and sound are
 * started through the director found at the start; without a director the pane still vanishes,
 * silently.
 */
#include "game/danger/bullet2.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/danger/impact_spark.h"
#include "game/danger/shot_names.h"
#include "game/director/main.h"
#include "game/world/car.h"

namespace {
constexpr float kSparkLife = 2;  // seconds
constexpr float kCarPower = 5;
constexpr float kAfterWindow = 0.2f;  // the shards fly while the shot lingers
constexpr int kBigWindowShards = 20, kSmallWindowShards = 6;
}  // namespace

void bullet2::onStart() {
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
}

void bullet2::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& hit = other.object();
  const std::string& name = hit.name();
  engine::log::debug("b2 other=" + name);
  gm = impactSpark(object(), ps, kSparkLife);
  if (shot_names::isCar(name))
    if (auto* car = hit.getComponent<Car>()) car->fire(object().transform().forward(), kCarPower);
  // Cars and everything else that is not a window end here, and the shot goes at once.
  if (!shot_names::isWindow(name)) {
    engine::destroy(&object());
    return;
  }
  if (main) {
    startRoutine(
        main->GlassBreak(object().transform().position(), name == "bigWin" ? kBigWindowShards : kSmallWindowShards));
    main->playSound(main->se42);
  }
  hit.setActive(false);
  // The shard routine was started on this object, so the shot outlives the touch by 0.2 seconds.
  engine::destroy(&object(), kAfterWindow);
}
