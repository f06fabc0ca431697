#pragma once
// Letting go of a held item. Explosives leave the hand armed: a time bomb's fuse, a mine, the
// fireworks' delay. A loose item falls under gravity with a solid collider.
namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

void armItem(engine::SceneObject& item);
// Of its box, capsule and sphere colliders the first found, in that order; null when it has none.
engine::Collider* ownCollider(engine::SceneObject& item);
// That collider stops being a trigger.
void makeSolid(engine::SceneObject& item);
// Off its holder where it is, solid, its body dynamic under gravity.
void letFall(engine::SceneObject& item);
// Armed, then let fall: what a person drops at once.
void releaseHeldItem(engine::SceneObject& item);
