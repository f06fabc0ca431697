#include "game/world/water.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/danger/mime.h"
#include "game/danger/shot_names.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

void water::onStart() {
  root = object().root();
  cc = root->getComponent<Character>();
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
}

void water::onTriggerEnter(engine::Collider& other) {
  if (!main || !cc) return;
  engine::SceneObject& zone = other.object();
  if (cc->no != people::player && shot_names::isMine(zone.name())) {
    if (auto* mine = zone.getComponent<Mime>()) mine->Explore();
  }
}
