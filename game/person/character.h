#pragma once
// Character: every person of the world, the player included, is one of these on its scene object.
// Other code reads and writes the fields directly. A person is known by its number `no` (its slot in
// Main::ch / Main::chcc); every field naming another person holds such a number, -1 for none.
// The constructor gives the values below; the director sets identity and vitals when it creates the
// person, and the first-frame start step binds the scene references and resets the counters again.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ik.h"
#include "engine/core/math.h"
#include "engine/physics/casts.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/person/text_tables.h"
#include "game/schedule/states.h"
#include "game/vocab/people.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
class NavAgent;
class RigidBody;
namespace render {
class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleEmitter;
class TrailRenderer;
class WorldText;
}  // namespace render
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

struct ActionFrame;
class Main;
class Main2;
class Medicine;
class Syringe;
class animal;
class buy;
class chair;
class suna;
class tray;

class Character : public engine::Behaviour {
 public:
  template <class T>
  using Ref = engine::Ref<T>;
  using ObjectRef = engine::Ref<engine::SceneObject>;

  // One saved state; the conversation code pushes and pops only `state`.
  struct stateInfo {
    int state = 0;
    engine::Vec3 goalPos{0, 0, 0};
    ObjectRef goal;
    int goalNo = 0;
  };
  static constexpr int kStateStackSize = 80;

  // ---- Creation and the text tables, each person's own copy (game/person/creation.cpp, text_tables.cpp) ----
  // Rebuilds the Chinese talk, lesson and club tables, whatever the object template carried.
  void onCreate() override;
  std::vector<std::string> foods = person_tables::foods();
  std::vector<std::string> good = person_tables::good();
  std::vector<std::string> b_good = person_tables::b_good();
  std::vector<std::string> goodE = person_tables::goodE();
  std::vector<std::string> bad = person_tables::bad();
  std::vector<std::string> b_bad = person_tables::b_bad();
  std::vector<std::string> badE = person_tables::badE();
  std::vector<std::string> good2 = person_tables::good2();
  std::vector<std::string> b_good2 = person_tables::b_good2();
  std::vector<std::string> good2E = person_tables::good2E();
  std::vector<std::string> bad2 = person_tables::bad2();
  std::vector<std::string> b_bad2 = person_tables::b_bad2();
  std::vector<std::string> bad2E = person_tables::bad2E();
  std::vector<std::string> teachJ = person_tables::teachJ();
  std::vector<std::string> teach = person_tables::teach();
  std::vector<std::string> clubNameJ = person_tables::clubNameJ();
  std::vector<std::string> clubNameE = person_tables::clubNameE();

  // ---- Identity, roles and names (the director sets them: game/director/spawn.cpp, looks.cpp; names in
  // the current language: game/social/names.cpp) ----
  int type = 0;  // person kind: 0 student, 1 class teacher, ..., above 49 zombies
  int no = 0;
  int sex = 0;  // 0 female, 1 male
  int model = 0;
  int fname = 0;  // into Main::fnames / fnamesE
  int lname = 0;  // into Main::lnames / lnamesE
  int clubNo = 0;
  int taikuNo = 0;  // today's physical-education activity, 0 none
  int playerNo = people::player;
  bool isArmBand = false;
  Ref<engine::render::MeshRenderer> armBand;
  // Shows the armband in the colour of this person's office, made on leftArm the first time
  // (game/person/body_repair.cpp).
  void putOnArmBand(engine::SceneObject* leftArm);
  int mySadohNo = 0;  // place at the tea ceremony
  int character = 0;  // personality, (fname + 3 * lname) mod 100 for a person given a drawn name
  // Names and name tags (game/social/names.cpp, name_tag.cpp; TL and bug in game/ui/language.cpp).
  std::string getName(int no2);
  std::string getFname(int no2);
  std::string getLname(int no2);
  void UpdateStatusName();         // this person's own name tag
  void UpdateStatusName(int no2);  // person no2's name tag
  std::string TL(const std::string& text);
  void bug(int a);

  // ---- Activity, goals and the dispatcher (game/schedule/dispatcher.cpp, catch_ball.cpp,
  // game/person/goal_guard.cpp) ----
  ObjectRef goal;
  engine::Vec3 goalPos{0, 0, 0};
  int goalNo = -1;
  int zomMaster = -1;  // the person a zombie follows and spares
  bool isGoal = true;
  bool isGoal2 = false;  // the path ended without arriving
  engine::Vec3 NextPos{0, 0, 0};
  int state = -1;  // no state until the first dispatch
  int nextState = -1;
  int targetNo = 0;
  int index = 0;   // next corner of the path
  int length = 0;  // corners in the path
  Ref<engine::NavAgent> agent;
  std::vector<engine::Vec3> path;  // the planned path's corners
  float speed = 0;
  float upspeed = 0;  // the player's vertical speed in m/s
  engine::Vec3 goalBias{0, 0, 0};
  engine::RoutineHandle routine;
  bool newGoalTanomu = false;  // dispatch again when the state routine ends
  bool isNoNavMesh = false;
  int stackPoint = 0;
  std::vector<stateInfo> stateStack = std::vector<stateInfo>(kStateStackSize);
  Ref<chair> lastSittingChair;
  ObjectRef myDesk;
  ObjectRef myChair;
  ObjectRef tempItem;  // a state routine's prop, destroyed at each dispatch
  ObjectRef home;
  using st = ScheduleStates;
  // Switches to the activity already written into `state`; ignored for the dead, the gone and the
  // player's person without auto-play.
  void newGoal();
  // The dispatcher: cleans up after the previous state, sets speed and spread, runs the state's routine.
  engine::Routine eventSystem();
  // What the timetable uses: refuses people who must not be interrupted (asleep, dead, gone, carried,
  // fleeing to report, going to an accident or a capture, the player without auto-play).
  void newGoal0(int state0, ObjectRef goal0);
  // Having caught a ball: the catch-ball state, dispatched at once without newGoal's checks.
  void goCatchBall();

  // ---- Walking, path planning and places (game/schedule/walking.cpp, game/person/navigation.cpp,
  // places.cpp); each walk ends only on arrival ----
  engine::Routine gotoPos(engine::Vec3 target);
  engine::Routine gotoPosBias(engine::Vec3 target);  // with a horizontal spread drawn once
  engine::Routine move(ObjectRef target);            // takes the target's pose on arrival
  engine::Routine move(engine::Vec3 target, engine::Quat rotation);
  void calcPath();
  void setBackOnWalkableGround();  // off the nav mesh and free to walk: back onto it, with a log line
  void updateBiasPath();  // kept for the animations that name it; does nothing
  void takeGoalPerson();  // goal = the goal person's object, when there is none yet
  engine::Vec3 getEscapePos(float distance);
  engine::Vec3 getEscapePos(engine::Vec3 around, float distance);
  ObjectRef getMyDesk(int personNo);

