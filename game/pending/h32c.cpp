// Least bodies of the car's and the goat's hits, which the blows call.
#include "game/world/car.h"
#include "game/world/goat.h"

void Car::fire(engine::Vec3 /*direction*/, float power) { hp -= power; }

void Goat::getDamage(float damage, engine::Vec3 /*point*/) { hp -= damage; }
