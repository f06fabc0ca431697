#pragma once
// Sprites by name. We ship no pictures, so a sprite is a colour the image is tinted with; the scene
// defines the ones it uses (a lock icon, an unlocked icon) so that they can be told apart on screen.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine::ui {

void defineSprite(std::string name, Vec4 tint);
// The tint of a defined sprite; an unknown name logs once and gives none.
std::optional<Vec4> spriteTint(std::string_view name);
void clearSprites();

}  // namespace engine::ui
