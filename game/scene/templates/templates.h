#pragma once
// Registration of the object templates game/scene makes, by family.
#include <string>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
}

namespace scene {

void registerBodyTemplates();         // the body models and ragdolls ("Velmora/f02_h_noRag", ...)
void registerPersonTemplates();       // "Velmora/npc" and the player's whole-person templates
void registerPropTemplates();         // desks, chairs, the armband, the zombie's loose head
void registerEffectTemplates();       // floating texts, the blood spray, a burning body's fire, the wand's glow
void registerPopulationTemplates();   // school bags, the Ferris wheel's arms, traffic cars, sea creatures
void registerWorldEffectTemplates();  // blood pools, glass shards, a blast, weathers, fireworks, fences
void registerUrineTemplate();         // "Urine", the wetting accident's trickle and puddle
void registerGunTemplates();          // the ejected shell casing "cartridge" and the muzzle flash "GunFire"
void registerProjectileTemplates();   // the bullets, the flame, the rocket and the exploding round
void registerServiceTemplates();      // the advert manager "ADManager"
void registerGhostTemplate();         // "Velmora/netGhost", another player's figure with its name tag
void registerCardTemplates();         // "trump2/Card", "trump2/CardPos" and the card faces
void registerAnimalTemplates();       // the pets' models "animal/cat", "animal/goat", "animal/dog"
void registerHouseTemplates();        // the house interiors "room" and "room2"
// The town block's streets, terraces and buildings ("Road/CrossX", "House/terraced1a", ...).
void registerTownBlockTemplates();
// Hair styles and glasses ("hairs/Hair001", "hairs/megane") and the toon shaders.
void registerHairTemplates();
void registerGravelTemplates();  // "suna", a grain the filling of a pit sprays
void registerSkiBoardTemplates();  // "SkiBall" and "SkiBall2", the boards people ski down on
// Everything the item catalogue names, foods, hats and other accessories, burger parts, umbrellas;
// registered last, so the particular templates above keep their paths.
void registerItemTemplates();
// The director's item templates by entry, as the scene gives them (1 and 2: the school bags, 13 to 38
// the finds in the houses, 39 to 41 the money dropped, by value).
std::vector<std::string> directorItemTemplates();
// A gun item's ammunition record and its muzzle child "gunFire"; nothing for an item that is no gun.
void equipGun(engine::SceneObject& item);
// Makes the item goat feed: the child trigger "esa" that the goat's feed sensor knows.
void addGoatFeedSensor(engine::Scene& scene, engine::SceneObject& feed);

}  // namespace scene
