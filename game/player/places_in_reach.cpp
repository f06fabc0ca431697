// The fixed places the player can use where it stands: the chair lift, the nurse's scales and height
// gauge, the mission reward at the principal's desk, the costume rack, the three loose balls, the bus
// stops, the school shop's counter, the vehicles, reloading and the photo booth. The first place in
// reach shows its prompt and, as a rule, ends the frame.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/player/locker_window.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/vocab/shop_prices.h"
#include "game/world/weapon.h"

namespace {

using ObjectRef = Character::ObjectRef;

// Tries the places one after another, each as a function that returns true when it has claimed the
// frame and false to let the next one be tried. A place first checks that the player is in reach
// or in the right state, then shows its prompt, and acts once the button is pressed. The order of
// the calls in placesInReachLine is therefore the priority wherever two places overlap. Nothing is
// remembered here between frames: money, magazines, drag slots and bus state live on the
// characters, the held weapon and Main.
constexpr float kLiftReach = 2;
constexpr float kReach = 0.6f;  // the scales, the gauge, the first ball, the bus stops and the counter
constexpr float kDeskReach = 1.2f;
constexpr float kPrincipalNear = 1.5f;
constexpr float kRackReach = 1;
constexpr float kBallReach = 1;  // the second and third balls
constexpr float kClerkNear = 2;  // from the counter
constexpr float kPoseRadius = 3;
constexpr size_t kTownStop = 29, kSeaStop = 30;

constexpr float kBallKickDelay = 0.4f;  // the impulse lands with the foot
// A draw from 0 to 1000 that falls below 300 makes the kick strong, so about three kicks in ten.
constexpr int kKickDraws = 1000, kStrongKickBelow = 300;
constexpr float kPoseMin = 2, kPoseMax = 7;

constexpr int kBulletsPrice = 500;

const engine::Vec4 kYellow(1, 1, 0, 1);
const engine::Vec4 kRed(1, 0, 0, 1);
const engine::Vec4 kWhite(1, 1, 1, 1);

// A missing place counts as out of reach, so callers may pass a null pointer and dereference the
// place once this has returned true. The distance includes height, and standing exactly at the
// reach is already outside.
bool within(const Character& p, const engine::SceneObject* place, float reach) {
  return place && engine::distance(p.transform().position(), place->transform().position()) < reach;
}

// Takes over the rotation too, so the player ends up facing the way the fixture is turned.
void standOn(Character& p, const engine::SceneObject& place) {
  p.transform().setPositionAndRotation(place.transform().position(), place.transform().rotation());
}

// Body weight by sex and body model; a carried person (not a pet) adds its own height's worth.
float weighs(const Character& p) {
  // The carrier's sex picks this factor, and the same factor is used for the person carried. With
  // sex 0, height 1 and model 2, carrying someone of height 0.5, the result is 53 * 0.9 + 0.5 * 53
  // = 74.2.
  const float perHeight = p.sex == 0 ? 53.0f : 62.0f;
  float weight = perHeight * p.height;
  if (p.model == 2) weight *= 0.9f;
  else if (p.model == 1)
    weight *= 0.98f;
  // Added after the model factor, so the carrier's build does not scale the load. An isDakko of -1
  // means nobody is carried.
  if (p.isDakko != -1 && p.isDakko < people::carriedPet)
    if (const Character* carried = Main::personAt(p.isDakko)) weight += carried->height * perHeight;
  return weight;
}

// Centimetres from the height scale: sex 0 with height 1 and model 1 gives 158 * 0.95 = 150.1.
float measures(const Character& p) {
  float height = (p.sex == 0 ? 158.0f : 170.0f) * p.height;
  if (p.model == 1) height *= 0.95f;
  else if (p.model == 2 || p.model == 3)
    height *= 0.9f;
  return height;
}

bool chairLift(Character& p, Main& m) {
  if (!within(p, m.liftStart.get(), kLiftReach)) return false;
  p.showActionText1(Main::pickText("(A)ride lift", "(A)乘坐升降机"));
  // Being in reach is enough to end the frame; without the button the prompt stays and no later
  // place is looked at.
  if (!m.buttonA()) return true;
  p.playSound(m.se22);
  // Replaces the prompt set a few lines above, which would otherwise still show as the ride
  // begins.
  p.showActionText1("");
  p.startRoutine(p.moveLift());
  return true;
}

bool scales(Character& p, Main& m) {
  if (!within(p, p.nurse3.get(), kReach)) return false;
  p.showActionText1(Main::pickText("(A)Mesure Weight", "(A)测量体重"));
  if (!m.buttonA()) return true;
  p.playSound(m.se22);
  // The pointer is known to be set here, because within() refuses a null place.
  standOn(p, *p.nurse3);
  const std::string weight = engine::text::custom(weighs(p), "0.0");
  p.showTalkText(Main::pickText("My weight is\n" + weight + "kg", "体重" + weight + "kg"));
  return true;
}

bool heightGauge(Character& p, Main& m) {
  if (!within(p, p.nurse2.get(), kReach)) return false;
  p.showActionText1(Main::pickText("(A)Mesure Height", "(A)测量身高"));
  if (!m.buttonA()) return true;
  p.playSound(m.se22);
  standOn(p, *p.nurse2);
  const std::string height = engine::text::custom(measures(p), "0.0");
  p.showTalkText(Main::pickText("My height is\n" + height + "cm", "身高" + height + "cm"));
  return true;
}

// Only with the principal at the desk; near the desk alone the later places are looked at.
bool missionReward(Character& p, Main& m) {
  if (!within(p, p.principalDesk.get(), kDeskReach)) return false;
  // The principal's distance is taken from the player, not from the desk, so both have to be close
  // to the player at once. If there is no such object, within() gets null and the reward is not
  // offered.
  if (!within(p, Main::objectAt(Main::classMax + Main::TeacherStartNo + 1).get(), kPrincipalNear)) return false;
  p.showActionText1(Main::pickText("(A)Get the mission reward", "(A)领取任务奖励"));
  if (m.buttonA()) m.GetMissionReward();
  return true;
}

// Without A the frame goes on, and a later place may put its own prompt in the rack's place.
bool costumeRack(Character& p, Main& m) {
  if (!within(p, p.dress.get(), kRackReach)) return false;
  p.showActionText1(Main::pickText("(A)Change Costume", "(A)更换衣服"));
  if (!m.buttonA()) return false;
  locker_window::changeCostume(p);
  return true;
}

// One row per ball. The member pointers select which ball of the character is measured and which
// of its methods gives the impulse, so a single function serves all rows.
struct LooseBall {
  ObjectRef Character::*ball;
  float reach;
  const char* prompt;
  const char* move;
  bool sometimesStrong;  // a draw turns the kick into the strong one
  void (Character::*impulse)();
};

bool looseBall(Character& p, Main& m, const LooseBall& b) {
  if (!within(p, (p.*b.ball).get(), b.reach)) return false;
  p.showActionText1(b.prompt);
  if (!m.buttonA()) return true;
  p.isCrouch = false;
  // The draw is made just for a row that allows it. It changes the animation trigger alone; the
  // impulse scheduled below is the row's own either way.
  const bool strong = b.sometimesStrong && engine::Random::range(0, kKickDraws) < kStrongKickBelow;
  animTrigger(p.anim, strong ? "Kick2" : b.move);
  // The impulse is delayed so that the ball does not move before the animation reaches it.
  p.callLater(b.impulse, kBallKickDelay);
  return true;
}

bool balls(Character& p, Main& m) {
  // Row order is priority: with two balls in reach, the earlier row gets the prompt and the
  // button.
  static const LooseBall kBalls[] = {{&Character::ball, kReach, "(A)踢球", "Kick", true, &Character::kick},
                                     {&Character::ball2, kBallReach, "(A)击球", "Punch", false, &Character::punch},
                                     {&Character::ball3, kBallReach, "(A)踢球", "Kick2", false, &Character::kick2}};
  for (const LooseBall& b : kBalls)
    if (looseBall(p, m, b)) return true;
  return false;
}

// The player is put on the seat's origin, while the people dragged along are attached without
// being repositioned here.
void boardBus(Character& rider, engine::SceneObject& seat, bool atTheSeat) {
  rider.transform().setParent(&seat.transform(), !atTheSeat);
  if (atTheSeat) rider.transform().setLocalPosition(engine::Vec3(0));
}

bool busStop(Character& p, Main& m) {
  const Main2* spots = p.main2.get();
  // Yields null when there is no Main2 or the list is too short, and within() then treats the stop
  // as out of reach. The sea stop at index 30 needs at least 31 way points.
  auto stop = [&](size_t i) { return spots && i < spots->wayPoints.size() ? spots->wayPoints[i].get() : nullptr; };
  if (!within(p, stop(kTownStop), kReach) && !within(p, stop(kSeaStop), kReach)) return false;
  p.showActionText1(Main::pickText("(A)Take the Bus", "(A)乘坐公交车"));
  if (!m.buttonA()) return true;
  engine::SceneObject* seat = engine::find("/bus/seat").get();
  // Looked up before any state changes, so that a missing seat cannot leave the player flagged as
  // riding with nothing to ride on.
  if (!seat) {
    engine::log::once("no bus seat", "the bus has no seat \"/bus/seat\": the player stays at the stop");
    return true;
  }
  p.playSound(m.se22);
  m.followerRideBus();
  // These are the fields the ground check in Character::Player() also uses. There isBus is
  // cleared, and the player detached, once the ray hits something that is neither a moving floor
  // nor a sea animal.
  p.isBus = true;
  p.busName = "bus";
  boardBus(p, *seat, true);
  // Either drag slot may be empty; personAt then has nobody to give and the slot is skipped.
  for (const int dragged : {p.isDrag, p.isDrag2})
    if (Character* d = Main::personAt(dragged)) boardBus(*d, *seat, false);
  return true;
}

// The school shop's clerk, when at the counter and alive.
Character* clerkAt(const engine::SceneObject& counter) {
  Character* clerk = Main::personAt(Main::shopperNo);
  if (!clerk || clerk->isDead || !within(*clerk, &counter, kClerkNear)) return nullptr;
  return clerk;
}

// Null both for empty hands and for an item without a weapon component, so callers must test the
// result.
weapon* heldGun(const Character& p) { return p.holdItem ? p.holdItem->getComponent<weapon>() : nullptr; }

// The zombie girl fetches twice the price of any other zombie, whatever the language.
void sellZombie(Character& p, Main& m, Character* clerk, Character& zombie) {
  if (!clerk) {
    p.showActionText1(Main::pickText("你买不到\n，因为没有店员", "没有店员\n买不到"));
    return;
  }
  const bool girl = zombie.type == kind::zombieGirl;
  const std::string price = girl ? "+$2" : "+$1";
  p.showActionText1(Main::pickText("(A)sell zombie(" + price + ")", "(A)卖僵尸(" + price + ")"));
  if (!m.buttonA()) return;
  p.playSound(m.se11);
  clerk->showTalkText(Main::pickText("谢谢你", "谢谢\n我买了"));
  animTrigger(clerk->anim, "Greet");
  p.money += girl ? prices::zombieGirl : prices::zombie;
  p.pointText(price, kYellow);
  p.makeDeadbodyToExit(zombie.no);
  // With the slot emptied, the next frame does not offer the same zombie again.
  p.isDrag = -1;
}

void buyBullets(Character& p, Main& m, Character* clerk) {
  if (!clerk) {
    p.showActionText1(Main::pickText("bullets:You can't buy\nbecause no clerk", "子弹:没有店员\n所以买不到。"));
    return;
  }
  // Having exactly 500 is enough and leaves the player with 0.
  if (p.money < kBulletsPrice) {
    p.showActionText1(Main::pickText("bullets:Not enough money($5)", "子弹:带的钱不够(500)"));
    return;
  }
  p.showActionText1(Main::pickText("(A)Buy bullets($5)", "(A)买子弹(500)"));
  if (!m.buttonA()) return;
  p.playSound(m.se11);
  animTrigger(clerk->anim, "Greet");
  // The price moves from the player to the clerk, so the sum of their money stays the same.
  clerk->money += kBulletsPrice;
  p.money -= kBulletsPrice;
  p.pointText(Main::pickText("-$5", "-500"), kRed);
  // The player and the gun each count spare magazines. Both go up here and both go down in
  // reloadGun, which needs each of them above zero.
  ++p.magazine;
  if (weapon* gun = heldGun(p)) ++gun->magazine;
}

bool shopCounter(Character& p, Main& m) {
  if (!within(p, p.shop.get(), kReach)) return false;
  Character* clerk = clerkAt(*p.shop);
  // A dragged zombie comes before a held gun, so a player with both sells first. With neither, the
  // counter claims nothing and the search goes on.
  if (Character* dragged = Main::personAt(p.isDrag); dragged && kind::isZombie(dragged->type) && !dragged->isExit) {
    sellZombie(p, m, clerk, *dragged);
    return true;
  }
  if (p.isAimWeapon()) {
    buyBullets(p, m, clerk);
    return true;
  }
  return false;
}

bool reloadGun(Character& p, Main& m) {
  if (p.reload != 0 || p.magazine <= 0 || !p.isAimWeapon()) return false;
  p.showActionText2("(A)再装填弹药");
  weapon* gun = heldGun(p);
  // Without a spare magazine in the gun the prompt still ends the frame, but nothing is spent.
  if (!m.buttonA() || !gun || gun->magazine <= 0) return true;
  p.pointText("换弹", kWhite);
  p.playSound(m.se9);
  // Keeps the player's count equal to the gun's. With maxBullets 30 and two magazines on each
  // side, both counts become 30 and one magazine is left on each.
  p.reload = gun->bullets = gun->maxBullets;
  --p.magazine;
  --gun->magazine;
  return true;
}

// Who strikes a pose for the photo: people standing free near the player, the player itself included.
bool posesForThePhoto(const Character& player, const Character& c) {
  using st = Character::st;
  if (!kind::isHuman(c.type) || c.isDead || c.isExit || c.isCommunicate || c.sleep) return false;
  // People dragged or carried by the player stay out of the pose; the player is exempt from this
  // test and passes the distance test at 0.
  if (c.no != player.no && (player.isDrag == c.no || player.isDrag2 == c.no || player.isDakko == c.no)) return false;
  switch (c.state) {
    case st::escape:
    case st::escape2:
    case st::gotoAccident:
    case st::gotoCapture:
    case st::gotoClassRoom:
    case st::actToilet: return false;
    default: return engine::distance(c.transform().position(), player.transform().position()) < kPoseRadius;
  }
}

bool photoBooth(Character& p, Main& m) {
  // Depends on a flag instead of a distance. As the last place in the chain, the booth gets its
  // prompt when nothing earlier has claimed the frame.
  if (!m.inPrecra) return false;
  p.showActionText2(Main::pickText("(A)capture (B)pose (R)cap+SNS", "(A)摄影 (B)姿势 (R)摄影+SNS"));
  if (m.buttonB()) {
    for (const auto& person : Main::chcc) {
      Character* c = person.get();
      if (!c || !Main::objectAt(c->no) || !posesForThePhoto(p, *c)) continue;
      // The others are turned to a fixed heading, while the player keeps the one it has.
      if (c->no != p.no) c->transform().setRotation(engine::euler(0, 180, 0));
      c->timer4 = engine::Random::range(kPoseMin, kPoseMax);
      m.poseOrDance(c->no);
    }
  }
  // The buttons are tested independently, so B and A in one frame both pose the people and start
  // the capture.
  if (m.buttonA()) {
    p.playSound(m.se38);
    m.startRoutine(m.Capture());
  }
  if (m.buttonR()) {
    p.playSound(m.se38);
    m.startRoutine(m.Share());
  }
  return true;
}

}  // namespace

bool Character::placesInReachLine(ActionFrame&) {
  if (!main) return false;
  Main& m = *main;
  // Evaluation stops at the first true. Moving an entry changes who wins: a zombie dragged to the
  // counter is sold before a vehicle is offered, and reloading waits until the places before it
  // have declined.
  return chairLift(*this, m) || scales(*this, m) || heightGauge(*this, m) || missionReward(*this, m) ||
         costumeRack(*this, m) || balls(*this, m) || busStop(*this, m) || shopCounter(*this, m) || offerVehicle() ||
         reloadGun(*this, m) || photoBooth(*this, m);
}
