#pragma once
// The spark where a shot strikes: the effect ("Explosion") a little short of the shot, turned as the
// shot is, at its own size. It keeps its "(Clone)" name, by which shots pass it.
#include <string_view>

#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}

// The spark, removed after `life` seconds; empty without the template.
engine::Ref<engine::SceneObject> impactSpark(const engine::SceneObject& shot, std::string_view effect, float life);
// As above, removed when the spark's particles have lived out their life.
engine::Ref<engine::SceneObject> impactSpark(const engine::SceneObject& shot, std::string_view effect);