  // ---- The school day's routines (game/schedule/arrival.cpp, lesson.cpp, lockers.cpp, going_home.cpp,
  // free_time.cpp, free_time_campus.cpp, free_time_staff.cpp, desk_item.cpp, toilet.cpp,
  // toilet_mens.cpp, toilet_accident.cpp, eating.cpp, eating_player.cpp, drinking.cpp, cafe_customer.cpp,
  // cafe_waitress.cpp, love_injection.cpp, home.cpp, roaming.cpp, delinquents.cpp) ----
  engine::Routine stateGotoGate();                       // 7: bag, shoe locker, indoor shoes
  engine::Routine stateGotoSchool();                     // 12: to the own seat, greet, sit
  engine::Routine stateGotoClassRoom();                  // 11: the lesson
  engine::Routine stateLocker();                         // 5: into the activity's costume
  engine::Routine stateLocker2();                        // 6: back into the uniform
  engine::Routine stateGotoGate2();                      // 8: bag, good-bye, outdoor shoes
  engine::Routine stateAfterSchool();                    // 13: home
  engine::Routine stateFreeTime();                       // 0
  engine::Routine stateBad();                            // 41: the delinquents ride, park and hang out
  engine::Routine stateGetItemFromDesk();                // nested: takes what was left in the own desk
  engine::Routine sayGoodbyeToNearest();                 // turns to the nearest person, waves and waits for the wave
  engine::Routine waitWhileAnime(std::string name);      // lets a trigger take, then waits while it plays
  engine::Routine goToChangingLocker(ObjectRef locker);  // walks there, faces it, opens its door
  engine::Routine changeBackAtLocker(ObjectRef locker);  // there, into the uniform (girls under a towel first)
  engine::Routine freeTimeUniformChange();
  engine::Routine freeTimeStaffLoop();
  engine::Routine freeTimeNurseLoop();
  engine::Routine freeTimeCampusLoop();
  engine::Routine freeTimePoliceWander();
  engine::Routine freeTimeCrowdWander();
  engine::Routine stateGotoToilet();  // 18: the girls' toilet
  engine::Routine stateMensToilet();  // 37
  engine::Routine statePee();         // the wetting accident, beside the current routine; no state of its own
  // Beside the current routine, none changing the state: a computer-driven person eats the food in
  // its hand; the player eats the held food, eats from the fast-food tray, or drinks the held drink.
  engine::Routine eatFood();
  engine::Routine stateEat();
  engine::Routine stateEat2();
  engine::Routine stateDrink();
  engine::Routine stateCafe();      // 34: a chair, an order, the dish paid for and eaten
  engine::Routine stateCafeMaid();  // 35: a post at a chair of her cafe, then serves its customers for good
  // Nested in the waitress's routine: takes customer no2's order to it and steps aside.
  engine::Routine serveCafeCustomer(int no2, int cafeKind);
  // The love injection: the actor stands still while her heart flies to person no2's head. The cafe show
  // (two short passes, cut short once no2 leaves the cafe) raises no2's opinion of her; the zombie cure
  // turns no2 back into a human and the healing variant heals no2 fully, each a moment before letting
  // no2 go.
  engine::Routine stateHeartAttack(int no2);
  engine::Routine stateHeartAttack2(int no2);
  engine::Routine stateHeartAttack3(int no2);
  // Their one show; ending 0 the cafe's liking, 1 the cure, 2 the healing.
  engine::Routine heartShow(int no2, int ending);
  // The evening and night at home (home.cpp) until the morning call.
  engine::Routine stateHome();   // 24: the family house, persons 0 to 3
  engine::Routine stateHome2();  // 32: the own one-room flat, persons 4 to 7
  // The rounds between the own bed and day place (none: that row keeps the goal it had) and the places
  // everybody at home shares; in a flat the chair is sat on, in the house the sofa.
  engine::Routine stayHome(ObjectRef bed, ObjectRef dayPlace, bool inFlat);
  engine::Routine stateHoliday();  // one frame, then the bus to the sea
  // Roaming where there is no navigation mesh (roaming.cpp).
  engine::Routine stateInBox();  // 49
  void chooseRoamTarget();       // goalPos: a point nearby in sight, or the last of 101 draws
  void roamStep();               // turns toward goalPos and walks straight ahead; nothing while held

  // ---- Town services and shop lunches: the hair salon, the clothes shop and the two food shops
  // (game/schedule/barber.cpp, barber_queue.cpp, clothes_shop.cpp, shop_lunch.cpp) ----
  engine::Routine stateBarber();     // 54: the hairdresser cuts for hair tickets; a customer queues, sits, is cut
  engine::Routine stateClothes();    // 55: the clerk keeps her post; a customer queues and dresses anew
  engine::Routine stateGotoShop();   // 16: buys lunch from the school shop's clerk and eats it seated
  engine::Routine stateGotoShop2();  // 26: buys food at the town shop and eats it there or on the home sofa

  // ---- School events: cleaning, the all-school assembly and the physical measurement
  // (game/schedule/cleaning.cpp, assembly.cpp, measurement.cpp) ----
  engine::Routine stateCleanSchool();        // 50: students sweep round their desks with a deck brush
  engine::Routine stateAllSchoolMeetings();  // 30: to the place in the gym; the principal holds the ceremony
  engine::Routine statePhysicalMeasure();    // 31: the girls and the nurse
  engine::Routine measurementNurse();        // nested: opens the stations at her post and watches them
  engine::Routine measurementGirl();         // nested: changes, queues, is measured, changes back

  // ---- Club time: the ball-passing clubs and catch ball (game/schedule/ball_clubs.cpp, catch_ball.cpp) ----
  engine::Routine stateTennisClub();    // 9
  engine::Routine stateSwimmingClub();  // 10
  engine::Routine stateBaskeClub();     // 29
  // Their one routine, by activity number: gather, chase the shared ball and pass it on.
  engine::Routine playBallClub(int activityNo);
  engine::Routine stateCatchBall();  // 48: throws the caught ball back to targetNo
  // ---- Club time and the rooms with shared seats (game/schedule/gathering_clubs.cpp, gathering_clubs_music.cpp,
  // gathering_clubs_tea.cpp, club_rooms.cpp, club_rooms_chairs.cpp); each stays until its state is switched ----
  engine::Routine stateSoccerClub();     // 44: mills round its gathering point
  engine::Routine stateCookingClub();    // 45
  engine::Routine stateGardeningClub();  // 46
  engine::Routine statekarateClub();     // 25: practice moves at the dojo
  engine::Routine stateMusicClub();      // 43: an instrument, and now and then the piano stool
  engine::Routine stateSadouClub();      // 53: kneels in the tea room's row before the teacher
  engine::Routine stateGameClub();       // 23: types at the game room's seats
  engine::Routine stateLibrary();        // 38: browses and reads; the committee member keeps its post
  engine::Routine stateCouncil();        // 39: strolls and sits in the council room
  // Nested in the library and the council: the first free chair of the room from chair i on; sits a
  // while there, or gives up past the last chair.
  engine::Routine sitOnRoomChair(bool council, int i);

