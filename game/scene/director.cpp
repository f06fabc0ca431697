// "/Main" and "/Main2": the objects the director's behaviours are added to, with the ordered point
// lists they read. Each list is the ordered children of one holder object:
//   /Main/points        Main::points (26 entries)
//   /Main2/wayPoints    Main2::wayPoints (39 entries)
//   /Main2/libChairs, /Main2/mensToilets, /Main2/CouncilChairs, /Main2/SeaChairs
// The names carry meaning where the game reads them ("sofa", "bed", "shop", "wct", "toilet02"). The
// shared spots of "/Main2" are also in the player's reach, each by a trigger of its own: the player
// takes a spot by the very object the registry lists.
#include <string>

#include "engine/render/particle_emitter.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/costumes.h"
#include "game/scene/templates/hairs.h"
#include "game/scene/templates/templates.h"
#include "game/world/incinerator.h"
#include "game/world/trump.h"

namespace scene {

namespace {

struct Named {
  std::string name;
  Vec3 at;
  float yaw = 0;
};

std::vector<engine::Ref<SceneObject>> list(engine::Scene& scene, SceneObject* owner, const char* holder,
                                           const std::vector<Named>& entries) {
  SceneObject* h = marker(scene, holder, owner, Vec3(0));
  std::vector<engine::Ref<SceneObject>> made;
  for (const auto& e : entries) made.push_back(marker(scene, e.name, h, e.at, e.yaw));
  return made;
}

// The size of a spot's reach trigger, standing on the spot: a seat's width, up to a sitter's chest.
const Vec3 kSpotReach(0.5f, 1.2f, 0.5f);

std::vector<engine::Ref<SceneObject>> spotList(engine::Scene& scene, SceneObject* owner, const char* holder,
                                               const std::vector<Named>& entries) {
  SceneObject* h = marker(scene, holder, owner, Vec3(0));
  std::vector<engine::Ref<SceneObject>> made;
  for (const auto& e : entries) {
    SceneObject* spot = reachTrigger(scene, e.name, h, e.at, kSpotReach, Vec3(0, kSpotReach.y / 2, 0));
    spot->transform().setLocalRotation(engine::euler(0, e.yaw, 0));
    made.push_back(spot);
  }
  return made;
}

Vec3 sofa(int k) { return Vec3(-33, 0, familyHouseZ(k) + 2.6f); }
Vec3 bed(int k) { return Vec3(-28, 0, familyHouseZ(k) - 2.5f); }
Vec3 door(int k) { return Vec3(-38, 0, familyHouseZ(k)); }

// The player's own room points sit in the family house 2; the rest of the player's are at school.
std::vector<Named> mainPoints() {
  const float home = familyHouseZ(2);
  std::vector<Named> p(26);
  for (int i = 0; i < 26; ++i) p[i] = {"point (" + std::to_string(i) + ")", Vec3(-60, 0, -40 - i * 6.0f)};
  p[0] = {"shop", Vec3(-172, 0, -44), 0};              // the crowd's seat at the fast-food counter
  p[1] = {"foodCounter", Vec3(-170, 0, -41.5f), 180};  // the second food counter
  p[2] = {"sofa2", sofa(2), 180};
  p[3] = {"bed2", bed(2), 0};
  p[6] = {"bed0", bed(0), 0};
  p[7] = {"sofa0", sofa(0), 180};
  p[9] = {"home0", door(0), 90};
  p[11] = {"home1", door(1), 90};
  p[12] = {"sofa1", sofa(1), 180};
  p[13] = {"bed1", bed(1), 0};
  p[14] = {"bed3", bed(3), 0};
  p[15] = {"sofa3", sofa(3), 180};
  p[16] = {"home3", door(3), 90};
  p[20] = {"park", Vec3(-45, 0, -25), 0};    // shared by everybody at home, and a police beat
  p[21] = {"chair", Vec3(-100, 0, -40), 0};  // the cafe terrace
  p[22] = {"incinerator", Vec3(-84, 0, 14), 0};
  p[23] = {"arrival", Vec3(-84, 0, -34), 0};             // where special people appear
  p[4] = {"deskChair", Vec3(-34.5f, 0, home - 3), 180};  // the player types at the desk by the south wall
  p[5] = {"bath", Vec3(-31, 0, home - 3), 90};
  p[8] = {"shower", Vec3(-139.5f, 0, 16), 0};  // in the girls' changing room
  p[17] = {"yardBench", Vec3(-92, 0, 10), 180};
  p[18] = {"nurseBed", Vec3(-123, 0, 25), 0};  // the nurse's spare bed
  p[19] = {"toiletSeat", Vec3(-35.2f, 0, home + 1), 90};
  p[24] = {"mirrorChair", Vec3(-30.5f, 0, home + 3.2f), 0};  // facing the mirror on the north wall
  p[25] = {"stove", Vec3(-35, 0, home + 3.1f), 0};           // before the stove, see buildFamilyHouses
  return p;
}

std::vector<Named> main2WayPoints() {
  const float up = kUpperFloor;
  std::vector<Named> w(39);
  for (int i = 0; i < 39; ++i) w[i] = {"wayPoint (" + std::to_string(i) + ")", Vec3(-60, 0, -30)};
  w[0].at = Vec3(-143, up, 8);                  // library
  w[1].at = Vec3(-107, 0, 19.5f);               // boys' toilet entrance
  w[2].at = Vec3(-143, up, -11);                // council room
  w[3].at = Vec3(-120, 0, -200);                // beach
  w[4].at = Vec3(-80, 0, -10);                  // garden
  w[5].at = Vec3(-31, 0, familyHouseZ(2));      // the player's room
  w[6].at = Vec3(-28, 0, familyHouseZ(2) + 2);  // basement
  w[7].at = Vec3(-150, 0, -24);                 // delinquents' hang-out seats (7, 17, 18)
  w[8].at = Vec3(-84, 0, -36);                  // Divaz's post
  w[9].at = Vec3(-82, 0, 26);                   // cooking club, at the restaurant
  w[10].at = Vec3(-110, 0, 4);                  // soccer
  w[11].at = Vec3(-146, up, 16);                // music, by the piano
  w[12].at = Vec3(-140, up, 16.5f);             // library committee post
  w[13].at = kShrineSpot;                       // shrine
  w[14].at = Vec3(-158, 0, -42);                // clothes shop
  w[15].at = Vec3(-145, up, 4);                 // rumour computers: bad, good
  w[16].at = Vec3(-145, up, 6);
  w[17].at = Vec3(-152, 0, -24);
  w[18].at = Vec3(-154, 0, -24);
  w[20].at = onBallField(Vec3(0, 0, kMoundDistance));  // pitcher's mound and the plate it aims at
  w[21].at = onBallField(Vec3(0, kPitchHeight, 0));
  w[22].at = Vec3(-139.5f, up, -6);  // tea ceremony: the pupils kneel in a row west of it
  w[23].at = Vec3(-146, 0, -40);     // hair salon: waiting spot, barber chair, hairdresser
  w[24].at = kBarberChair;
  w[25].at = Vec3(-143, 0, -43);
  w[26].at = Vec3(-158, 0, -40);  // clothes shop: waiting spot, clerk, fitting
  w[27].at = kClothesClerk;
  w[28].at = Vec3(-156, 0, -44);
  w[29].at = kTownStop;  // bus stops: to the sea and back
  w[30].at = kSeaStop;
  w[31].at = Vec3(-60, 0, 30);                              // helicopter landing place
  w[32].at = Vec3(-210, 0, -120);                           // Ferris wheel exit
  for (int i = 0; i < 4; ++i) w[33 + i].at = kLiftLoop[i];  // chair lift
  w[37].at = kLiftWait;
  w[38] = {w[38].name, kSkiStart, 180};  // facing down the slope
  return w;
}

// Entries 0 to 24 are the library's reading chairs, five rows of five facing north to their tables;
// entry 25 is the music room's piano stool.
std::vector<Named> libChairs() {
  std::vector<Named> c;
  for (int i = 0; i < kReadingChairs; ++i) c.push_back({numbered("libChair", i), readingChair(i)});
  c.push_back({"pianoChair", kPianoChair, 0});
  return c;
}

std::vector<Named> mensToilets() {
  return {{"wct", Vec3(-109, 0, 28.5f), 180},
          {"wct", Vec3(-107.5f, 0, 28.5f), 180},
          {"toilet02", Vec3(-106, 0, 28.8f), 0},
          {"toilet02", Vec3(-105, 0, 28.8f), 0}};
}

// Two plain chairs, then the two typing chairs at the council's computers.
std::vector<Named> councilChairs() {
  std::vector<Named> c;
  for (int i = 0; i < 4; ++i) c.push_back({i < 2 ? "chair01" : "typingChair", Vec3(-145 + i * 1.5f, kUpperFloor, -14)});
  return c;
}

// Ten chairs along the beach: lounge chairs, arbor benches, and at the east end a bench for two.
std::vector<Named> seaChairs() {
  std::vector<Named> c;
  for (int i = 0; i < 10; ++i)
    c.push_back({i < 6 ? "loungeChair" : i < 9 ? "arbor_bench" : "Bench", Vec3(-160 + i * 6.0f, 0, -205), 180});
  return c;
}

}  // namespace

void buildDirector(engine::Scene& scene) {
  SceneObject* main = scene.create("Main").get();
  list(scene, main, "points", mainPoints());
  SceneObject* main2 = scene.create("Main2").get();
  // The shared-spot registry holds its lists in the order the holders list them.
  auto* spots = main2->addComponent<Main2>();
  spots->wayPoints = list(scene, main2, "wayPoints", main2WayPoints());
  spots->libChairs = spotList(scene, main2, "libChairs", libChairs());
  spots->mensToilets = spotList(scene, main2, "mensToilets", mensToilets());
  spots->CouncilChairs = spotList(scene, main2, "CouncilChairs", councilChairs());
  spots->SeaChairs = spotList(scene, main2, "SeaChairs", seaChairs());
}

void startDirector(engine::Scene& scene) {
  // Its creation step looks up the whole world, the canvas included, so it comes last.
  auto holder = scene.find("/Main");
  if (!holder) return;
  holder->addComponent<trump>();  // the card game, run by the director's object
  Main* main = holder->addComponent<Main>();
  main->gameItems = directorItemTemplates();
  fillLookMaterials(*main);
  fillCostumeLooks(*main);
  main->liftStart = scene.find("/WayPoint/liftStart");
  main->liftGoal = scene.find("/WayPoint/liftGoal");
  main->black = paint("black", Vec4(0.06f, 0.05f, 0.05f, 1));
  if (auto furnace = scene.find("/Incinerator")) main->incinerator = furnace->getComponent<incinerator>();
  if (auto flame = scene.find("/FamilyHouses/Stove/gas"))
    main->gas = flame->getComponent<engine::render::ParticleEmitter>();
  if (auto sticks = scene.find("/Dynamites"))
    for (SceneObject* stick : sticks->children())
      if (stick->name() == "Dynamite") main->dynamites.push_back(stick);
}

}  // namespace scene
