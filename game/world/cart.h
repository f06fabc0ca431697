#pragma once
// Cart: on the shopping cart. Loose things that fall or are thrown into its basket, and dead bodies
// that land in it, are loaded: they become the cart's children, held still, and ride along.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Main;

class Cart : public engine::Behaviour {
 public:
  std::vector<std::string> target;          // the item names it takes, matched exactly
  engine::Ref<engine::SceneObject> center;  // inside the basket: things are put around its local position
  engine::Ref<Main> main;

  Cart();
  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
  static engine::SceneObject* FindDeep2(engine::SceneObject* self, const std::string& name);

 private:
  bool accepts(const std::string& name) const;
  engine::Vec3 centre() const;
};
