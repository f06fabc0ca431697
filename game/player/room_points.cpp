// The director's room points at home and at school: the hair mirror, the stove, the baths, the beds,
// the seating places and the two toilet points. Cooking and the bed let the free seats after them
// still speak in the same frame; every other prompt here ends it.
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/player/locker_window.h"
#include "game/schedule/toilets.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kPointReach = 1.3f;  // a room point is in reach under this
constexpr float kToiletReach = 1;    // the director's toilet points
constexpr int kFirstRoomPoint = 2;   // the entries before are the crowd's, not the player's
constexpr int kMirror = 24, kStove = 25, kDeskChair = 4, kToiletSeat = 19;
constexpr int kCookPrice = 100;
constexpr float kCookSeconds = 7;
constexpr float kDishAboveFlame = 0.5f;
constexpr float kBathLoverReach = 4, kBedLoverReach = 3;
constexpr float kBesideInBed = 0.3f;  // the lover lies this far to the point's right
constexpr float kReliefNeed = 20;     // a fuller bladder is emptied on sitting down
constexpr float kMoodCap = 100;
constexpr float kMoodGain = 10;
const engine::Vec4 kWhite(1, 1, 1, 1);

// The dishes the stove makes, by a draw of 0 to 5.
const char* const kDishes[] = {"foods2/ham",    "foods2/cake",  "foods2/Hambuger",
                               "foods2/waffle", "foods/Cheese", "foods/HamEgg"};

constexpr int bathCostume(int sex) { return sex == 1 ? 5 : 4; }

bool isBathPoint(int k) { return k == 5 || k == 8; }
bool isBedPoint(int k) { return k == 3 || k == 18; }
bool isSeatPoint(int k) { return k == 2 || k == kDeskChair || k == 17 || k == kMirror; }

// The highest room point in reach, -1 for none.
int roomPointInReach(const Character& player, const Main& m) {
  int found = -1;
  for (int k = kFirstRoomPoint; k < static_cast<int>(m.points.size()); ++k) {
    const engine::SceneObject* p = m.points[k].get();
    if (p && engine::distance(p->transform().position(), player.transform().position()) < kPointReach) found = k;
  }
  return found;
}

void placeAt(Character& c, const engine::Transform& at) {
  c.transform().setPositionAndRotation(at.position(), at.rotation());
}

void moodUp(Character& c) {
  if (c.emotion >= kMoodCap) return;
  c.pointText("+10 情绪", kWhite);
  c.emotion += kMoodGain;
}

// Sitting on a toilet seat: the need emptied, the flush, and a good word for it.
void relief(Character& player) {
  toilets::relieve(player);
  player.showTalkText(Main::pickText("good", "爽"));
  player.emotion += kMoodGain;
}

void sitOn(Character& player, const engine::Transform& at, const char* pose, bool relieve) {
  Main& m = *player.main;
  player.playSound(m.se22);
  placeAt(player, at);
  animFloat(player.anim, "speed", 0);
  animBool(player.anim, "Crouch", false);
  animBool(player.anim, "Sleep", false);
  animBool(player.anim, pose, true);
  player.isCrouch = false;
  player.isSitdown = true;
  if (relieve && player.urine > kReliefNeed) relief(player);
}

// The toilet point the player may take: the second while it is free, else the first while free.
engine::SceneObject* freeToiletPoint(const Main& m) {
  if (m.Toilet02 == -1) return m.Toilet02Pos.get();
  if (m.Toilet01 == -1) return m.Toilet01Pos.get();
  return nullptr;
}

void cook(Character& player) {
  Main& m = *player.main;
  if (!m.gas) {
    engine::log::once("no stove flame", "cooking: the director has no stove flame; nothing is cooked");
    return;
  }
  const char* dish = kDishes[engine::Random::range(0, static_cast<int>(std::size(kDishes)))];
  auto food = engine::Templates::create(dish);
  if (!food) {
    engine::log::once(std::string("no dish ") + dish, std::string("cooking: no template \"") + dish + "\"");
    return;
  }
  player.money -= kCookPrice;
  removeCloneSuffix(food.get());
  food->transform().setPosition(m.gas->object().transform().position() + engine::Vec3(0, kDishAboveFlame, 0));
  m.cookingFood = food;
  m.gas->play();
  player.playSoundLoop(m.se41);
  player.timer6 = kCookSeconds;  // the person core hands the dish over when it runs out
}

