// The shared spots of the registry, taken by the player as by everyone: the men's toilet seats and
// urinals, the library chairs with the piano stool, the council room's chairs and the chairs by the sea
// with the bench for two. A free spot is the player's once its holder entry has the player's number;
// the spot is the object in reach itself, and its name only chooses the pose.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/schedule/toilets.h"
#include "game/vocab/bladder.h"

using engine::Vec3;

namespace {

constexpr float kIntoToilet = 0.2f;  // m along the toilet's forward: back onto a seat, up to a urinal
constexpr float kSeatRaise = 0.16f, kUrinalRaise = 0.24f;
constexpr float kMoodOfRelief = 10;
constexpr int kDraws = 10000, kNapBelow = 5000;  // on a lounge chair: a nap on the side, else asleep
constexpr float kSleepTilt = 15;                 // degrees about the player's own x axis
constexpr float kLoungeLift = 0.2f;
constexpr float kLoverBeside = 0.4f, kLoverDown = 0.46f;  // the lover's place on the bench, from the player's

// The first entry of the list that is the object and is free; -1 none.
int freeSpot(const std::vector<Main2::ObjectRef>& spots, const std::vector<int>& holders,
             const engine::SceneObject& ob) {
  for (size_t i = 0; i < spots.size() && i < holders.size(); ++i)
    if (spots[i].get() == &ob && holders[i] == -1) return static_cast<int>(i);
  return -1;
}

// The spot is the player's; the player stops and stands straight first.
void take(Character& p, int& holder, bool wakes) {
  holder = p.no;
  p.playSound(p.main->se22);
  animFloat(p.anim, "speed", 0);
  animBool(p.anim, "Crouch", false);
  p.isCrouch = false;
  if (wakes) animBool(p.anim, "Sleep", false);
}

void sayGood(Character& p) { p.say("good", "爽"); }

void relief(Character& p) {
  toilets::relieve(p);
  sayGood(p);
  p.emotion += kMoodOfRelief;
}

// On the toilet facing out of it: a seat is sat on from in front of it, a urinal stood at.
void atTheToilet(Character& p, const engine::SceneObject& toilet, bool seat) {
  engine::Transform& t = p.transform();
  const engine::Transform& at = toilet.transform();
  t.setPositionAndRotation(at.position(), at.rotation());
  t.rotate(Vec3(0, 180, 0));
  const Vec3 along = at.forward() * (seat ? -kIntoToilet : kIntoToilet);
  t.setPosition(Character::getPosWithY(t.position() + along, seat ? kSeatRaise : kUrinalRaise));
}

void sit(Character& p) {
  animBool(p.anim, "SitDown", true);
  p.isSitdown = true;
}

// On the chair's facing, `forward` m before it and raised by `up` (lowered when negative).
void onTheChair(Character& p, const engine::SceneObject& chair, float forward, float up) {
  const engine::Transform& at = chair.transform();
  p.transform().setRotation(at.rotation());
  p.transform().setPosition(Character::getPosWithY(at.position() + at.forward() * forward, up));
}

void libraryChair(Character& p, const engine::SceneObject& chair) {
  sit(p);
  const std::string& name = chair.name();
  if (name == "pianoChair") {
    animBool(p.anim, "typing", true);
    p.main->playMusic = 1;
    onTheChair(p, chair, 0.2f, 0.2f);
  } else if (name == "chair01") {
    onTheChair(p, chair, 0.25f, -0.5f);
  } else {
    onTheChair(p, chair, 0.3f, 0.1f);
  }
}

void councilChair(Character& p, const engine::SceneObject& chair) {
  const std::string& name = chair.name();
  const bool typing = name == "typingChair";
  animBool(p.anim, "typing", typing);
  animBool(p.anim, "SitDown", !typing);
  p.isSitdown = true;
  if (typing || name == "chair01") onTheChair(p, chair, 0.2f, kSeatRaise);
  else
    onTheChair(p, chair, 0.3f, 0.1f);
}

// The lover comes to sit at the player's right, on the bench's facing.
void besideOnTheBench(Character& p, Character& lover, const engine::SceneObject& bench) {
  p.ridingLover = lover.no;
  const engine::Transform& t = p.transform();
  // Lowered with the floor kept: on a bench set on the ground the lover stays on the ground.
  lover.transform().setPositionAndRotation(Character::getPosWithY(t.position() + t.right() * kLoverBeside, -kLoverDown),
                                           bench.transform().rotation());
  animBool(lover.anim, "SitDown", true);
  lover.wait = true;
  animFloat(lover.anim, "speed", 0);
  animBool(lover.anim, "Crouch", false);
  lover.isCrouch = false;
  lover.isSitdown = true;
}

void seaChair(Character& p, const engine::SceneObject& chair) {
  p.isCrouch = false;
  p.isSitdown = true;
  engine::Transform& t = p.transform();
  t.setPositionAndRotation(chair.transform().position(), chair.transform().rotation());
  const std::string& name = chair.name();
  if (name == "loungeChair") {
    if (engine::Random::range(0, kDraws) < kNapBelow) {
      animFloat(p.anim, "speed", 0);
      animFadeNow(p.anim, "Sleep2");
      p.isPoseDanceAnime = true;
      t.rotate(Vec3(0, 180, 0));
    } else {
      animBool(p.anim, "Sleep", true);
      t.rotate(Vec3(0, 180, 0));
      t.rotate(Vec3(kSleepTilt, 0, 0));
    }
    t.setPosition(Character::getPosWithY(t.position(), kLoungeLift));
    return;
  }
  animBool(p.anim, "SitDown", true);
  if (name != "Bench") return;
  if (Character* lover = Main::personAt(Main::getLover(p.no))) besideOnTheBench(p, *lover, chair);
}

}  // namespace

