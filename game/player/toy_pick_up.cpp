// Toys and throwables in reach: a soccer ball to dribble, balls, the racket and wands to pick up,
// dynamite, knife bundles and the bow, more knives or arrows for the held bundle, and the ski board to
// ride or carry. What nobody claims here falls to the general pick-up.
#include <string>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"
#include "game/danger/ball2.h"
#include "game/director/main.h"
#include "game/items/item_name.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/player/item_pick_up.h"

using engine::Vec3;
using pick_up::named;

namespace {

const Vec3 kDribbleOnBody(0, 0.15f, 0);  // the ball rolls at the feet, on the body's own origin

::ball2* bundleOf(engine::SceneObject& ob) {
  ::ball2* b = ob.getComponent<::ball2>();
  if (!b) engine::log::once("bundle without count " + ob.name(), "a \"" + ob.name() + "\" has no ball2 count");
  return b;
}

// Knives or arrows in reach poured into the held bundle of the same sort; the emptied one goes.
void restock(Character& player, Main& m) {
  engine::SceneObject* ground = player.pickupItemObj.get();
  ::ball2* held = bundleOf(*player.holdItem);
  ::ball2* more = bundleOf(*ground);
  if (!held || !more) return;
  player.playSound(m.se22);
  animBool(player.anim, "SitDown", false);
  animTrigger(player.anim, "Pickup");
  held->zansu += more->zansu;
  m.zanKnife = held->zansu;
  engine::destroy(ground);
  player.pickupItem = -1;
  player.pickupItemObj = nullptr;
}

// A bundle, or the bow, into the empty hand: its count goes up on the screen.
void takeBundle(Character& player, Main& m) {
  engine::SceneObject& ob = *player.pickupItemObj;
  pick_up::takeIntoHand(player);
  if (::ball2* b = bundleOf(ob)) m.zanKnife = b->zansu;
  pick_up::aimAidsOn(player);
}

}  // namespace

bool Character::toyPickUpLine(ActionFrame& f) {
  Main& m = *main;
  engine::SceneObject* ob = pickupItemObj.get();
  if (!ob) return false;
  const std::string& name = ob->name();
  const bool a = m.buttonA();
  const bool handFree = !holdItem && !f.pickupHeldByOther;
  const bool free = handFree && ob != holdItem2.get();

  if (name == "sball" && free) {
    showActionText1(Main::pickText("(A)dribble", "(A)运球"));
    if (!a) return true;
    playSound(m.se22);
    isItemHave = pickupItem;
    holdItem = ob;
    if (auto* rb = ob->getComponent<engine::RigidBody>()) rb->setKinematic(true);
    ob->transform().setParent(&transform(), false);
    ob->transform().setLocalPosition(kDribbleOnBody);
    pick_up::aimAidsOn(*this);
    return true;
  }

  std::string prompt;
  if ((name == "bball" || name == "vball") && free) prompt = Main::pickText("(A)Pick up ball", "(A)捡球");
  else if (name == "Racket" && free)
    prompt = Main::pickText("(A)Pick up Racket", "(A)捡球拍");
  else if (name == "Wand" && free)
    prompt = Main::pickText("(A)Pick up " + name, "(A)捡" + ItemName::Instance().GetName(name));
  if (!prompt.empty()) {
    showActionText1(prompt);
    if (!a) return true;
    pick_up::takeIntoHand(*this);
    pick_up::aimAidsOn(*this);
    return true;
  }

  // The dynamite stick goes live as it is taken; its code stays as it was.
  if (name == "Dynamite" && handFree) {
    showActionText1(Main::pickText("(A)Pick up dynamite", "(A)捡炸药"));
    if (!a) return true;
    playSound(m.se22);
    m.useDynamite = true;
    animBool(anim, "SitDown", false);
    animTrigger(anim, "Pickup");
    holdItem = ob;
    callLater(&Character::itemPickup, pick_up::kEquipDelay);
    return true;
  }

  // A bundle on the torso is no bundle in reach: it is neither taken nor poured out.
  const bool another = holdItem && ob != holdItem.get() && ob != holdItem2.get() && !f.pickupHeldByOther;
  struct Bundle {
    const char* ground;
    const char* held;  // the sort that takes more of it
    const char* takeEnglish;
    const char* takeChinese;
    const char* restockEnglish;
    const char* restockChinese;
  };
  static const Bundle kBundles[] = {
      {"ThrowingKnife", "ThrowingKnife", "(A)Pick up ThrowingKnife", "(A)捡飞刀", "(A)Restock ThrowingKnife",
       "(A)补充飞刀"},
      {"bow", "", "(A)Pick up bow", "(A)捡弓", "", ""},
      {"arrow", "bow", "", "", "(A)Restock arrow", "(A)补充箭"},
  };
  for (const Bundle& b : kBundles) {
    if (name != b.ground) continue;
    if (*b.takeEnglish && handFree) {
      showActionText1(Main::pickText(b.takeEnglish, b.takeChinese));
      if (a) takeBundle(*this, m);
      return true;
    }
    if (*b.held && another && named(holdItem, b.held)) {
      showActionText1(Main::pickText(b.restockEnglish, b.restockChinese));
      if (a) restock(*this, m);
      return true;
    }
  }

  const bool anySki = named(holdItem, "Ski") || named(holdItem2, "Ski");
  if (!isSki && name == "Ski" && !anySki) {
    showActionText1(Main::pickText("Board\n(A)Ride (B)Pick up", "滑板\n(A)骑 (B)捡"));
    engine::SceneObject* trailAt = FindDeep(ob, "SkiTrail");
    engine::render::TrailRenderer* trail = trailAt ? trailAt->getComponent<engine::render::TrailRenderer>() : nullptr;
    if ((a || m.buttonB()) && !trail) engine::log::once("ski without trail", "a ski board has no \"SkiTrail\" trail");
    if (a) {
      auto* rb = ob->getComponent<engine::RigidBody>();
      if (!rb) {
        engine::log::once("ski without body", "a ski board has no rigid body to ride on");
        return true;
      }
      skiTrail = trail;
      if (trail) trail->setEnabled(true);
      playSound(m.se22);
      animFloat(anim, "speed", 0);
      ob->transform().setRotation(transform().rotation());
      standOnBoard(*ob, Vec3(0));
      skiRb = rb;
      isSki = true;
      return true;
    }
    // The board is carried in an empty hand only: a held item would be left hanging there.
    if (m.buttonB() && !holdItem) {
      if (trail) trail->setEnabled(false);
      pick_up::takeIntoHand(*this);
    }
    return true;
  }
  return false;
}
