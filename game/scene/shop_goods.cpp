// The goods on display that the player buys by walking up to them and pressing A: the hair salon's
// tickets, the clothes shop's tickets and hats, the burger ingredients at the fast-food counter that
// go onto a tray, and the town shop's shelf "/ShopItems" (bullets, arrows, throwing knives, fireworks,
// medicines, food), which the content gate hides. Prices are in hundredths (1000 is shown as "$10").
#include <algorithm>
#include <string>
#include <vector>

#include "game/items/item_catalogue.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/vocab/shop_prices.h"
#include "game/world/buy.h"

namespace scene {

namespace {

struct Goods {
  const char* name;
  int price;
  int no = -1;  // the medicine or clothes ticket number; otherwise the goods' own item code
};

// One piece of goods reaches this far, so a player standing in front of one does not also reach its
// neighbour a metre along the shelf.
const Vec3 kGoodsReach{0.3f, 0.3f, 0.3f};
constexpr float kSpacing = 1;
constexpr float kShelfTop = 0.9f;

// The item code of goods of that name, as the pick-up sensor would give the thing itself.
int codeOf(const std::string& name) {
  const std::pair<const std::vector<std::string>*, int> lists[] = {
      {&item_catalogue::foods(), 0},
      {&item_catalogue::weapons(), item_catalogue::kWeaponBase},
      {&item_catalogue::items(), item_catalogue::kObjectBase}};
  for (const auto& [names, base] : lists)
    if (const auto it = std::find(names->begin(), names->end(), name); it != names->end())
      return base + static_cast<int>(it - names->begin());
  return item_catalogue::kShopItem;
}

// A drawn-only shelf along +x from `from` (its first place), with what lies on it every metre: each
// place is a reach trigger and a small box standing for the thing on show.
template <class Place>
void shelf(engine::Scene& scene, const char* name, SceneObject* parent, const Vec3& from, int places, Material* colour,
           Place place) {
  const float length = (places - 1) * kSpacing + 0.8f;
  box(scene, name, parent, from + Vec3((places - 1) * kSpacing / 2, kShelfTop / 2, 0), Vec3(length, kShelfTop, 0.5f),
      paint("GoodsShelf", Vec4(0.55f, 0.42f, 0.3f, 1)), Solid::None);
  for (int i = 0; i < places; ++i) {
    SceneObject* o = place(from + Vec3(i * kSpacing, kShelfTop + 0.1f, 0), i);
    shape(scene, "display", o, engine::render::Primitive::Box, Vec3(0), Vec3(0.2f), colour);
  }
}

void goodsShelf(engine::Scene& scene, const char* name, SceneObject* parent, const Vec3& from,
                const std::vector<Goods>& goods, Material* colour) {
  shelf(scene, name, parent, from, static_cast<int>(goods.size()), colour, [&](const Vec3& at, int i) {
    SceneObject* o = reachTrigger(scene, "item", parent, at, kGoodsReach);
    buy* record = o->addComponent<buy>();
    record->itemName = goods[i].name;
    record->price = goods[i].price;
    record->no = goods[i].no >= 0 ? goods[i].no : codeOf(goods[i].name);
    return o;
  });
}

}  // namespace

void buildShopGoods(engine::Scene& scene) {
  // By the hair salon's chair: a new cut, or the last one undone.
  SceneObject* salon = scene.find("/Town/HairSalon").get();
  goodsShelf(scene, "TicketStand", salon, Vec3(-148.5f, 0, -45), {{"HairTicket", 1000}, {"HairUndoTicket", 500}},
             paint("Ticket", Vec4(0.95f, 0.9f, 0.5f, 1)));

  // Along the clothes shop's back wall: clothes tickets, the undo ticket and hats.
  SceneObject* clothes = scene.find("/Town/ClothesShop").get();
  goodsShelf(scene, "Rack", clothes, Vec3(-162, 0, -46.5f),
             {{"ClothTicket", 1000, 1},
              {"ClothTicket", 1000, 2},
              {"ClothTicket", 1000, 3},
              {"ClothTicket", 1000, 4},
              {"ClothUndoTicket", 500},
              {"ArmyHat", 500},
              {"CowboyHat", 500},
              {"WinterHat", 500}},
             paint("ClothesGoods", Vec4(0.6f, 0.75f, 0.95f, 1)));

  // The fast-food counter's ingredients: the first taken starts a tray, each next one goes onto it.
  SceneObject* fastFood = scene.find("/Town/FastFood").get();
  const char* ingredients[] = {"bun",   "bun2",   "chopped_steak", "cheese", "fish",        "tomatoe",
                               "salad", "pickle", "onion",         "drink",  "french_fries"};
  shelf(scene, "IngredientBar", fastFood, Vec3(-177.5f, 0, -37), static_cast<int>(std::size(ingredients)),
        paint("Ingredient", Vec4(0.9f, 0.6f, 0.3f, 1)), [&](const Vec3& at, int i) {
          SceneObject* o = reachTrigger(scene, ingredients[i], fastFood, at, kGoodsReach);
          o->setTag("CafeFood2");
          return o;
        });

  // The town shop's shelf, whose clerk is paid for the fireworks and medicines.
  SceneObject* townShop = scene.create("ShopItems").get();
  goodsShelf(scene, "Shelf", townShop, Vec3(-175, 0, -48.5f),
             {{"bullets", 500},
              {"arrow", 200},
              {"ThrowingKnife", 200},
              {"FireWorks", 300},
              {"FireWorks2", 500},
              {"FireWorks3", 800},
              {"FireWorks4", 1000},
              {"medicine", 500, 1},
              {"medicine", 300, 7},
              {"medicine", 1000, 5},
              {"Onigiri", prices::shopFood},
              {"Beer", 300}},
             paint("ShopGoods", Vec4(0.8f, 0.3f, 0.3f, 1)));
}

}  // namespace scene