bool Character::toiletAndSeatLine(ActionFrame&) {
  engine::SceneObject* ob = pickupItemObj.get();
  if (!ob) return false;
  if (!main2) {
    engine::log::once("no Main2", "the shared spots' registry \"/Main2\" is not in the scene: no spot is offered");
    return false;
  }
  Main2& spots = *main2;
  Main& m = *main;
  const std::string& name = ob->name();

  const int toilet = freeSpot(spots.mensToilets, spots.mensToiletsOwn, *ob);
  if (toilet >= 0 && name == "wct") {
    showActionText1(Main::pickText("(A)Sit down", "(A)坐下"));
    if (!m.buttonA()) return true;
    take(*this, spots.mensToiletsOwn[toilet], true);
    atTheToilet(*this, *ob, true);
    sit(*this);
    if (urine > bladder::mensRelief) relief(*this);
    return true;
  }
  if (toilet >= 0 && name == "toilet02" && urine > bladder::mensRelief) {
    showActionText1(Main::pickText("(A)Pee", "(A)小便"));
    if (!m.buttonA()) return true;
    take(*this, spots.mensToiletsOwn[toilet], true);
    atTheToilet(*this, *ob, false);
    if (sex == 1) {
      relief(*this);
      return true;
    }
    isSitdown = true;
    animBool(anim, "APPREHENDED", true);
    engine::Templates::create("Urine", (playerHipmaster ? playerHipmaster->transform() : transform()).position());
    urine = 0;
    wow(false);
    sayGood(*this);
    return true;
  }

  struct Chairs {
    std::vector<Main2::ObjectRef>& spots;
    std::vector<int>& holders;
    void (*seat)(Character&, const engine::SceneObject&);
    bool wakes;
  };
  const Chairs lists[] = {{spots.libChairs, spots.libChairsOwn, libraryChair, true},
                          {spots.CouncilChairs, spots.CouncilChairsOwn, councilChair, true},
                          {spots.SeaChairs, spots.SeaChairsOwn, seaChair, false}};
  for (const Chairs& c : lists) {
    const int i = freeSpot(c.spots, c.holders, *ob);
    if (i < 0) continue;
    showActionText1(Main::pickText("(A)Sit Down", "(A)坐下"));
    if (!m.buttonA()) return true;
    take(*this, c.holders[i], c.wakes);
    c.seat(*this, *ob);
    return true;
  }
  return false;
}