  // ---- The batting game's pitcher (game/schedule/pitcher.cpp) ----
  engine::Routine stateBaseBallClub();  // 51: pitches to the player in the batter's box

  // ---- Outings to the sea and the ski area (game/schedule/sea.cpp, sea_chairs.cpp, ski.cpp,
  // lift_stop.cpp); each loops until its state is switched ----
  engine::Routine stateSea();         // 40: a swimsuit, then the beach's pastimes
  engine::Routine visitLoverAtSea();  // nested: walks to the lover, greets and stays a while
  bool seaChairFree() const;
  // Nested: a free sea chair drawn at random, walked to and rested on; gives up after 100 tries.
  engine::Routine takeSeaChair();
  engine::Routine stateLiftStop1();  // 59: waits at the lift's boarding stop for a car
  engine::Routine stateSki();        // 60: down the slope on a board, then back to the lift

  // ---- Town outings: the bus stops, riding a deck and the shrine (game/schedule/bus_stop.cpp,
  // deck_riding.cpp, shrine.cpp) ----
  engine::Routine stateBusstop1();         // 57: waits at the stop for the sea until the bus takes it
  engine::Routine stateBusstop2();         // 58: waits at the stop for the way back
  engine::Routine waitForBus(bool toSea);  // their one routine
  engine::Routine stateMobile();           // 56: strolls about a moving deck until let off
  engine::Routine stateShrine();           // 52: a prayer at the shrine, then free time

  // ---- Divaz's post and the police helicopter (game/schedule/divaz.cpp, helicopter.cpp) ----
  engine::Routine stateDivaz();    // 42: to her post, facing as it faces
  engine::Routine stateVuruzu();   // an officer walks to the player's helicopter and gets in
  engine::Routine stateVuruzu2();  // nested: the officer flying it lands it at its landing place

  // ---- Free time, seats and flight destinations (game/person/free_time_goal.cpp, free_seats.cpp,
  // escape_goals.cpp) ----
  void getFreeTimeGoal();
  void getSeat();     // reserves a seat to eat what was just bought
  void updateSeat();  // marks this person's reserved seats as sat on
  float sumSeatEval(int sno, int start, int end);
  float sumSeatEvalNow(int sno, int start, int end);
  bool isBuyFood(int num);
  void getEscapeGoalPos();
  void getEscapeGoal();
  // Their shared steps.
  static ObjectRef freeSeatObject(int seat);     // "/School/FreeSeat/Chair (seat)"
  bool reserveRandomSeat(int seats, int draws);  // among seats 0..seats-1; false when every draw was taken
  void chooseFreeSeat();                         // a free seat, else the own desk
  void releaseFarSeats();                        // reservations held from more than 2 m away
  float neighbourScore(int sno, int start, int end, bool seatedOnly);
  void wanderNearby();  // no goal object, a reachable point within 5 m

  // ---- Per-frame modes of the crowd and of zombies (game/person/crowd_mode.cpp, zombie_mode.cpp) ----
  void Mob();
  void Zombie();
  bool zombieRunOver();  // true when the player's vehicle struck this frame
  void zombieWalkOnDeck();
  void zombieWalk();

  // ---- The per-frame core step (game/person/core_step.cpp, decision_tick.cpp, path_movement.cpp,
  // animator_cache.cpp) ----
  void onFrame() override;
  engine::Vec3 transformForward{0, 0, 1};  // cached by CacheUpdate
  // Its steps; true: the frame ends.
  void park();        // an inactive student or a person who left: hidden, holding nothing
  void leaveRides();  // the player off the swings and the spinning ride
  void deadBodyFrame();
  void removeBody();  // a spawned zombie's body, for good
  void livingFrame();
  void measureCameraDistance();  // distCamera
  bool decisionTick();
  static float decisionPeriod(float cameraDistance);  // seconds until the next decision tick
  void snapToNavMesh();
  void settleHelicopter();  // an empty helicopter sinks to the ground
  void serveCookedDish();
  void followPath();
  void flyHelicopter(float dt);
  void walkOnDeck(float dt);
  bool isAnime(const std::string& name) const;
  bool isAnimeTransit(const std::string& name) const;
  void stopSound();
  void stateCheckUpdate();
  void CacheUpdate();

  // ---- Start step and body binding (game/person/start.cpp, body_binding.cpp) ----
  void onStart() override;
  void setupNPC(int no2, bool flag);
  void myHairMeganeSetup();
  // Depth-first from `self` (itself first) among active objects: name containing / equal to `name`.
  static engine::SceneObject* FindDeep(engine::SceneObject* self, const std::string& name);
  static engine::SceneObject* FindDeep2(engine::SceneObject* self, const std::string& name);
  // Shows or hides the first direct child of `parent` with that name.
  static void SetActive(engine::SceneObject* parent, const std::string& name, bool b);
  void startPlayer();  // the player's body, balloon, hand, vehicles and play screen
  void bindPlayerBones();
  void bindPlayScreen();
  void startFirstState();                                       // the kinds that live outside the timetable
  void bindBalloon(engine::SceneObject* body, bool withHeart);  // fills the empty balloon fields
  bool speechFlag = false;
  bool skipFlag = true;
  int shakeCount = 0;
  float aimTimer = 0;

  // ---- Needs and vital values (game/person/needs.cpp, need_goals.cpp) ----
  float emotion = 0;  // mood -100..100
  int bloody = 0;
  int money = 0;  // 元, or hundredths of a dollar in English texts
  float power = 100;
  float hungry = 0;
  float hp = 0;
  float hpMax = 0;
  float urine = 0;
  float inteli = 0;
  float mp = 10;
  float magicLevel = 1;
  int shoes = 0;  // 0 outdoor, 1 indoor
  float o2 = 100;
  // Stages of the per-frame step; a true result means the frame step ends there.
  void needsUpdate();  // rates, breath and drowning, clamps
  void moodUpdate();
  void walkingNeedsUpdate();  // what walking along a path costs, per frame
  bool needsToGoals();        // need_goals.cpp: inside the slow tick

  // ---- Witnessing, the slow tick, sleep, level of detail, body repair and carrying (game/person/witnessing.cpp,
  // slow_tick.cpp, sleep.cpp, level_of_detail.cpp, body_repair.cpp, carrying.cpp) ----
  // More stages of the per-frame step; a true result means the frame step ends there.
  bool witnessPlayer();                // witnessing.cpp: the player's swings, murders and vehicle, every frame
  void toiletCheck();                  // witnessing.cpp: once per second
  bool witnessDangers();               // witnessing.cpp: zombies, blood and bodies, inside the slow tick
  bool slowTick();                     // slow_tick.cpp
  bool sleepUpdate();                  // sleep.cpp: the wake-up, or the frozen or sleeping tail
  void lookAroundWhileCarried();       // sleep.cpp
  void landIfResting();                // sleep.cpp: a ragdoll at rest gets up, hurt by a long fall
  void LOD();                          // level_of_detail.cpp
  void setupNPC2(int no2, bool flag);  // body_repair.cpp
  // The player holds this person in the arms; the player's isDakko also marks a carried pet.
  bool isCarriedByPlayer();         // carrying.cpp
  bool isDraggedByPlayer();         // carrying.cpp: by a body part (the player's isDrag2)
  bool murderSeenNoZombie = false;  // this frame's player check saw a murder with no zombie near

