#pragma once
#include "engine/scene/scene.h"

// Registers the game's object templates (once per program run).
void registerTemplates();
// Builds the game's scene: every object the game looks up, then the nav mesh over its floors.
// The director's point lists are the ordered children of "/Main/points" (Main::points) and of
// "/Main2/wayPoints", "/Main2/libChairs", "/Main2/mensToilets", "/Main2/CouncilChairs" and
// "/Main2/SeaChairs"; the houses are the objects tagged "House".
void buildWorld(engine::Scene& scene);
// At the end of this frame the current scene is built again as the game's own, which opens on the top menu.
void loadWorldScene();
// The name the game's scene is loaded by.
inline constexpr const char* kWorldScene = "school";
