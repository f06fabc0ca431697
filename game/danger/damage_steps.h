#pragma once
// The steps the four damage operations share: who counts as the attacker, blood, the body-part factors,
// the texts over the victim and the reactions a wound starts.
#include <string>

#include "engine/core/math.h"

class Character;
class Main;

namespace damage {

inline constexpr float kBodyFactor = 1.3f;  // every living victim takes this much more

// The attacker as a person number: -1 for a number that names nobody present, and for the victim itself
// (a fall is nobody's deed).
int attackerOf(const Character& victim, int attacker);
Character* person(int n);

bool bloodShown();
bool contentOpen(const Character& person);  // the content gate; open when no director is known

// The blood spray effect at the point, removed after 3 s.
void sprayAt(Character& victim, engine::Vec3 point, engine::Quat rotation);
// The splash sound and the blood spray at the point, removed after 3 s.
void bloodSpray(Character& victim, engine::Vec3 point);
// An impulse push × power + up × power on the hip and torso bones' rigid bodies.
void pushBody(Character& body, engine::Vec3 push, float power);

bool hitOnHead(const std::string& part);
bool hitOnTrunk(const std::string& part);
// Head and neck twice the damage; the trunk one and a half times, with twice the power.
template <class Power>
void partFactors(const std::string& part, float& damage, Power& power) {
  if (hitOnHead(part)) damage *= 2;
  else if (hitOnTrunk(part)) {
    damage *= 1.5f;
    power *= 2;
  }
}

void woundText(Character& victim, float damage);  // "-16.9hp"
void killText(Character& victim);
void sayOuch(Character& victim);
void wake(Character& victim);  // back on the animated body, awake

// The old man's head falls from `height` metres above him; he has none from now on.
void dropZombieHead(Character& zombie, float height);
// The zombie is wounded: the wound text, the hurt animation unless it crawls already, and it crawls.
void zombieWound(Character& zombie, Character* attacker, float damage);
// The player's zombie kill: both counters and the zombie-kill missions, the highest first.
void countPlayerZombieKill(Main& main, Character& player);
// Coins worth a share of the money of a spawned zombie the player killed; no money moves.
void dropKillCoins(Character& zombie);
// A student other than the player has killed a zombie.
void countClassmateZombieKill(Main& main, const Character* attacker);
// The player has struck a human: the murder flag, which the zombie alarm clears at once.
void markPlayerMurder(Character& player);
// Forgives the player, who fights zombies.
void forgivePlayer(Character& player);
// The victim's death ends the game when it is the player.
void endGameIfPlayer(Character& victim);

// The victim chases a (state 4) unless it already chases a.
void chase(Character& victim, int a);
// Flight without a culprit (state 2) unless already in it.
void stepAside(Character& victim);
// Flight reporting a (state 1) unless already in it.
void fleeAndReport(Character& victim, int a);
// An armed police person calls the other police after attacker a.
void callReinforcements(Character& officer, int a, bool resetReason);

}  // namespace damage
