#pragma once
// The hip and torso bones of a person's body as it is now: the bound bones, or, in the frames after a
// model swap and before the binding catches up, the current model's bones by name.
class Character;
namespace engine {
class RigidBody;
class SceneObject;
}  // namespace engine

engine::SceneObject* hipBone(Character& c);
engine::SceneObject* torsoBone(Character& c);
// The rigid body that moves the bone: its own, or its parent's for a named anchor (the "_M" rig's
// "Spine1_M") that has none; never the hips' body for the torso.
engine::RigidBody* hipBody(Character& c);
engine::RigidBody* torsoBody(Character& c);