  // ---- Timers (seconds, counted down by frame time in game/person/core_step.cpp; reset in start.cpp) ----
  float timer = 0;   // re-planning toward a moving person
  float timer2 = 0;  // conversation cool-down
  float timer3 = 5;  // damage cool-down
  float timer4 = 0;  // action cool-down
  float ztimer = 0;  // until a killed spawned zombie's body is removed
  float timer5 = 0;  // decision tick; -1 forces one
  float timer6 = 0;
  float kissTimer = 0;
  float mesTimer = 0;
  float ballonTalkTimer = 0;
  float talkTimer = 0;
  float sleepTimer = 0;
  float pointTimer = 0;
  float timerFast = 0;  // slow tick; the start step staggers it
  float timerFast2 = 0;

  // ---- Relations, talk and opinions (game/social/reputation.cpp, evaluation.cpp, talk.cpp, talk_nearest.cpp,
  // talk_outcome.cpp, confession.cpp, account_exchange.cpp, hug.cpp, kiss.cpp, romance.cpp, wow.cpp, emotion_marks.cpp,
  // information.cpp, relation_summary.cpp, thanks.cpp, lover_routines.cpp) ----
  // Opinion of each person number 0 to 69, -100..700 through setReputation; the own entry counts talks.
  std::vector<float> reputation;
  bool isKuji = false;
  bool isCommunicate = false;
  bool isConfess = false;
  bool isWantAny = false;
  int wantAny = -1;  // into foods
  int talkingNo = -1;
  int informationNo = 0;
  int lastCommunicateNo = 0;
  int goodRumorNo = -1;
  int goodRumorPower = 0;
  int badRumorNo = -1;
  int badRumorPower = 0;
  int lover = -1;
  int ridingLover = -1;
  int LoveMaxNo = -1;
  int HateMaxNo = -1;
  int LovedMaxNo = -1;
  int HatedMaxNo = -1;
  float LoveMax = 0;
  float HateMax = 0;
  float LovedMax = 0;
  float HatedMax = 0;
  float TotalEval = 0;
  float AVGEval = 0;
  int HandShakeNo = -1;
  bool isHandShake = false;
  int jankenCombo = 0;  // rock-paper-scissors streak against the player
  std::string preTalkText;
  // Person no2's opinion of no3 changes by v, kept within -100..700; setReputation floats the change over no3.
  // Nothing changes for a zombie, a dead person, oneself or a number outside 0..69.
  void setReputation(int no2, int no3, float v);
  void setReputation2(int no2, int no3, float v);
  float getReputation(int no2);  // person no2's opinion of this person, 0 when it holds none
  // A conversation: state `talking` on both sides, the interrupted state saved on `stateStack`.
  void talkNearest();
  bool Talkable(int no2);                             // this person accepts a talk from no2
  bool startTalk(int no2, const std::string& text);   // opens this side and what the talk leads to
  bool startTalk2(int no2, const std::string& text);  // opens this side only
  bool openTalk(int no2, const std::string& text, int coolDownFrom, int coolDownTo);
  void pushTalk();
  void popTalk();
  void stopTalking(int no2);  // ends person no2's side
  void stopTalking();         // ends this person's own side
  void stopTaklingEachOther();
  engine::Routine stateTalk(int no2);  // the opener's routine: kiss, confession, rumour or chat
  // The player's confession and its request for an account, to the person it talks to, and the hug
  // and kiss of this person with no2: scenes started as routines of this person.
  engine::Routine LoveYou(int no2);
  engine::Routine GetEmail(int no2);
  engine::Routine hug(int no2);
  engine::Routine kiss(int no2);
  // Reactions to an evaluation by no2: mood, animation, answer line and mark, then both opinions change.
  void sendEval(int no2, float value);
  void sendEval(int no2, int no0, float value);  // person no0 reacts in place of this person
  void sendEval0(int no2, float value);          // one-sided and silent: only this person's opinion changes
  void GetEmotionTogether(int no2, int pts);     // both moods rise, each with a floating text
  void LookAtMe(int no2);
  // The player's talk request (game/social/talk_request.cpp). Asked by the player, this person accepts a
  // talk or refuses, most refusals saying why in the balloon.
  bool Talkable2(int no2);
  // The player's romance hint about person no2: ask-out chance, the wait before the next ask-out or
  // kiss, or that a kiss is possible; empty when there is nothing to say.
  std::string KissAskOutInterval(int no2);
  // Following a leader (state FollowMe) and coming over to look at someone (state Call)
  // (game/social/following.cpp; the starters and the player's group commands in group_commands.cpp).
  void startFollowing(int leader);
  void startCall(int lookAt, engine::Vec3 to);
  engine::Routine stateFollowMe();
  engine::Routine stateCall();
  // The player's group commands: the people near follow it or come over; bye-bye sends them off again.
  void sendFollowMe();
  void sendCall();
  void sendByeBye();
  void wow(bool flag);
  engine::Routine EmotionMarkMoving(std::string mark, int no2);
  std::string information0(int no2);
  void informationUpdate();  // the relation summary: LoveMaxNo ... AVGEval
  // On the player: the lover who shares its bath is dressed in its own look again once the player is out.
  engine::Routine loverAfterBath(int lover);
  // On the player taking the kneeling pose: its lover, if within 3 m, kneels at once at its right.
  void loverComeOn();
  // Person no2 thanks the player a second later; the routine reads nobody but no2, so any person may run it.
  static engine::Routine ThankYou(int no2);

