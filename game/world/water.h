#pragma once
// water: the zone sensor every person's body carries, a trigger that turns the named zones of the
// scene it touches into flags on the person and on the director: the toilets, the dressing room, the
// basement, the pool, the batter's box and the photo booth. A person other than the player stepping on
// a mine sets it off; the player never does.
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class Character;
class Main;

class water : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> root;  // the person's body
  engine::Ref<Character> cc;
  engine::Ref<Main> main;

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  void enterBatterBox();
  void choosePitcher();
  // A student coming to the pool is shown in the swimsuit of its sex, once.
  void dressForPool();
};
