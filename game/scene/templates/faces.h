#pragma once
// The face on a body model's head.
#include <functional>

#include "engine/render/mesh.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/bodies.h"

namespace scene {

// Makes one part on the head bone at a head-local position and size of the standard height.
using FacePart = std::function<SceneObject*(const char* name, engine::render::Primitive shape, Vec3 at, Vec3 size,
                                            Material* material)>;

void addFace(const FacePart& part, const BodySpec& spec);

}  // namespace scene
