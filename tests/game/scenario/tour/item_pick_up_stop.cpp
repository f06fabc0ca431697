// A classmate's cola, stolen with B: the classmate minds, and the mission for a stolen sweet is done.
#include <algorithm>

#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "game/items/item_catalogue.h"
#include "game/items/item_name.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "tests/game/scenario/action_tour.h"

TOUR_STOP(160, AClassmatesColaStolenWithB) {
  const engine::Vec3 at(-92, 0, -45);
  t.standAt(at, 0);
  Character& me = t.me();
  Character* classmate = nullptr;
  for (size_t i = 0; i < Main::chcc.size() && !classmate; ++i) {
    Character* c = Main::chcc[i].get();
    if (c && c != &me && c->type == kind::student && c->state >= 0 && !c->isDead && !c->isExit) classmate = c;
  }
  ASSERT_TRUE(classmate) << "a classmate about";
  const engine::Vec3 wasAt = classmate->transform().position();
  classmate->transform().setPosition(at + engine::Vec3(2, 0, 0));
  classmate->freeze = true;  // stands still, the cola in hand
  auto cola = engine::Templates::create("Cola", at + engine::Vec3(2, 1, 0));
  ASSERT_TRUE(cola);
  removeCloneSuffix(cola.get());
  const auto& foods = item_catalogue::foods();
  const int code = static_cast<int>(std::find(foods.begin(), foods.end(), "Cola") - foods.begin());
  ASSERT_LT(code, static_cast<int>(foods.size()));
  classmate->holdItem = cola;
  classmate->isItemHave = code;
  classmate->itemEquipRightHand(cola.get());
  // The cola within the player's reach, as the pick-up sensor offers it.
  me.pickupItemObj = cola;
  me.pickupItem = code;
  t.frames();
  EXPECT_EQ(t.prompt1(), "(B)偷 " + ItemName::Instance().GetName("Cola"));
  EXPECT_EQ(t.director().mis1.locked[5], 0);
  t.tap("k");
  EXPECT_EQ(me.holdItem.get(), cola.get());
  EXPECT_FALSE(classmate->holdItem);
  EXPECT_EQ(t.director().mis1.locked[5], 1) << "a stolen sweet";
  EXPECT_LT(classmate->reputation.at(people::player), 0) << "the classmate thinks less of the thief";

  // Empty-handed again, the classmate back where it was.
  engine::destroy(cola.get());
  me.holdItem = nullptr;
  me.isItemHave = -1;
  me.pickupItemObj = nullptr;
  me.pickupItem = -1;
  classmate->freeze = false;
  classmate->transform().setPosition(wasAt);
  t.frames();
}
