// What the player can do with the object in reach by its name: the photo booth, the Ferris wheel, the
// swings, money lying about, the house doors, beds and sofas, a school desk, the vaulting horse and the
// cart; and whether somebody else holds that object, which the pick-up prompts after this read.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/items/item_name.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/vocab/tags.h"
#include "game/world/desk.h"

using engine::Vec3;

namespace {

// Turns the sine used as a swing angle from radians into degrees.
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kSwing2Seat = -0.8f;  // the second swing's seat hangs lower
constexpr int kGondolas = 12;
constexpr float kDegreesPerGondola = 30;
const Vec3 kUnderGondola(0, -1, 0);
const Vec3 kInDesk(0, 0.542f, -0.058f);

// The gondola at the boarding place for the wheel's angle.
int gondolaAt(float wheelDegrees) {
  // Adding 0.5 rounds to the nearest 30 degree step. At 90 degrees k is 3 and gondola 3 is at the
  // platform; at 200 degrees k is 7, 6 - 7 is negative, and the wrap gives 18 - 7 = 11. Angles of
  // 0 and 360 both give 6.
  const int k = static_cast<int>(wheelDegrees / kDegreesPerGondola + 0.5f);
  int g = kGondolas / 2 - k;
  if (g < 0) g = kGondolas + kGondolas / 2 - k;
  return std::min(g, kGondolas - 1);
}

// Money is picked up on contact: its base plus -5..29.
int moneyWorth(const std::string& name) {
  // Zero means the name is not money. The smallest real worth is 60 - 5 = 55, so the caller can
  // test for more than zero.
  int base = 0;
  if (name == "Coin") base = 60;
  else if (name == "Dollar_bag")
    base = 120;
  else if (name == "Gold_bar")
    base = 180;
  else
    return 0;
  return base + engine::Random::range(-5, 30);
}

// The clock counts seconds and its sine is the angle in radians, so the seat swings about 57
// degrees each way with a period near 6.3 seconds. The rider's local position is written again
// each frame, which holds them on the seat against other movement.
void swingUpkeep(Character& player, bool on, float& clock, engine::SceneObject* seat, float seatY) {
  if (!on) return;
  clock += engine::Time::frameTime();
  if (seat) seat->transform().setLocalRotation(engine::euler(std::sin(clock) * kDegreesPerRadian, 0, 0));
  player.transform().setLocalPosition(Vec3(0, seatY, 0));
}

// Parenting makes the person follow the object's motion from here on; the local offset must
// therefore be set after the parent.
void sitUnder(Character& player, engine::SceneObject& parent, float y) {
  player.transform().setParent(&parent.transform(), false);
  player.transform().setLocalPosition(Vec3(0, y, 0));
  player.transform().setRotation(parent.transform().rotation());
}

// Uses the place of the object's parent when it has one, and the object's own place otherwise.
void placeOn(Character& player, engine::SceneObject& thing) {
  const engine::Transform* where = thing.transform().parent();
  if (!where) where = &thing.transform();
  player.transform().setPositionAndRotation(where->position(), where->rotation());
}

// Main::ch and Main::chcc share one index per person, so an empty slot in ch skips that person.
// Both the item in hand and the stored one count as held.
bool heldByAnotherPerson(const Character& player, const engine::SceneObject& ob) {
  for (size_t i = 0; i < Main::chcc.size(); ++i) {
    if (static_cast<int>(i) == player.no || !Main::ch[i]) continue;
    const Character* c = Main::chcc[i].get();
    if (c && (c->holdItem.get() == &ob || c->holdItem2.get() == &ob)) return true;
  }
  return false;
}

}  // namespace