  // ---- Crime, injury, death and revival (game/danger/damage.cpp, damage_shots.cpp, damage_blast.cpp,
  // damage_steps.cpp, blood_and_cries.cpp, crime_marks.cpp, decapitation.cpp, escape.cpp, step_aside.cpp, report.cpp,
  // capture.cpp, capture_blows.cpp, capture_help.cpp, police_attack.cpp, police_shot.cpp, going_to_accident.cpp,
  // death.cpp, death_routines.cpp, revival.cpp, burning.cpp, game_over.cpp, game_over_start.cpp, swing_weapons.cpp)
  // ----
  bool isDead = false;
  bool isExit = false;  // left the world; keeps its slot
  int isBarabara = 0;
  int captureReason = -1;
  bool nowMurder = false;
  bool nowSwing = false;
  int deadNo = -1;
  int murderNo = -1;
  int reportNo = -1;
  bool isIced = false;
  bool isRocked = false;
  bool isNoRagDoll = true;  // the animated body is on
  bool isRagDoll = false;
  bool existHead = true;
  float ragDrag = 1;
  int targetedTeacher = -1;  // on a body: the attendant who has claimed it
  int zombieKillCount = 0;
  bool firstAttack = false;
  int NPCfireTarget = 0;
  float dropPositionY = 0;
  bool isDie = false;
  // The four ways to be hurt, each on the victim: blows, melee, close shots of the player, falls and cars;
  // the player's shots from 30 m on; shots of computer-driven people; explosions and fast thrown objects.
  // One call per cool-down (timer3) lands; a fatal one performs the death, and for the player the game over.
  void getDamage2(int attacker, std::string part, engine::Vec3 point, engine::Vec3 push, float attackPower,
                  float damage);
  void getDamage2b(int attacker, std::string part, engine::Vec3 point, engine::Vec3 push, float attackPower,
                   float damage);
  void getDamage3(int attacker, std::string part, engine::Vec3 point, engine::Vec3 push, int attackPower, float damage);
  void getDamage(int attacker, std::string part, engine::Vec3 point, engine::Vec3 push, int attackPower, float damage);
  void killedVoice(int no2);  // the cry of person no2
  void killedVoice(engine::SceneObject* person);
  void splash(const std::string& part);          // blood spray at the body part
  void SplashBlood(engine::SceneObject* place);  // a blood pool that stays
  // The two deaths: bloody and bloodless. Their bookkeeping happens at the call; the death routine,
  // which drops the body as a ragdoll thrown by push * power + up * power / 2, waits the delay (at
  // least until the next frame). A second death does nothing.
  void kill(engine::Vec3 push, float attackPower, float delay = 0);
  void noBloodkill(engine::Vec3 push, float attackPower, float delay = 0);
  engine::Routine stateBlood(engine::Vec3 push, float attackPower, float delay);
  engine::Routine stateNoBlood(engine::Vec3 push, float attackPower, float delay);
  void shake0();            // sets the torso on fire and starts the burning
  engine::Routine shake();  // the burning, for the caller to start: ten jolts 1 s apart, then charred skin
  void thaw();              // out of the ice in its own look again, and thankful a second later
  // The culprit's flags last a second at most; during the zombie alarm none can be raised.
  void setNowMurder();
  void setNowSwing();
  void resetMurderSwingFlag();
  void clearMurderNo(int c);  // forgives culprit c: the chases and report flights after c end
  void updateMurderNo();
  engine::Routine makeHeadAndNoHead();  // the old-man zombie's head comes off
  engine::Routine stateEscape();        // 1: a witness flees and passes the news on
  engine::Routine stateEscape2();       // 2: out of the way of targetNo
  // A witness's news reaching this person: staff and the police go after culprit murderNo2, or to
  // body deadNo2; talkNo is the witness.
  void report(int murderNo2, int deadNo2, int talkNo);
  // 4: the chase of murderNo; computer-driven culprits are held 10 s, the player's capture ends the game.
  engine::Routine stateGotoCapture();
  // State 3: the attendant of a reported body goes to it, claims it and revives or buries it.
  engine::Routine stateGotoAccident();
  engine::Routine attendAccident(std::shared_ptr<int> claimed);  // its walk and its work; claimed: the body it claims
  // Person no2 back to life, all in the frame it is started in; nothing for the living.
  engine::Routine Heal(int no2);
  engine::Routine captureBlows();               // male students and delinquents strike
  engine::Routine captureChase();               // everybody else walks the culprit down; the police shoot
  engine::Routine helpFallenOfficer(int body);  // the police revive a colleague on the way
  engine::Routine captureCulprit();             // within reach of the culprit
  void VuruzuFire();                            // one police shot at murderNo
  void spawnVuruzu();                           // has no effect
  // The end of the game for the player: GameOver0 once, then every frame the screen of a caught player
  // (GameOver) or of a dead one (GameOver2) until A reloads the scene.
  void GameOver();
  void GameOver0();
  void GameOver2();
  bool isSwingWeapon();  // the hand holds something swung at people

  // ---- Zombies: conversion, the bite and the cure; hunting; the fight against them and the basement
  // captive (game/danger/zombie_conversion.cpp, zombie_bite.cpp, zombie_hunt.cpp, zombie_girl_hunt.cpp,
  // zombie_steps.cpp, armed_response.cpp, basement_captive.cpp) ----
  // Person no2 becomes the zombie of its kind; nothing for a zombie.
  void makeZombie(int no2);
  // This zombie bites person no2, eats and raises it as a zombie; nothing when no2 is beyond reach.
  // Stopped early, the bite lets both go.
  engine::Routine ZombieAttack(int no2);
  // Zombie no2 becomes the human it was and is left frozen for the caller to let go; nothing for the
  // old man, the zombie girl and humans.
  void RestoreZombie(int no2);
  // The hunting routines of states 22 (zombie) and 36 (zombie2, the zombie girl), until the next newGoal.
  engine::Routine stateZombie();
  engine::Routine stateZombie2();
  engine::Vec3 getZombieNextPos(float dis);  // a random reachable point dis / 2 to dis away, else here
  engine::Routine stateAttack();             // 28: armed people and the shop staff keep zombies off
  engine::Routine stateBasement();           // 47: a captive in the basement wanders, pleads and sits

  // ---- Weapons: gun fire, computer-driven shots, the held weapon and the ball impulses (game/danger/gun_fire.cpp,
  // computer_shots.cpp, police_shot.cpp, item_drop.cpp, item_pickup.cpp, ball_impulses.cpp) ----
  // One shot of the player's aimed gun, when it and the person have rounds loaded.
  void fire();
  void cartridge(const engine::Transform& gun);  // ejects a spent case from beside the gun's muzzle
  // The aim-and-fire order at person `target`; the shot itself follows half a second later.
  void NPCfire(int target);
  void NPCfire();
  void muzzleFlash(engine::Vec3 at, float life);  // the ps3 effect, unrotated, removed after `life` seconds
  void gunDrop();                                 // puts an aimed gun down
  void itemDelete();                              // the held item is used up
  void itemPickup();                              // the picked-up item goes into the right hand
  // Ball impulses: the fist on ball2, the kick on ball, the basketball's bounce pass on ball3.
  void punch();
  void kick();
  void kick2();
  void punchSound();

  // ---- Ragdoll switching and dragging a body (game/danger/ragdoll.cpp, ragdoll_rigs.cpp, drag.cpp) ----
  // Called on person no2 with both flags equal: (true, true) stands the body up animated, (false, false)
  // drops it as a ragdoll. A person with a model child swaps it for the other model of its pair, the
  // pose copied bone by bone; a single rig switches its bones' physics in place.
  void restoreRagDoll(int no2, bool flag, bool flag2);
  void restoreRagDoll2(int no2, bool flag, bool flag2);  // the old man's "joint" rig in place
  void restoreRagDoll3(int no2, bool flag, bool flag2);  // the "_M" rig in place
  // The bone under the person's object whose name holds the name: drag, kinematic, and its capsule and
  // sphere colliders triggers or solid.
  void ResetSpring(const std::string& boneName, bool kinematic, bool trigger);
  engine::Routine DelaySetup(ObjectRef model, int no2);  // binds the new animated model again a frame on
  engine::Routine DelaySetup2(int no2);                  // binds the new ragdoll again a frame on
  // On the player's person: person no2's body part goes into the right hand, and lets go again.
  void dragConnect(int no2, const std::string& part);
  void dragDisConnect(int no2);

