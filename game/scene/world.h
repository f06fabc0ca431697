#pragma once
#include "engine/scene/scene.h"

// Registers the game's object templates (once per program run).
void registerTemplates();
// Builds the game's scene: every object the game looks up.
void buildWorld(engine::Scene& scene);
