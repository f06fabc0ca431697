// The player's situations past the general pick-up: a pet in reach is carried, called or sent away;
// the claw machines are played with A and B; a held pumpkin turns a zombie back into a human; a dead
// body close by is dragged or injected; then the places the player stands in (the rubbish box, the
// basement doors, the gravel pile) and, while zombies are about, a classmate's empty pistol. Each shows
// its prompt and ends the frame, but for the cure: the same press may still act on what follows.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/animal.h"
#include "game/world/craw_trigger.h"
#include "game/world/suna.h"
#include "game/world/syringe.h"
#include "game/world/weapon.h"

namespace {

constexpr float kBodyNear = 2;     // metres: a dead body is offered this close
constexpr float kReachMin = 0.1f;  // a classmate in reach stands farther off than this, too
constexpr float kBehind = 0.5f;    // where the injector kneels: behind the body along the player's facing
constexpr float kLeft = 0.2f;      // and to the player's left
constexpr int kPlayPrice = 50;     // one play of a claw machine
constexpr size_t kMyRoomPoint = 5, kBasementPoint = 6;  // of the director's way points
const engine::Vec4 kWhite(1, 1, 1, 1);

bool holds(const Character& c, std::string_view name) { return c.holdItem && c.holdItem->name() == name; }

bool standsIn(const Character& p, std::string_view trigger) {
  return p.triggerItemObj && p.triggerItemObj->name() == trigger;
}

// Ends the frame whenever the player stands by a pet and carries none.
bool pet(Character& p, Main& m) {
  if (!standsIn(p, "animal") || p.isDakko == people::carriedPet) return false;
  if (!p.animal) {
    engine::log::once("pet without record", "a pet trigger \"animal\" without its pet record: nothing offered");
    return false;
  }
  ::animal& a = *p.animal;
  const bool follows = a.goalNo == p.no;
  if (follows) p.showActionText1(Main::pickText("(A)carry (B)ByeBye", "(A)抱起 (B)再见"));
  else
    p.showActionText1(Main::pickText("(A)carry (B)follow me", "(A)抱起 (B)跟我来"));
  if (m.buttonB()) {
    if (follows) {
      p.playSound(m.se22);
      p.showTalkText("再见");  // the pet knows it in one language
      a.goalNo = -1;
    } else {
      p.say("Follow me", "跟我来");
      p.playSound(m.se22);
      a.goalNo = p.no;
    }
    a.isGoal = true;
  } else if (m.buttonA()) {
    p.playSound(m.se22);
    a.carry(p.no);
  }
  return true;
}

// The claw machine in reach, by its place in the director's list; -1 none.
int clawMachineAt(const Character& p) {
  if (!p.pickupItemObj) return -1;
  const std::string& name = p.pickupItemObj->name();
  for (size_t i = 0; i < CrawTrigger::kMachines.size(); ++i)
    if (name == CrawTrigger::kMachines[i]) return static_cast<int>(i);
  return -1;
}

bool clawMachine(Character& p, Main& m) {
  const int i = clawMachineAt(p);
  if (i < 0) return false;
  CrawTrigger* machine = static_cast<size_t>(i) < m.craw.size() ? m.craw[i].get() : nullptr;
  if (!machine) {
    engine::log::once("claw machine missing", std::string("the director has no claw machine for \"") +
                                                  CrawTrigger::kMachines[i] + "\": nothing offered");
    return false;
  }
  const float state = machine->crawState;
  if (state == CrawTrigger::kSideways) {
    p.showActionText1(Main::pickText("(A)DOWN", "(A)↓下降"));
    if (m.buttonA()) {
      p.playSound(m.se22);
      machine->crawState = CrawTrigger::kLowering;
    }
    return true;
  }
  if (state == CrawTrigger::kAway) {
    p.showActionText1(Main::pickText("(B)RIGHT", "(B)→右"));
    if (m.buttonB()) {
      p.playSound(m.se22);
      machine->crawState = CrawTrigger::kSideways;
    }
    return true;
  }
  if (state != CrawTrigger::kIdle) return false;  // the machine's own steps: nothing to press
  if (p.money < kPlayPrice) {
    p.showActionText1(Main::pickText("Not enough money($0.5)", "钱不够(50元)"));
    return true;
  }
  p.showActionText1(Main::pickText("(A)FORWARD($0.5)", "(A)↑前进(50元)"));
  if (m.buttonA()) {
    p.playSound(m.se11);
    p.money -= kPlayPrice;
    // The play is the machine's own, so it ends with the machine and outlasts whatever stops the
    // player's routines; a play stopped halfway would leave the machine stuck in its step.
    machine->startRoutine(machine->ToyCrawMoving());
  }
  return true;
}

// Never ends the frame: the same press may still act on what follows.
void pumpkinCure(Character& p, Main& m, const ActionFrame& f) {
  if (!f.nearestInReach() || !holds(p, "Pumpkin")) return;
  Character* zombie = Main::personAt(f.nearestNo);
  if (!zombie || zombie->isDead || !kind::isTurnedZombie(zombie->type)) return;
  p.showActionText1(Main::pickText("(A)Restore for human from zombie", "(A)将僵尸恢复成人类"));
  if (!m.buttonA()) return;
  p.playSound(m.se22);
  p.RestoreZombie(zombie->no);
  zombie->freeze = false;
  engine::destroy(p.holdItem.get());
  p.holdItem = nullptr;
  p.isItemHave = -1;
}

void injectBody(Character& p, Main& m, Character& body) {
  p.showActionText1(Main::pickText("(X)Injection", "(X)注入"));
  if (!m.buttonX()) return;
  p.playSound(m.se22);
  p.LookAtNow(body.no);
  const engine::Transform& me = p.transform();
  p.transform().setPosition(body.transform().position() - me.forward() * kBehind - me.right() * kLeft);
  if (!p.isCrouch) animTrigger(p.anim, "Punch");
  p.startRoutine(p.SyringeAttack(body.no));
}

// The part of a dead body the hand takes, by the body's rig; draw is 0, 1 or 2.
std::string dragPart(int bodyKind, int draw) {
  switch (bodyKind) {
    case kind::vuruzu:
    case kind::naoko:
    case kind::zombieVuruzu:
    case kind::zombieNaoko:
    case kind::zombieGirl: return draw == 1 ? "Knee_L" : draw == 2 ? "Knee_R" : "Root_M";
    case kind::divaz:
    case kind::zombieDivaz: return "RightKnee";
    case kind::badBoy:
    case kind::zombieBadBoy: return "RightLeg";
    case kind::zombieMan: return "Torso";
    default: return draw == 1 ? "RightFoot" : draw == 2 ? "Spine" : "LeftFoot";
  }
}

void dragBody(Character& p, Main& m, Character& body) {
  if (kind::isHuman(body.type) || body.isExit) {
    const std::string name = p.getName(body.no);
    p.showActionText1(Main::pickText("(A)Drag " + name + "(Dead)", "(A)拖拽 " + name + "(尸体)"));
  } else {
    p.showActionText1(Main::pickText("(A)Drag DeadZombie", "(A)拖拽死亡的僵尸"));
  }
  // A fresh look each frame would never let the head turn: it starts over only for a new body.
  if (p.lookTarget != body.no) p.LookAtTarget(body.no);
  if (!m.buttonA()) return;
  p.playSound(m.se22);
  if (body.o2 > 0) p.SplashBlood(body.playerHead.get());
  p.isDrag = body.no;
  p.isCrouch = true;
  animBool(p.anim, "Crouch", true);
  p.dragConnect(body.no, dragPart(body.type, engine::Random::range(0, 3)));
}

bool deadBody(Character& p, Main& m, const ActionFrame& f) {
  if (f.noNearest || f.nearestDistance >= kBodyNear || p.isDrag != -1 || p.isDrag2 != -1 || holds(p, "cart"))
    return false;
  Character* body = Main::personAt(f.nearestNo);
  if (!body || !body->isDead) return false;
  if (holds(p, "syringe") && p.syr && !p.syr->empty && body->no != p.isDakko && !p.isAnime("Punch"))
    injectBody(p, m, *body);
  else
    dragBody(p, m, *body);
  return true;
}

bool rubbishBox(Character& p, Main& m) {
  if (!standsIn(p, "trashbox2") || !holds(p, "tray")) return false;
  p.showActionText1(Main::pickText("(A)take out the trash", "(A)扔垃圾"));
  if (!m.buttonA()) return true;
  p.playSound(m.se22);
  engine::destroy(p.holdItem.get());
  p.holdItem = nullptr;
  p.isItemHave = -1;  // no code of a held item stays behind without the item
  return true;
}

bool basementDoor(Character& p, Main& m) {
  const bool down = standsIn(p, "basement");
  if (!down && !standsIn(p, "basement2")) return false;
  p.showActionText1(down ? Main::pickText("(A)go to basement", "(A)去地下室")
                         : Main::pickText("(A)return to my room", "(A)回到我的房间"));
  if (!m.buttonA()) return true;
  const size_t point = down ? kBasementPoint : kMyRoomPoint;
  const engine::SceneObject* to =
      p.main2 && point < p.main2->wayPoints.size() ? p.main2->wayPoints[point].get() : nullptr;
  if (!to) {
    engine::log::once("basement way point", "way point " + std::to_string(point) + " is missing: the player stays");
    return true;
  }
  p.playSound(m.se22);
  animBool(p.anim, "SitDown", false);
  animBool(p.anim, "Sleep", false);
  m.warp(&p, to->transform().position());
  return true;
}

bool gravelPile(Character& p, Main& m) {
  if (!standsIn(p, "gravel") || !p.sunaObj || !holds(p, "Shovel")) return false;
  const bool fill = p.sunaObj->flag;
  p.showActionText1(fill ? Main::pickText("(B)Fill", "(B)填埋") : Main::pickText("(A)Dig", "(A)挖掘"));
  if (!(fill ? m.buttonB() : m.buttonA())) return true;
  p.playSound(m.se36);
  animTrigger(p.anim, "Dig");
  p.startRoutine(p.DigFill());
  return true;
}

// Zombies about, and a classmate in reach holds a pistol with no round in it but a spare magazine.
bool classmatesReload(Character& p, Main& m, const ActionFrame& f) {
  if (!Main::isZombie || !f.nearestInReach() || f.nearestDistance <= kReachMin) return false;
  Character* mate = Main::personAt(f.nearestNo);
  if (!mate || !kind::isHuman(mate->type) || mate->isDead || !holds(*mate, "Pistol") || mate->reload >= 1 ||
      mate->magazine <= 0)
    return false;
  // The person's own number, unlike the talk prompts, which count from 1.
  p.showActionText1("(A) " + p.getName(mate->no) + "(#" + std::to_string(mate->no) + ") Reload");
  if (!m.buttonA()) return true;
  weapon* gun = mate->holdItem->getComponent<weapon>();
  if (!gun) {
    engine::log::once("pistol without weapon", "a held \"Pistol\" without its weapon record: nothing reloaded");
    return true;
  }
  mate->pointText("换弹", kWhite);
  mate->playSound(m.se9);
  mate->reload = gun->bullets = gun->maxBullets;
  --mate->magazine;
  --gun->magazine;
  mate->showTalkText("");
  return true;
}

}  // namespace

bool Character::petsAndBodiesLine(ActionFrame& f) {
  if (!main) return false;
  Main& m = *main;
  if (pet(*this, m) || clawMachine(*this, m)) return true;
  pumpkinCure(*this, m, f);
  return deadBody(*this, m, f) || rubbishBox(*this, m) || basementDoor(*this, m) || gravelPile(*this, m) ||
         classmatesReload(*this, m, f);
}