  // ---- Perception, facing, faces and spatial queries (game/person/perception.cpp, nearest.cpp, facing.cpp,
  // game/danger/turn_to_object.cpp, faces.cpp) ----
  float getDistance(int no2);
  float getDistance(int no2, int no3);
  float getDot(int no2);  // signed distance of no2 along this person's facing
  float getDot(int no2, int no3);
  bool lookable(int no2, float maxDis);
  int GetNearest();
  int GetNearestDead();
  int GetNearestTeacher();
  int GetNearestHuman();
  int GetNearestZombie();
  int GetNearestMobile();
  int GetNearestHumanDead();
  int GetNearestAll();
  void LookNearestCharacter();  // about lookableNearestNo, the nearest living person just searched for
  void LookAtNow(int no2);
  void LookAtTarget(int no2);
  void personalSpaceMini();
  void targeted();
  static bool isTeacher(int type0);
  float getHP(int no2);
  static engine::Vec3 getPosWithY(engine::Vec3 pos, float y);
  int GetNearest0(int kind);
  // GetNearest0(kind) whenever that person is nearer than `within`; otherwise -1 or that person.
  // Those farther are not looked at, so it costs little among many far away.
  int GetNearestWithin(int kind, float within);
  int nearestScan(int kind, float within);  // -2: somebody seen at the edge of `within`
  void personalSpace();
  int getMyClassNo(int no2);
  // Each turns at once about the vertical only; a seated human keeps its facing but for LookAtNow2.
  void LookAtNow(engine::SceneObject* target);
  void LookAtNow(const engine::Transform& target);
  void LookAtNow(engine::Vec3 point);
  void LookAtNow2(engine::Vec3 point);
  // The head looks at person no2 instead of whoever it would look at; -1 ends it.
  void LookAtTarget2(int no2);
  int emotionFace = 0;  // face:: normal, angry, scared, dead; recorded only, never drawn
  void NormalFace();
  void AngryFace();
  void ScaredFace();
  void DeadFace();
  void setEyebrow(int no2, float value);  // person no2's brows tilt 3 degrees more; the value is unused

  // ---- Body inverse kinematics after animation: hips, hands and feet, the aim and the look (game/danger/body_ik.cpp,
  // body_ik_aim.cpp, body_ik_look.cpp; the child model's pass in game/danger/ik.cpp) ----
  void onIK(int layer) override;
  void SetIk3(engine::IKGoal goal, engine::Vec3 point);                          // the goal at the point
  void SetIk2(engine::IKGoal goal, engine::Vec3 offset, engine::Quat rotation);  // moved by the offset and turned
  void SetIk(engine::IKGoal goal, engine::Vec3 offset, engine::Quat rotation);   // moved; the rotation is unused
  void holdLoverHand();
  bool aimThrow();  // true when the hand holds something thrown at the aim
  void aimGun();
  void lookAtTargets();

  // ---- Pose, place and visibility (game/person/path_movement.cpp, level_of_detail.cpp, core_step.cpp,
  // game/player/player_control.cpp, player_frame.cpp) ----
  bool isRendere = false;
  bool sleep = false;
  bool freeze = false;
  bool wait = false;
  bool isCrouch = false;
  bool isSitdown = false;
  bool isSleep = false;
  bool isBath = false;
  int sitType = 0;
  bool isJump = false;
  bool isJump2 = false;
  bool isGround = false;
  bool isPoseDanceAnime = false;
  bool inWater = false;
  bool isSwim = false;
  bool inPool = false;
  bool inMensToilet = false;
  bool inWomensToilet = false;
  bool inDressingArea = false;
  bool inBasement = false;
  bool isSakamichi = false;
  bool isStateEat = false;
  bool magicFlag = false;
  bool isHeartMoving = false;
  int useLOD = 0;
  float distCamera = 0;
  int lookableNearestNo = 0;

  // ---- Looks and the school uniform (set by game/director/looks.cpp, game/items/costume.cpp; uniform in
  // game/person/uniform.cpp) ----
  int nekoMimi = 0;
  ObjectRef ribbonObj;
  bool isLongSkirt = false;
  int headphone = 0;
  int hairNo = 0;
  int hairUndoNo = 0;
  bool rev = false;
  int hairColor = 0;
  int eyeColor = 0;
  int megane = 0;
  float height = 0;  // body scale, 1 normal
  int cosNo = 0;
  int hatNo = 0;  // 1-based into Main::hats, 0 none
  Ref<engine::render::MeshRenderer> skinRender;
  Ref<engine::render::MeshRenderer> NaokoSkin;
  Ref<engine::render::MeshRenderer> myHair;
  Ref<engine::render::MeshRenderer> myHair2;
  Ref<engine::render::MeshRenderer> myHair3;
  ObjectRef myHairObj;
  Ref<engine::render::MeshRenderer> myMegane;
  bool isUniform(int personNo);
  void setSchoolUniform();  // the uniform the settings choose; staff back into their work clothes

  // ---- Items, shops and the cafe (game/items/equipment.cpp, bags.cpp, bag_drop.cpp, inventory_hand.cpp,
  // right_hand.cpp, torso.cpp, attach_table.cpp, hand_joints.cpp, aimed_weapons.cpp, foods.cpp, gun_line.cpp,
  // umbrella.cpp, torso_drop.cpp, throw_and_roll.cpp, game/danger/item_drop.cpp, item_pickup.cpp) ----
  ObjectRef kasa;  // umbrella
  int kickCombo = 0;
  int isItemHave = -1;
  int isItemHave2 = -1;
  int weaponNo = 0;
  std::string cafeOrder;
  int cafeState = 0;
  int cafeTargeted = -1;  // the waitress who took the order
  int cafeType = -1;      // cafe:: kind of the reserved chair
  Ref<tray> myTray;
  ObjectRef fastFoodTray;
  ObjectRef gunfire;
  int reload = 0;
  int magazine = 0;
  int pickupItem = -1;
  ObjectRef pickupItemObj;
  Ref<Medicine> pickupMed;
  Ref<chair> pickupChair;
  Ref<buy> pickupBuy;
  ObjectRef triggerItemObj;
  Ref<suna> sunaObj;
  Ref<::animal> animal;
  ObjectRef throwedItem;
  Ref<::animal> dakkoAnimal;
  ObjectRef holdItem;   // right hand
  ObjectRef holdItem2;  // torso or head
  Ref<Syringe> syr;
  ObjectRef myBag;
  void AcceEquip(engine::SceneObject* acce);
  // Holds the item by its name's place on the body; the caller sets holdItem (but for the tray) and
  // isItemHave.
  void itemEquipRightHand(engine::SceneObject* item);
  void gripTray();  // the hand anchors onto the held tray's grips
  // Makes an accessory from its template, names it without "(Clone)" and puts it on; false when the
  // template is missing.
  bool wearNew(const std::string& templatePath);
  void itemEquipTorso(engine::SceneObject* item);  // the caller sets holdItem2 and isItemHave2
  void dropBag();
  void ItemDrop();   // lets the held item fall at once, armed
  void ItemDrop2();  // the same for the item on the torso
  // Puts the hand item down (throwMode 0) or throws it forward; the caller starts the routine.
  engine::Routine ItemDrop(int throwMode);
  engine::Routine ItemRolling();  // the bowling ball rolled forward
  void AimWeaponOn();             // the aiming pose for the held gun
  void AimWeaponOff();            // the aiming pose ends
  // Both leave isItemHave and isItemHave2 to the caller.
  void ItemHandToInventry();
  void ItemInventryToHand();
  void playerRightHandSetJoint();
  bool isAimWeapon();
  bool isPistol();  // aimed with one hand
  bool isFoods(engine::SceneObject* item);
  bool isDrink(engine::SceneObject* item);
  void EatOrDrinkSound();  // for the hand item, as it is eaten or drunk
  void gunLine(engine::Vec3 from, engine::Vec3 to);
  // Puts up the umbrella in the rain under open sky and takes it away under a roof, in fine weather or
  // when what the person does rules it out.
  void updateKasa();

