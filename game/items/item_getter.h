#pragma once
// itemGetter: the player's pick-up sensor, a trigger volume the player's person carries. It offers one
// nearby thing at a time to the player's control by writing it into person 2's pick-up fields:
// something to carry, use, sit on or buy with its item code, or a zone or animal the player is at.
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/items/item_catalogue.h"

class Character;
class Main;

class itemGetter : public engine::Behaviour {
 public:
  std::vector<std::string> foods = item_catalogue::foods();
  std::vector<std::string> weapons = item_catalogue::weapons();
  std::vector<std::string> items = item_catalogue::items();
  std::vector<std::string> triggers = item_catalogue::triggers();

  // Names are compared this often at most, whatever number of things touch the sensor.
  static constexpr float kExamineEvery = 0.2f;

  void onStart() override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  void examine(engine::SceneObject& ob, Character& player);
  bool isCarried(const engine::SceneObject& ob, const Character& player) const;
  bool isTrigger(const std::string& name) const;

  float timer = 0;  // shared by all contacts
  engine::Ref<Main> main;
};
