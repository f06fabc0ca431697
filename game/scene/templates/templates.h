#pragma once
// Registration of the object templates game/scene makes, by family.

namespace scene {

void registerBodyTemplates();    // the body models and ragdolls ("Velmora/f02_h_noRag", ...)
void registerPersonTemplates();  // "Velmora/npc" and the player's whole-person templates
void registerPropTemplates();    // desks, chairs, the armband, the zombie's loose head

}  // namespace scene
