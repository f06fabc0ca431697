// The town south and east of the school: the main road and the avenue with its houses, the
// one-room flats, the shops and cafe in front of the gate, the Ferris wheel's place in the west,
// and the places the traffic and vehicles start from.
#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/vocab/tags.h"
#include "game/world/chair.h"
#include "game/world/one_room.h"
#include "game/world/store.h"

namespace scene {

namespace {

void buildRoads(engine::Scene& scene, SceneObject* town) {
  Material* asphalt = paint("Asphalt", Vec4(0.25f, 0.25f, 0.27f, 1));
  box(scene, "Road", town, Vec3(-125, 0.01f, kMainRoadZ), Vec3(210, 0.02f, 8), asphalt, Solid::None);
  box(scene, "Road", town, Vec3(kAvenueX, 0.01f, -110), Vec3(8, 0.02f, 158), asphalt, Solid::None);
}

void buildFlats(engine::Scene& scene) {
  // Students 4 to 7 live alone; each flat has its front door place, a chair, a bed and a toilet.
  Material* wallPaint = paint("FlatWall", Vec4(0.82f, 0.82f, 0.86f, 1));
  Material* bed = paint("Bed", Vec4(0.85f, 0.85f, 0.95f, 1));
  SceneObject* flats = scene.create("OneRooms").get();
  const char* names[] = {"OneRoomM4", "OneRoomL5", "OneRoomR6", "OneRoomM7"};
  for (int i = 0; i < 4; ++i) {
    const float x0 = -200 + i * 6.0f, x1 = x0 + 6, z0 = -60, z1 = -48;
    SceneObject* flat = marker(scene, names[i], flats, Vec3(0));
    walls(scene, "Wall", flat, x0, z0, x1, z1, 0, 3, {.south = {{x0 + 3}}}, wallPaint);
    auto* room = flat->addComponent<OneRoom>();
    room->home = marker(scene, "home", flat, Vec3(x0 + 3, 0, z0 - 1.5f), 180);
    room->chair = marker(scene, "chair", flat, Vec3(x0 + 1.5f, 0, z0 + 4), 0);
    room->bed = marker(scene, "bed", flat, Vec3(x0 + 3, 0, z1 - 2), 180);
    box(scene, "bedFrame", flat, Vec3(x0 + 4.5f, 0.25f, z1 - 2), Vec3(1, 0.5f, 2), bed, Solid::None);
    room->toilet = marker(scene, "toilet", flat, Vec3(x0 + 5, 0, z0 + 8), 0);
  }
  box(scene, "Roof", flats, Vec3(-188, 3.1f, -54), Vec3(24, 0.2f, 12), paint("FlatRoof", Vec4(0.4f, 0.4f, 0.45f, 1)),
      Solid::Blocker);
}

// A cafe seat of its kind: 0 in the maid cafe, 1 at the fast-food counter. It is a "Chair" to the
// player, who sits down on it when it touches the seat; customers walk through its trigger.
void cafeChair(engine::Scene& scene, SceneObject* cafe, const Vec3& at, int kind) {
  SceneObject* seat = reachTrigger(scene, "Chair", cafe, at, Vec3(0.5f, 0.9f, 0.5f), Vec3(0, 0.45f, 0));
  seat->setTag("CafeChair");
  seat->addComponent<chair>()->type = kind;
}

// The hair salon's barber chair, and in the clothes shop the counter in front of the clerk and a tail
// on display; each a place the player reaches.
void buildSalonAndClothesShop(engine::Scene& scene, SceneObject* town) {
  SceneObject* salon = marker(scene, "HairSalon", town, Vec3(0));
  SceneObject* seat = reachTrigger(scene, "BarberChair", salon, kBarberChair, Vec3(0.8f, 1, 0.8f), Vec3(0, 0.5f, 0));
  box(scene, "seat", seat, Vec3(0, 0.25f, 0), Vec3(0.5f, 0.5f, 0.5f), paint("BarberSeat", Vec4(0.2f, 0.2f, 0.25f, 1)),
      Solid::None);
  SceneObject* shop = marker(scene, "ClothesShop", town, Vec3(0));
  box(scene, "counter", shop, kClothesClerk + Vec3(0, 0.5f, -0.6f), Vec3(1.6f, 1, 0.5f),
      paint("ClothesCounter", Vec4(0.85f, 0.75f, 0.6f, 1)), Solid::None);
  reachTrigger(scene, "wait3", shop, kClothesClerk + Vec3(0, 0, -1.3f), Vec3(1.6f, 1.6f, 0.8f), Vec3(0, 0.8f, 0));
  SceneObject* tail =
      reachTrigger(scene, "tail", shop, kClothesClerk + Vec3(2.5f, 0, -1.3f), Vec3(0.6f, 1.2f, 0.6f), Vec3(0, 0.6f, 0));
  box(scene, "display", tail, Vec3(0, 0.9f, 0), Vec3(0.18f, 0.08f, 0.3f), paint("TailFur", Vec4(0.95f, 0.8f, 0.85f, 1)),
      Solid::None);
}

void buildCafe(engine::Scene& scene, SceneObject* town) {
  // The maid cafe stands in front of the school gate; the fast-food counter by the flats.
  Material* table = paint("CafeTable", Vec4(0.95f, 0.8f, 0.85f, 1));
  SceneObject* cafe = marker(scene, "MaidCafe", town, Vec3(0));
  for (int i = 0; i < 6; ++i) {
    const Vec3 at(-100 + (i % 3) * 3.0f, 0, -40 - (i / 3) * 3.0f);
    box(scene, "table", cafe, at + Vec3(0, 0.37f, 0.8f), Vec3(0.8f, 0.74f, 0.8f), table, Solid::Blocker);
    cafeChair(scene, cafe, at, 0);
    marker(scene, "Cake", cafe, at + Vec3(0, 0.78f, 0.8f), 0)->setTag(tags::cafeFood);
  }
  SceneObject* fastFood = marker(scene, "FastFood", town, Vec3(0));
  fastFood->addComponent<Store>();
  box(scene, "counter", fastFood, Vec3(-170, 0.5f, -40), Vec3(4, 1, 0.8f),
      paint("ShopCounter", Vec4(0.8f, 0.55f, 0.3f, 1)), Solid::Blocker);
  for (int i = 0; i < 4; ++i) {
    const Vec3 at(-174 + i * 2.5f, 0, -45);
    cafeChair(scene, fastFood, at, 1);
    marker(scene, "burger", fastFood, at + Vec3(0, 0.78f, 0.6f), 0)->setTag("CafeFood3");
  }
  // The rubbish box past the last table, where a finished tray goes.
  const Vec3 bin(-164, 0, -43);
  box(scene, "bin", fastFood, bin + Vec3(0, 0.4f, 0), Vec3(0.5f, 0.8f, 0.5f), paint("Bin", Vec4(0.3f, 0.4f, 0.3f, 1)),
      Solid::Blocker);
  reachTrigger(scene, "trashbox2", fastFood, bin, Vec3(1.4f, 1.6f, 1.4f), Vec3(0, 0.8f, 0));
}

void buildFerrisWheelPlace(engine::Scene& scene) {
  Material* steel = paint("WheelSteel", Vec4(0.85f, 0.85f, 0.9f, 1));
  SceneObject* wheel = scene.create("KanranSha").get();
  wheel->transform().setPosition(Vec3(-215, 0, -120));
  // The director hangs the gondolas on the axle at the top of the pillar.
  SceneObject* pillar = marker(scene, "hasira", wheel, Vec3(0));
  box(scene, "post", pillar, Vec3(0, 9, 0), Vec3(1, 18, 1), steel, Solid::Blocker);
  marker(scene, "axis", pillar, Vec3(0, 18, -1), 0);
}

// Five sticks of dynamite on a crate by the car park, in the order of the director's list.
void buildDynamiteCrate(engine::Scene& scene) {
  SceneObject* holder = scene.create("Dynamites", Vec3(-96, 0, -46)).get();
  box(scene, "crate", holder, Vec3(0, 0.25f, 0), Vec3(1, 0.5f, 0.6f), paint("CrateWood", Vec4(0.6f, 0.45f, 0.25f, 1)),
      Solid::None);
  Material* red = paint("DynamiteRed", Vec4(0.8f, 0.1f, 0.1f, 1));
  for (int i = 0; i < kDynamiteSticks; ++i) {
    SceneObject* stick =
        box(scene, "Dynamite", holder, Vec3(-0.3f + i * 0.15f, 0.55f, 0), Vec3(0.05f, 0.05f, 0.2f), red, Solid::None);
    auto* trigger = stick->addComponent<engine::BoxCollider>();
    trigger->setSize(Vec3(1));
    trigger->setTrigger(true);
    stick->addComponent<engine::RigidBody>()->setKinematic(true);
  }
}

}  // namespace

void buildTown(engine::Scene& scene) {
  SceneObject* town = scene.create("Town").get();
  buildRoads(scene, town);
  buildHouses(scene, town);
  buildFlats(scene);
  buildCafe(scene, town);
  buildSalonAndClothesShop(scene, town);
  buildFerrisWheelPlace(scene);
  buildMobiles(scene);
  buildDynamiteCrate(scene);
}

}  // namespace scene
