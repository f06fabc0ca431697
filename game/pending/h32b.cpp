// Least bodies of operations the traffic cars and the goat will carry.
#include "game/world/car.h"
#include "game/world/goat.h"

void Car::fire(engine::Vec3 /*fw*/, float /*power*/) {}

void Goat::getDamage(float /*damage*/, engine::Vec3 /*point*/) {}
