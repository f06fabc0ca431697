#pragma once
// Letting go of a held item: armed first (a time bomb's fuse, a mine, the fireworks' delay), then
// loose in the scene under gravity with a solid collider.
namespace engine {
class SceneObject;
}

void releaseHeldItem(engine::SceneObject& item);
