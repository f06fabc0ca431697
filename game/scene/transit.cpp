// The town's traffic network and public transport: the sixteen road points the traffic cars and the
// tram drive between (a grid of four east-west roads, the main road first, and four north-south
// roads, the avenue last), the roads that join them, the tram on the third north-south road, and the
// bus with its loop: north of the main road it stops in town, then runs down the west road to its
// stop on the beach road and back up the avenue and along the main road.
#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/director/main2.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/world/bus.h"
#include "game/world/car_ai.h"
#include "game/world/road_graph.h"
#include "game/world/tram.h"

namespace scene {

namespace {

using engine::render::Primitive;

// The north-south roads from west to east, and the east-west roads from north to south.
constexpr float kColumnX[4] = {kRoadWestX, -150, kTramRoadX, kAvenueX};
constexpr float kRowZ[4] = {kMainRoadZ, -87, -123, kBeachRoadZ};
constexpr float kRoadWidth = 4;  // the side roads pass between the avenue's houses

// Road point p in the graph's order: the rows run east, west, east, west in turn.
Vec3 roadPoint(int p) {
  const int row = p / 4, along = p % 4;
  const int column = row % 2 == 0 ? along : 3 - along;
  return Vec3(kColumnX[column], 0, kRowZ[row]);
}

void buildRoadNetwork(engine::Scene& scene, CarAI& traffic) {
  Material* asphalt = paint("Asphalt", Vec4(0.25f, 0.25f, 0.27f, 1));
  SceneObject* roads = scene.create("SideRoads").get();
  const float west = kColumnX[0] - kRoadWidth / 2, east = kColumnX[3];
  for (int row = 1; row < 4; ++row)
    box(scene, "Road", roads, Vec3((west + east) / 2, 0.01f, kRowZ[row]), Vec3(east - west, 0.02f, kRoadWidth), asphalt,
        Solid::None);
  const float north = kRowZ[0], south = kRowZ[3] - kRoadWidth / 2;
  for (int column = 0; column < 3; ++column)
    box(scene, "Road", roads, Vec3(kColumnX[column], 0.01f, (north + south) / 2),
        Vec3(kRoadWidth, 0.02f, north - south), asphalt, Solid::None);
  SceneObject* points = scene.create("RoadPoints").get();
  for (int p = 0; p < road::points; ++p)
    traffic.pt.push_back(marker(scene, "pt (" + std::to_string(p) + ")", points, roadPoint(p)));
}

// A deck vehicle: its root is the unscaled deck people stand on (a solid floor of that name, which the
// player's feet find), with the drawn body around it.
SceneObject* deckVehicle(engine::Scene& scene, const char* name, const Vec3& at, const Vec3& size, float floor,
                         Material* paintJob) {
  SceneObject* root = scene.create(name, at).get();
  auto* deck = root->addComponent<engine::BoxCollider>();
  deck->setSize(Vec3(size.x, floor, size.z));
  deck->setCentre(Vec3(0, floor / 2, 0));
  root->addComponent<engine::RigidBody>()->setKinematic(true);
  Material* glass = paint("VehicleGlass", Vec4(0.6f, 0.75f, 0.85f, 0.5f));
  shape(scene, "floor", root, Primitive::Box, Vec3(0, floor / 2, 0), Vec3(size.x, floor, size.z), paintJob);
  shape(scene, "roof", root, Primitive::Box, Vec3(0, size.y - 0.1f, 0), Vec3(size.x, 0.2f, size.z), paintJob);
  for (float side : {-1.f, 1.f}) {
    shape(scene, "side", root, Primitive::Box, Vec3(side * (size.x / 2 - 0.05f), floor + 0.5f, 0),
          Vec3(0.1f, 1, size.z), paintJob);
    shape(scene, "window", root, Primitive::Box, Vec3(side * (size.x / 2 - 0.05f), floor + 1.5f, 0),
          Vec3(0.08f, 1, size.z), glass);
    shape(scene, "end", root, Primitive::Box, Vec3(0, size.y / 2, side * (size.z / 2 - 0.05f)),
          Vec3(size.x, size.y, 0.1f), paintJob);
  }
  return root;
}

constexpr float kBusFloor = 0.28f;  // the riders' floor height on the deck
const Vec3 kBusSize{2.5f, 3, 10};

// The loop, from just north of the town stop: 1 is the town stop and 3 the sea stop.
const Vec3 kBusWay[] = {
    {kRoadWestX, 0, 20},       {kRoadWestX, 0, kTownStopZ}, {kRoadWestX, 0, kBusBeachZ}, {kSeaStop.x, 0, kBusBeachZ},
    {kAvenueX, 0, kBusBeachZ}, {kAvenueX, 0, kMainRoadZ},   {-190, 0, kMainRoadZ},       {-190, 0, 20},
};

void buildBus(engine::Scene& scene) {
  SceneObject* root =
      deckVehicle(scene, "bus", kBusWay[0], kBusSize, kBusFloor, paint("BusBody", Vec4(0.2f, 0.5f, 0.3f, 1)));
  root->transform().setRotation(engine::lookRotation(kBusWay[1] - kBusWay[0]));  // setting off for the town stop
  marker(scene, "seat", root, Vec3(0, kBusFloor, 0));
  // Whoever walks into it, above the road.
  SceneObject* sensor = marker(scene, "busTrigger", root, Vec3(0));
  auto* touch = sensor->addComponent<engine::BoxCollider>();
  touch->setSize(Vec3(kBusSize.x + 0.1f, kBusSize.y - 0.4f, kBusSize.z + 0.2f));
  touch->setCentre(Vec3(0, kBusSize.y / 2, 0));
  touch->setTrigger(true);
  auto* driving = root->addComponent<bus>();
  SceneObject* way = scene.create("BusWay").get();
  for (size_t i = 0; i < std::size(kBusWay); ++i)
    driving->way.push_back(marker(scene, "way (" + std::to_string(i) + ")", way, kBusWay[i]));
}

void buildTram(engine::Scene& scene) {
  SceneObject* root = deckVehicle(scene, "Tram", roadPoint(road::tramNorth), Vec3(2.5f, 3.2f, 12), 0.3f,
                                  paint("TramBody", Vec4(0.85f, 0.55f, 0.15f, 1)));
  root->addComponent<tram>();
}

// The signs by the two stops; the people waiting for the bus stand at way points 29 and 30.
void buildBusStops(engine::Scene& scene) {
  SceneObject* stops = scene.create("BusStops").get();
  Material* pole = paint("SignPole", Vec4(0.6f, 0.6f, 0.65f, 1));
  Material* plate = paint("BusStopSign", Vec4(0.1f, 0.35f, 0.8f, 1));
  for (const auto& [name, at] :
       {std::pair{"busStop", kTownStop + Vec3(1.5f, 0, 2)}, std::pair{"busStop2", kSeaStop + Vec3(2, 0, -1.5f)}}) {
    SceneObject* sign = marker(scene, name, stops, at);
    shape(scene, "pole", sign, Primitive::Cylinder, Vec3(0, 1.1f, 0), Vec3(0.08f, 2.2f, 0.08f), pole);
    shape(scene, "plate", sign, Primitive::Box, Vec3(0, 2.2f, 0), Vec3(0.6f, 0.4f, 0.05f), plate);
  }
}

}  // namespace

void buildTransit(engine::Scene& scene) {
  SceneObject* manager = scene.create("CarAI", roadPoint(0)).get();
  buildRoadNetwork(scene, *manager->addComponent<CarAI>());
  buildBus(scene);
  buildTram(scene);
  buildBusStops(scene);
}

}  // namespace scene