// The bather: washed, undressed to the bath costume, lying back in the water at the point.
void takeBath(Character& player, const engine::Transform& at) {
  Main& m = *player.main;
  m.fullRestore();
  player.gunDrop();
  m.setupHair(player.no, player.hairNo, player.rev, player.hairColor, player.eyeColor, player.megane,
              bathCostume(player.sex));
  player.playSound(m.se22);
  placeAt(player, at);
  animFloat(player.anim, "speed", 0);
  for (const char* pose : {"Crouch", "SitDown", "SitDown2", "SitDown3", "Sleep"}) animBool(player.anim, pose, false);
  player.isBath = true;
  player.isCrouch = true;
  animBool(player.anim, "Bath", true);
  player.hp = player.hpMax;
  player.showTalkText(Main::pickText("It's feel good.", "感觉真好。"));
  moodUp(player);

  // The lover near by, and not held by a limb, gets in too and waits there until the player is out.
  Character* lover = player.lover >= 0 ? Main::personAt(player.lover) : nullptr;
  if (!lover || player.lover == player.isDrag2 || player.getDistance(player.lover) > kBathLoverReach) return;
  m.setupHair(lover->no, lover->hairNo, lover->rev, lover->hairColor, lover->eyeColor, lover->megane,
              bathCostume(lover->sex));
  lover->ItemDrop();
  lover->freeze = true;
  lover->state = Character::st::freetime;
  lover->goalNo = -1;
  lover->goal = nullptr;
  lover->transform().setPositionAndRotation(at.position(), engine::euler(0, 90, 0));
  animBool(lover->anim, "Bath", true);
  lover->hp = lover->hpMax;
  lover->showTalkText(Main::pickText("It's feel good.", "感觉真好。"));
  moodUp(*lover);
  player.startRoutine(player.loverAfterBath(lover->no));
}

void lieDown(Character& c) {
  animFloat(c.anim, "speed", 0);
  animBool(c.anim, "Crouch", false);
  animBool(c.anim, "Sleep", true);
  c.isSleep = true;
}

// The sleeper in the bed, and the living lover near by beside on the right.
void goToBed(Character& player, const engine::Transform& at) {
  player.gunDrop();
  player.playSound(player.main->se22);
  placeAt(player, at);
  lieDown(player);
  Character* lover = player.lover >= 0 ? Main::personAt(player.lover) : nullptr;
  if (!lover || lover->isDead || !kind::isHuman(lover->type) || player.getDistance(player.lover) > kBedLoverReach)
    return;
  lover->transform().setPositionAndRotation(at.position() + at.right() * kBesideInBed, at.rotation());
  lieDown(*lover);
  lover->showTalkText("");
}

}  // namespace

bool Character::roomPointLine(ActionFrame&) {
  Main& m = *main;
  const int k = roomPointInReach(*this, m);
  const engine::Transform* point = k >= 0 ? &m.points[k]->transform() : nullptr;

  if (k == kMirror && isSitdown) {
    showActionText1(Main::pickText("Hair (A)Style (B)Color", "(A)发型 (B)发色"));
    const bool style = m.buttonA(), colour = m.buttonB();
    if (style) {
      playSound(m.se22);
      hairNo = locker_window::nextHairStyle(sex, hairNo);
    }
    if (colour) {
      playSound(m.se22);
      hairColor = locker_window::nextHairColor(sex, hairColor);
    }
    if (style || colour) m.setupHair(no, hairNo, rev, hairColor, eyeColor, megane, cosNo);
    return true;
  }

  if (k == kStove && timer6 <= 0 && money >= kCookPrice) {
    showActionText1(Main::pickText("(A)Cook($1)", "(A)做饭(100元)"));
    if (m.buttonA()) cook(*this);
    return false;
  }

  if (isBathPoint(k) && !isBath) {
    showActionText1(Main::pickText("(A)Take a bath", "(A)洗澡"));
    if (m.buttonA()) takeBath(*this, *point);
    return true;
  }

  if (isBedPoint(k) && !isSleep) {
    showActionText1(Main::pickText("(A)Sleep", "(A)睡觉"));
    if (m.buttonA()) goToBed(*this, *point);
    return false;
  }

  if (isSitdown) return false;
  if (isSeatPoint(k)) {
    showActionText1(Main::pickText("(A)Sit down", "(A)坐下"));
    if (m.buttonA()) {
      gunDrop();
      sitOn(*this, *point, k == kDeskChair ? "typing" : "SitDown", false);
    }
    return true;
  }
  if (k == kToiletSeat) {
    showActionText1(Main::pickText("(A)Sit down", "(A)坐下"));
    if (m.buttonA()) sitOn(*this, *point, "SitDown", true);
    return true;
  }
  // The director's toilet points are never marked as the player's: the people's toilet round owns them.
  const engine::SceneObject* toilet = freeToiletPoint(m);
  if (!toilet || engine::distance(toilet->transform().position(), transform().position()) >= kToiletReach) return false;
  showActionText1(Main::pickText("(A)Sit down", "(A)坐下"));
  if (m.buttonA()) sitOn(*this, toilet->transform(), "SitDown", true);
  return true;
}
