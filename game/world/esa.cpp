#include "game/world/esa.h"

#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/scene/object.h"
#include "game/world/goat.h"

void esa::onStart() {
  goat = object().root()->getComponent<Goat>();
  if (!goat) engine::log::warn("esa: no goat at the root of " + object().name());
}

// Leaving the sensor changes nothing: a goat after feed keeps after it.
void esa::onTriggerEnter(engine::Collider& other) {
  if (!goat || goat->state != Goat::roaming || other.object().name() != "esa") return;
  engine::Transform* feed = other.object().transform().parent();
  if (!feed) return;
  goat->esa = &feed->object();
  goat->state = Goat::feedSensed;
}
