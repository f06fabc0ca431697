#pragma once
// A canvas widget's place as the sticks and pads move it: its offset in the parent's canvas units
// (the UiRect's anchored position; the transform's local position for an object without one) and its
// local scale, which shows (1) and hides (0) it.
#include "engine/core/math.h"
#include "engine/scene/object.h"

engine::Vec2 uiLocalPosition(const engine::SceneObject& o);
void setUiLocalPosition(engine::SceneObject& o, engine::Vec2 p);
void setUiScale(engine::SceneObject& o, float s);
