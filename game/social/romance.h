#pragma once
// What the romance scenes (confession, account exchange, hug and kiss) share: the pair held still,
// mood changes shown over a person, who notices such a scene, the jealous lover and the curious
// onlooker.
#include "game/person/character.h"

namespace romance {

// Both people of a scene stand still, or are let go again.
void hold(Character& a, Character& p, bool frozen);

// The mood changes by `points`, shown as "+n情绪" in pink or "-n情绪" in blue over the person.
void changeMood(Character& c, int points);

// Achieved only when the player's person did it.
void playerMission(Character& doer, int mission);

// A present living human who is awake and neither turned to stone nor frozen in ice.
bool canNotice(const Character& c);

// Leaves the talk it is in before being sent somewhere: ending a talk puts back the activity it
// interrupted, which would undo the new one.
void leaveTalkFirst(Character& c);

// `lover` saw `a`, its lover, with somebody else: it takes offence and leaves `a` once it thinks
// nothing of it any more. Mission and message are the player's, only when `a` is the player.
void jealous(Character& lover, Character& a, int mission);

// Sets an animator trigger, for a person that has an animator.
void trigger(Character& c, const char* name);

// `p` (if still there) says no to `a`'s question with its Chinese line, and `a` takes it sadly.
void turnedDown(Character& a, Character* p, int no2, const char* chinese);

// `c` says its surprise and, unless the player holds it in the arms, comes over to look at `a`.
void comeToLook(Character& c, const Character& a, const char* chinese);

// The hug and the kiss: two people held against each other playing one paired animation.
// Starts it: `a` leaves its talk, both stand still, silent and upright.
void beginPairScene(Character& a, Character& p);
// Both cross-fade at once to the animator state; a held pose ends when the person walks.
void playTogether(Character& a, Character& p, const char* state);
// `c`'s mood rises by points / moodShare and its opinion of `other` by points / opinionShare (whole
// numbers), with the mood shown over `c`.
void gain(Character& c, const Character& other, int points, int moodShare, int opinionShare);
// Both back to standing, silent and free; `p` may be gone by then.
void endPairScene(Character& a, Character* p);

}  // namespace romance
