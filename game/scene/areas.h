#pragma once
// The areas of the world, each built by its own file; buildWorld calls them in this order.
#include "engine/core/math.h"
#include "engine/scene/scene.h"

namespace scene {

// Where the school and the town stand (world metres; y is up).
inline constexpr float kUpperFloor = 3.5f;  // the classrooms' floor
inline constexpr float kStoreyWall = 3.3f;  // a storey's walls end under the next floor slab
inline const engine::Vec3 kGate{-92, 0, -28};
// The four family houses (persons 0 to 3) stand in a row east of the avenue.
inline float familyHouseZ(int k) { return -46.0f - k * 12.0f; }
inline constexpr int kDynamiteSticks = 5;  // "/Dynamites", the director's dynamite list
// The main road in front of the school and the avenue south from it, with houses on both sides.
inline constexpr float kAvenueX = -60, kMainRoadZ = -31;
// The traffic's west road and the tram's road, the beach road at the south end, and the bus's two
// stops: the town stop on the west road north of the main road, the sea stop by the beach.
inline constexpr float kRoadWestX = -205, kTramRoadX = -110, kBeachRoadZ = -187;
inline constexpr float kTownStopZ = 5, kBusBeachZ = -191;
inline constexpr engine::Vec3 kTownStop{kRoadWestX + 3, 0, kTownStopZ};  // where people wait: way point 29
inline constexpr engine::Vec3 kSeaStop{-130, 0, kBusBeachZ - 4};         // and way point 30
// The chair lift in the north-west: its cars hang from the cable 2.6 m up along the loop of
// way points 33 (boarding), 34 (top) and back by 35 and 36; people wait at 37 and ski from 38.
inline const engine::Vec3 kLiftLoop[4] = {{-225, 2.6f, -20}, {-225, 2.6f, 50}, {-221, 2.6f, 50}, {-221, 2.6f, -20}};
// The ski slope west of the lift rises northwards from its foot, between two rails that keep the
// boards on it; it is steep enough for a board that does not roll to slide down. Way point 38 lies
// near its top a board's radius above the snow, where a board's centre starts a run.
inline constexpr engine::Vec3 kSkiSlopeFoot{-231, 0, 12};
inline constexpr float kSkiSlopeWidth = 8, kSkiSlopeLength = 40, kSkiSlopeRise = 14;
inline constexpr float kSkiBoardRadius = 0.4f;
inline constexpr float kSkiStartAlong = 38;  // metres up the slope from its foot, along z
inline const engine::Vec3 kLiftWait{-225, 0, -21.5f};
inline const engine::Vec3 kSkiStart{kSkiSlopeFoot.x,
                                    kSkiSlopeRise * kSkiStartAlong / kSkiSlopeLength + kSkiBoardRadius,
                                    kSkiSlopeFoot.z + kSkiStartAlong};
// The shrine's way point (13 of the director's list) west of the flats: visitors stand up to 3 m
// behind it facing north, where "/Shrine" has its hall.
inline constexpr engine::Vec3 kShrineSpot{-220, 0, -60};
void buildShrine(engine::Scene& scene);
// The hair salon's barber chair (way point 24) and the clothes-shop clerk's post behind her counter
// (way point 27), both in the row of shops west of the cafe.
inline constexpr engine::Vec3 kBarberChair{-144, 0, -42};
inline constexpr engine::Vec3 kClothesClerk{-160, 0, -43};
// The library wing upstairs: the reading chairs in five rows of five facing north to their tables,
// the piano stool of the music corner by the door, and the game room's six computer seats along the
// east wall (free seats 31 to 36), facing the screens.
inline constexpr int kReadingChairs = 25;
inline engine::Vec3 readingChair(int i) {
  return {-147.2f + static_cast<float>(i % 5) * 1.2f, kUpperFloor, 7 + static_cast<float>(i / 5) * 1.8f};
}
inline const engine::Vec3 kPianoChair{-146, kUpperFloor, 16};
inline constexpr int kFirstGameSeat = 31, kGameSeats = 6;
inline engine::Vec3 gameSeat(int k) { return {-139.4f, kUpperFloor, 2.5f + static_cast<float>(k) * 1.2f}; }

// The ball ground east of the yard. Its own frame has the home plate at the origin and +z pointing from
// the plate over the pitcher's mound to centre field, at a world yaw of kBallFieldYaw: a well-timed
// swing sends the ball back that way. A point of that frame in world metres:
inline constexpr engine::Vec3 kHomePlate{-64, 0, 6};
inline constexpr float kBallFieldYaw = 265;
inline constexpr float kMoundDistance = 18;              // from the plate along the field's axis
inline constexpr float kPitchHeight = 0.8f;              // where a pitch crosses the plate
inline constexpr engine::Vec3 kBatterSpot{-0.8f, 0, 0};  // where the batter stands, left of the plate
engine::Vec3 onBallField(const engine::Vec3& local);

void buildGround(engine::Scene& scene);
void buildSchool(engine::Scene& scene);
void buildSchoolDoors(engine::Scene& scene);  // the automatic doors, in the school's doorways
void buildClassrooms(engine::Scene& scene);
void buildLockers(engine::Scene& scene);
void buildSchoolGrounds(engine::Scene& scene);
// The furniture of the club places: the library's tables, the piano, the game room's screens, the
// tea room's mats, the dojo's mat and the garden's beds.
void buildClubRooms(engine::Scene& scene);
// "/baseball_stadium01": the field's zones, the batting ball, the batter's box and the bat (the yard
// builds it).
void buildBallGround(engine::Scene& scene);
void buildTown(engine::Scene& scene);
// The goods on display in the salon, the clothes shop and the fast-food counter, and the town shop's
// shelf "/ShopItems"; after the town.
void buildShopGoods(engine::Scene& scene);
// The avenue's houses under the town's "Houses", each with its door, its marker and its trigger.
void buildHouses(engine::Scene& scene, engine::SceneObject* town);
void buildIncinerator(engine::Scene& scene);  // "/Incinerator", the school's furnace
// "/CarAI" with the road points, "/bus" with its loop "/BusWay", "/Tram" and the bus stops' signs.
void buildTransit(engine::Scene& scene);
// The street lamps tagged "LIGHT"; "/SCHOOL_ALL/Fence2" and "/Fence2", where the fences are laid.
void buildOutdoorFixtures(engine::Scene& scene);
void buildMobiles(engine::Scene& scene);       // "/Mobiles": the player's vehicles (part of the town)
void buildLookAtModels(engine::Scene& scene);  // "/LookAtModels": figures that only turn their heads
void buildSea(engine::Scene& scene);
// A drink vending machine: its object stands on the floor at the outlet in front of its cabinet, facing
// the buyer (game/scene/vending_machines.cpp).
engine::SceneObject* vendingMachine(engine::Scene& scene, const char* name, engine::SceneObject* parent,
                                    const engine::Vec3& outlet, float yawDegrees);
// "/ToyCraws" with the claw machines "toycraw", "toycraw2" and "toycraw3" in a row eastwards from here,
// on the south side of the main road west of the cafe, their fronts to the road.
inline constexpr engine::Vec3 kToyCrawsAt{-136, 0, -40};
void buildToyCraws(engine::Scene& scene);
void buildShootingRange(engine::Scene& scene);  // "/ShootingRange": the walled yard of the gunman
// The pets named "animal", the town cat "/cat", the farm goat "/goat" in its pasture "/Farm" and its feed.
void buildAnimals(engine::Scene& scene);
void buildChairLift(engine::Scene& scene);  // "/ChairLift": the lift cars
void buildSkiSlope(engine::Scene& scene);   // "/SkiSlope": the slope and its rails
void buildWayPoints(engine::Scene& scene);
// The all-school assembly's places in the gym under "/WayPoint": "Gym0" the principal's, "Gym1" the
// students' rows, "Gym2" the staff's line.
void buildAssemblyPlaces(engine::Scene& scene);
void buildDirector(engine::Scene& scene);
void buildStage(engine::Scene& scene);
// "/Zones": the places people's zone sensors know by name.
void buildZones(engine::Scene& scene);
void buildCardTable(engine::Scene& scene);  // "/Yama" and "/Suteba", the card game's deck and pile spots
// "/SmallProps": the pinwheel, the turning stand and the sign by the claw machines, the bus's shadow;
// and the play screen's back key. After the bus and the canvas.
void buildSmallProps(engine::Scene& scene);
// "/GravelPile" south of the school garden, its zone "/GravelPile/gravel" with the pile's record.
inline constexpr engine::Vec3 kGravelPileAt{-78, 0, -20};
void buildGravelPile(engine::Scene& scene);
// "/Playground" by the Ferris wheel: its boarding place "kanran" and the swings "Swing1/swing" and
// "Swing2/swing2" on "SwingFrame", whose pivots the director swings.
inline constexpr engine::Vec3 kFerrisWheelBoarding{-211, 1, -117};
inline constexpr engine::Vec3 kSwingFrameAt{-203, 0, -106};
void buildPlayground(engine::Scene& scene);
// Adds the director to "/Main" once everything else is built.
void startDirector(engine::Scene& scene);

}  // namespace scene