  // ---- Vehicles, rides and carrying (game/person/path_movement.cpp, navigation.cpp, carrying.cpp,
  // game/world/vehicle_mount.cpp, heli_fire.cpp, ski_board.cpp, lift_ride.cpp, game/player/player_control.cpp,
  // vehicle_driving.cpp, riding_controls.cpp) ----
  std::vector<ObjectRef> mobiles;  // the player's vehicles by vehicle number
  bool isMobile = false;
  int isStraddle = -1;
  bool isSki = false;
  int mobileNo = -1;
  // Seats the player (and the passenger within reach) on vehicle no2 and binds its wheels and anchors;
  // the caller has set mobileNo, cleared isJump and set "FlyMove" to 0.
  void mobileRide(int no2);
  void heliFire();                // one shot of the selected helicopter weapon; the caller checks the stock
  void onPhysicsStep() override;  // the ski board under the player
  // Stands the person on a ski board with its feet at `feet` in the board's frame. The board no longer
  // collides with the person or anything it carries: a carried thing touching the board would push it
  // along for ever, and with it the rider.
  void standOnBoard(engine::SceneObject& board, const engine::Vec3& feet);
  void driveVehicle();            // the movement control's branch while riding
  void vehicleGravity();  // every frame: the last vehicle ridden settles to the ground, ridden or parked
  // While riding: the helicopter's weapons, the riding line and getting off with A.
  void ridingControls();
  bool offerVehicle();  // the prompt for a free vehicle in reach and mounting it on A; true when shown
  void getOffVehicle();
  void playSoundLoop(const std::string& clip);  // the person's source loops the clip at the effects volume
  Ref<engine::RigidBody> skiRb;
  int isDrag = -1;
  int isDrag2 = -1;
  std::string dragPart;
  int isDakko = -1;
  Ref<engine::render::TrailRenderer> skiTrail;
  ObjectRef Mobile;
  Ref<engine::CharacterController> MobileCC;
  Ref<engine::RigidBody> MobileRb;
  float bikeAngle = 0;
  ObjectRef BikePedal, BikeHandle, BikeZenrin, BikeKourin;
  ObjectRef BikeRightGrip, BikeLeftGrip, BikeRightFoot, BikeLeftFoot;
  ObjectRef gravity;
  ObjectRef BikeLookAt;
  ObjectRef CarZenrinL, CarZenrinR, CarKourinL, CarKourinR;
  bool isBus = false;
  std::string busName;
  float rideRangeX = 0;
  float rideRangeZ = 0;
  float rideFloorY = 0;
  int rideLiftNo = -1;  // the number of the chair-lift car this person rides, -1 none
  // The player's chair-lift ride, seated and frozen, up from Main::liftStart to Main::liftGoal and the
  // other way (game/world/lift_ride.cpp); the caller starts it on the player's person.
  engine::Routine moveLift();
  engine::Routine moveLift2();
  engine::Routine rideLift(ObjectRef from, ObjectRef to);
  ObjectRef skiBall;
  float cameraRotateSpeed = 90;  // pedal spin in degrees per second per unit of riding speed

  // ---- Scene references and body parts (bound at start and at body binding: game/person/start.cpp,
  // body_binding.cpp) ----
  // Renderers of every kind (mesh, skinned, sprite) are mesh renderers here.
  ObjectRef gunTarget;
  ObjectRef mecanim;   // the current model child
  ObjectRef ob1, ob2;  // pen and chalk
  Ref<engine::Animator> anim;
  // The base layer's state and transition names, cached once per frame for the state tests.
  std::string _stateInfo;
  std::string _transitionInfo;
  engine::RaycastHit hit;  // scratch result of the person's ray casts
  Ref<engine::RigidBody> rb;
  Ref<engine::CharacterController> cc;
  Ref<engine::AudioSource> audioSource;
  ObjectRef playerHead, playerTorso, playerHipmaster, playerRightHand, playerLeftHand, playerNeck;
  ObjectRef eyebrow_right, eyebrow_left;
  ObjectRef RIK, LIK;
  engine::Vec3 RightHandPos{0, 0, 0};
  engine::Vec3 LeftHandPos{0, 0, 0};
  ObjectRef Baloon;
  Ref<engine::render::WorldText> fukidasi;
  ObjectRef Fukidasi;
  Ref<engine::render::MeshRenderer> FukidasiImage;
  ObjectRef SmileTransform;
  Ref<engine::render::MeshRenderer> SmileImage;
  ObjectRef NamidaTransform;
  Ref<engine::render::MeshRenderer> NamidaImage;
  ObjectRef WarnTransform;
  Ref<engine::render::MeshRenderer> WarnImage;
  Ref<engine::render::WorldText> StatusText;
  Ref<engine::render::WorldText> StatusTextOutline;
  Ref<engine::render::ParticleEmitter> heart;
  ObjectRef ps, ps2;            // blood and heart effect templates
  std::string ps3 = "GunFire";  // the muzzle-flash template
  Ref<engine::render::LineRenderer> LR;
  Ref<Main> main;
  Ref<Main2> main2;
  Ref<engine::render::Camera> mainCamera;
  ObjectRef cameraTransform;
  ObjectRef mirrorCamera;
  ObjectRef toilet03, drink, drink2, drink3, drink4, shop, myLocker, nurse, nurse2, nurse3, nurse4, spawnp, dress, way3,
      principalDesk;
  ObjectRef ball, ball2, ball3;

