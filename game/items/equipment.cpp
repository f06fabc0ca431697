// A new accessory from its template, put on as the person's head accessories are.
#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "game/person/character.h"

bool Character::wearNew(const std::string& templatePath) {
  auto made = engine::Templates::create(templatePath);
  if (!made) return false;
  removeCloneSuffix(made.get());
  AcceEquip(made.get());
  return true;
}