// Returns true when the object in reach has used up this step, and false to let later prompts run.
// Branches are tried in order and mostly return at once, so the ones above the swing upkeep skip
// it for that frame.
bool Character::furnitureLine(ActionFrame& f) {
  Main& m = *main;
  engine::SceneObject* ob = pickupItemObj.get();
  // With nothing in reach the name is empty and `a` is false, so the name tests below fail and
  // their branches may use ob without checking it.
  const std::string name = ob ? ob->name() : "";
  const bool a = ob && m.buttonA();

  if (name == "precra") {
    showActionText1(Main::pickText("(A)use photo Booth", "(A)使用写真机"));
    if (a) m.inPrecra = true;
    return true;
  }
  if (name == "kanran") {
    showActionText1(Main::pickText("(A)Ride the ferris wheel", "(A)坐摩天轮"));
    // Worked out again each frame, so the player boards the gondola that is at the platform when
    // the button is pressed.
    const int g = gondolaAt(m.kanranAxisAngle);
    engine::SceneObject* gondola = g < static_cast<int>(m.kanranGondra.size()) ? m.kanranGondra[g].get() : nullptr;
    if (a) {
      playSound(m.se22);
      if (gondola) {
        transform().setParent(&gondola->transform(), false);
        transform().setLocalPosition(kUnderGondola);
        isBus = true;
        busName = "FerrisWheel";
      } else {
        engine::log::once("no gondola", "the Ferris wheel has no gondola " + std::to_string(g) + " to board");
      }
    }
    return true;
  }

  // Runs before the name tests for swings, so a ride goes on even when no swing is in reach.
  swingUpkeep(*this, m.onSwing, m.swing_axis, m.swing.get(), 0);
  swingUpkeep(*this, m.onSwing2, m.swing_axis2, m.swing2.get(), kSwing2Seat);
  if ((name == "swing" && !m.onSwing) || (name == "swing2" && !m.onSwing2)) {
    showActionText1(Main::pickText("(A)play on a swing", "(A)荡秋千"));
    if (!a) return true;
    playSound(m.se22);
    if (name == "swing") {
      sitUnder(*this, *ob, 0);
      m.onSwing = true;
      // A clock of zero starts the ride with the seat hanging straight, since the sine of zero is
      // zero.
      m.swing_axis = 0;
    } else {
      animBool(anim, "SitDown", true);
      isSitdown = true;
      sitUnder(*this, *ob, kSwing2Seat);
      m.onSwing2 = true;
      m.swing_axis2 = 0;
    }
    return true;
  }
  // Money needs no button. The object is destroyed, so the other pick-up fields are emptied with
  // it and no later step acts on something that is gone.
  if (const int worth = ob ? moneyWorth(name) : 0; worth > 0) {
    money += worth;
    playSound(m.se10);
    engine::destroy(ob);
    pickupItemObj = nullptr;
    pickupMed = nullptr;
    pickupChair = nullptr;
    pickupBuy = nullptr;
    triggerItemObj = nullptr;
    sunaObj = nullptr;
    pickupItem = -1;
    return true;
  }
  if (name == "0door") {
    const engine::Transform& door = ob->transform();
    // Moves the player through the door: 2 along its forward axis when outside, 2 the other way
    // when inside, and half a unit to its right in both cases.
    const float along = m.inRoom ? -2.f : 2.f;
    showActionText1(m.inRoom ? Main::pickText("(A)go out of house", "(A)走出家门")
                             : Main::pickText("(A)enter house", "(A)进入房子"));
    if (a) {
      playSound(m.se22);
      transform().setPosition(door.position() + door.forward() * along + door.right() * 0.5f);
    }
    return true;
  }
  // Once asleep the test fails, so the prompt disappears and the step falls through to the code
  // below.
  if (name == "0bed" && !isSleep) {
    showActionText1(Main::pickText("(A)Sleep", "(A)睡觉"));
    if (a) {
      playSound(m.se22);
      placeOn(*this, *ob);
      animFloat(anim, "speed", 0);
      animBool(anim, "Crouch", false);
      animBool(anim, "Sleep", true);
      isCrouch = isSitdown = false;
      isSleep = true;
    }
    return true;
  }
  if (name == "0sofa" && !isSitdown) {
    showActionText1(Main::pickText("(A)Sit down", "(A)坐下"));
    if (a) {
      playSound(m.se22);
      placeOn(*this, *ob);
      animBool(anim, "SitDown", true);
      animBool(anim, "Crouch", false);
      isCrouch = false;
      isSitdown = true;
    }
    return true;
  }
  if (name == "schoolDesk" && holdItem) {
    const std::string held = holdItem->name();
    showActionText1(Main::English ? "(A)Put " + held + " in the desk"
                                  : "(A)将 " + ItemName::Instance().GetName(held) + "放入桌子里");
    desk* d = ob->transform().parent() ? ob->transform().parent()->object().getComponent<desk>() : nullptr;
    if (a && !d) engine::log::once("desk without record", "a school desk's trigger has no desk record above it");
    // A desk holds one item: if it is already full, the prompt still shows but the player keeps
    // what is in hand.
    if (a && d && !d->item) {
      playSound(m.se22);
      d->item = holdItem;
      holdItem->transform().setParent(&d->object().transform(), false);
      holdItem->transform().setLocalRotation(engine::kIdentity);
      holdItem->transform().setLocalPosition(kInDesk);
      // Emptied last, because the lines above still place the item through holdItem.
      holdItem = nullptr;
      isItemHave = -1;
    }
    return true;
  }
  if (name == "vaulting horse") {
    showActionText1("(A)跳箱子 ");
    if (a) startRoutine(tobibako());
    return true;
  }

  // Reached only when no branch above returned. Objects named "item" and cafe food are not checked
  // for another holder.
  f.pickupHeldByOther = ob && name != "item" && ob->tag() != tags::cafeFood && heldByAnotherPerson(*this, *ob);
  if (name == "cart" && !holdItem) {
    showActionText1(Main::pickText("(A)use cart ", "(A)使用手推车"));
    if (!a) return true;
    playSound(m.se22);
    // Anyone else pushing this cart loses it before the player takes it, so two people do not hold
    // it at once. Their isItemHave goes to -1 together with holdItem to keep the pair in step.
    for (size_t i = 0; i < Main::chcc.size(); ++i) {
      Character* c = Main::chcc[i].get();
      if (static_cast<int>(i) == no || !Main::ch[i] || !c || c->holdItem.get() != ob) continue;
      c->holdItem = nullptr;
      c->isItemHave = -1;
    }
    isItemHave = pickupItem;
    holdItem = pickupItemObj;
    itemEquipRightHand(ob);
    return true;
  }
  return false;
}