  // ---- Texts over people, the player's screen lines and sounds (game/person/texts.cpp) ----
  void showTalkText(const std::string& text);
  void say(const std::string& english, const std::string& chinese);  // a balloon in the current language
  void BaloonUpdate();
  void showMessage(const std::string& text);
  void showActionText(const std::string& text);
  void showActionText1(const std::string& text);
  void showActionText2(const std::string& text);
  void showActionStatic(const std::string& text);
  void pointText(const std::string& text, const engine::Vec4& colour);
  void information(int no2);
  void playSound(const std::string& clip);
  void LineRender();
  // The per-frame step's countdown of the balloon, floating-text spacing and message line.
  void updateTextTimers();
  // The player's status line (game/person/status_panel.cpp).
  void playerStatusUpdate();

  // ---- The player's input, look-at and head-up display (game/player/player_control.cpp, game/person/facing.cpp,
  // texts.cpp, start.cpp) ----
  Ref<engine::ui::Image> crosshair, crosshair2;
  float ax = 0, ay = 0;    // left stick
  float ax2 = 0, ay2 = 0;  // right stick
  engine::Vec3 input{0, 0, 0};
  int lookTarget = -1;
  float lookWeight = 0;
  int lookCount = 0;
  int lookTarget2 = -1;
  bool lookTargetFlag = true;
  Ref<engine::ui::Text> ActionText, ActionText1, ActionText2, ActionStatic;
  Ref<engine::ui::Text> Text;  // the information panel
  Ref<engine::ui::Text> StatusText2;
  Ref<engine::ui::Text> gameMessage;
  bool messageWindow = false;
  bool informationWindow = false;
  bool setupWindow = false;
  bool lockerWindow = false;
  bool itemWindow = false;
  // A prompt line is written only when its text differs from the last one.
  std::string preAction, preAction1, preAction2, preActionStatic;
  Ref<engine::ui::Image> PanelImage;

  // ---- The player's timed actions on bodies and people (game/player/dig_fill.cpp, body_throw.cpp,
  // knife_attack.cpp, syringe_attack.cpp) ----
  // One shovel stroke at the pile in reach (triggerItemObj, sunaObj): digs, or fills once the pit is dug.
  engine::Routine DigFill();
  engine::Routine BodyThrow();  // throws the dragged body (isDrag) forward
  // The stab at person no2 and the injection of the held syringe (syr) into no2, oneself included.
  engine::Routine KnifeAttack(int no2);
  engine::Routine SyringeAttack(int no2);

  // ---- The player's frame, its action step and movement (game/player/player_frame.cpp, action_step.cpp,
  // player_control.cpp) ----
  void Player();         // the per-frame wrapper of the player's person; the person core calls it
  void Player2();        // the action step: movement, then the situations by priority
  void PlayerControl();  // sticks, walking, turning; the vehicle branch while riding
  void walkAstride();
  void zombieControl();
  bool zombieMenu();  // true when a button of the open follower menu acted
  void humanControl();
  void ZombieModeCheck();
  void rideNearHuman(ObjectRef ride);
  void getoffNearHuman(ObjectRef ride);

  // ---- The action step's situations, one member per line of its list, in the list's order; true when the
  // line ends the frame (game/player/action_step.cpp; each line in its own file: zombie_player.cpp,
  // flight.cpp, hand_holding.cpp, item_window.cpp, locker_window.cpp, talk_requests.cpp, dynamite.cpp,
  // phone.cpp, button_legend.cpp, ghost_gifts.cpp, held_weapon_shots.cpp, rumours.cpp, person_attacks.cpp,
  // flight_start.cpp, places_in_reach.cpp, furniture.cpp, tray_and_purchases.cpp, chairs_and_barber.cpp,
  // toy_pick_up.cpp, item_pick_up.cpp, pets_and_bodies.cpp, cafe_serving.cpp, persons_in_reach.cpp,
  // dropping_persons.cpp, ride_exits.cpp, toilets_and_seats.cpp, room_points.cpp,
  // free_seats_and_poses.cpp) ----
  void actionUpkeep();  // every frame: crime marks near zombies, the person panel, aiming ended
  ActionFrame nearestForAction();
  bool zombiePlayerLine();
  void flightLine();
  void handHoldingLine();
  bool itemWindowLine();  // while the item window is open over a held item
  bool lockerWindowLine();
  bool conversationRequestLine();
  void talkWindowSetUp();
  bool dynamiteLine();  // while the detonator is armed and the hand is empty
  bool phoneLine();
  void buttonLegend();
  bool ghostGiftLine();
  bool heldWeaponLine();
  bool rumourLine();
  bool personAttackLine(ActionFrame& f);
  bool swingLine(ActionFrame& f);
  void flightStartLine();
  bool placesInReachLine(ActionFrame& f);
  bool furnitureLine(ActionFrame& f);
  bool trayAndPurchaseLine(ActionFrame& f);
  bool chairLine(ActionFrame& f);
  void skiBoardOffLine();  // while skiing
  bool barberLine(ActionFrame& f);
  bool toyPickUpLine(ActionFrame& f);
  bool itemPickUpLine(ActionFrame& f);
  bool petsAndBodiesLine(ActionFrame& f);
  bool serveCustomerLine(ActionFrame& f);
  bool sleepingPersonLine(ActionFrame& f);
  void getOffAstrideLine(ActionFrame& f);  // while astride a person
  bool personInReachLine(ActionFrame& f);
  void dragDropLine(ActionFrame& f);  // while dragging a body
  bool dropCarriedLine(ActionFrame& f);
  bool drinkAndFoodCounterLine(ActionFrame& f);
  bool rideExitLine(ActionFrame& f);
  bool goHomeLine(ActionFrame& f);
  bool toiletAndSeatLine(ActionFrame& f);
  bool roomPointLine(ActionFrame& f);
  void freeSeatAndPoseLine(ActionFrame& f);  // the last line

  // ---- The player's timed actions: the hop, the vaulting box, the bat swing, the tennis serve and the ball
  // throw (game/player/jump.cpp, vault.cpp, bat_swing.cpp, serve.cpp, ball_throw.cpp) ----
  // The hop of person no2, the caller itself, which has set isJump2, cleared isJump and fired "Jump".
  engine::Routine Jump(int no2);
  engine::Routine tobibako();   // over the vaulting horse in pickupItemObj, frozen for the run
  engine::Routine bat0Swing();  // the batting game's bat turns once
  // After the delay, a new tennis ball flies off the held racket, or the held ball itself is thrown or
  // kicked; nothing when the hand is empty by then.
  engine::Routine serveTennis(float delay);
  engine::Routine shootBall(float delay);

  // ---- The action step's helpers: what in reach may be picked up, the drink machines, a sold body and
  // the re-dress after a look change (game/player/pick_up_filters.cpp, vending_machine.cpp, player_helpers.cpp) ----
  // False for the fixtures with prompts of their own (seats, doors, beds, the claw machines, cafe food).
  bool noPickup();
  bool noPickupItem();  // the object in reach is one of the foods lying about
  // The purchase at the machine `ob` whose drink is "foods/" + name; true while the person stands at it.
  bool autoBender(engine::SceneObject* ob, const std::string& name);
  void makeDeadbodyToExit(int no2);  // a spawned zombie leaves its slots empty, anyone else is gone
  void delayedChange();              // re-dresses from the look fields; called by name after a delay
};
