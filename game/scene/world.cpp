#include "game/scene/world.h"

void registerTemplates() {}

void buildWorld(engine::Scene& scene) {}
