// The looks, height, needs, health and money each kind of person starts with, a few named people's
// fixed looks and accessories, the students' classroom chairs, and the binding of skin and head.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/person/uniform_by_number.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

using engine::Random;

// The integer range leaves out its upper end, hence b + 1: integer(2, 3) yields 2 or 3.
int integer(int a, int b) { return Random::range(a, b + 1); }  // a..b inclusive
float value(float a, float b) { return Random::range(a, b); }
// 3000 of 10000 values, so 30 % come out mirrored.
bool mirrorDraw() { return Random::range(0, 10000) < 3000; }
// 10 % style 2, 9 % style 1, 81 % none.
int glassesDraw() {
  // Two independent draws, with y tested first: style 2 takes 10 %, and style 1 gets a tenth of
  // the remaining 90 %, which is 9 %.
  const int x = Random::range(0, 10000);
  const int y = Random::range(0, 10000);
  return y < 1000 ? 2 : x < 1000 ? 1 : 0;
}

void scaleTo(engine::SceneObject& ob, float height) { ob.transform().setLocalScale(engine::Vec3(height)); }

// What the kinds that start the day at random draw for their needs and health (hunger 0 to 30, urine
// 0 to urineMax, health hpMin to hpMax), and the money they carry.
struct DrawnStart {
  int kind;
  float urineMax, hpMin, hpMax;
  int money;
};
constexpr DrawnStart kDrawnStarts[] = {
    {kind::student, 75, 50, 100, 1000}, {kind::classTeacher, 75, 50, 100, 2000}, {kind::clerk, 75, 50, 100, 2000},
    {kind::crowd, 75, 50, 100, 1000},   {kind::crowd2, 75, 50, 100, 1000},       {kind::vuruzu, 50, 100, 200, 500},
    {kind::badGirl, 50, 200, 300, 500}, {kind::naoko, 50, 50, 100, 500},         {kind::badBoy, 50, 200, 300, 500},
    {kind::divaz, 50, 100, 200, 1000},
};

// The drawn health also becomes the maximum, so everyone starts at full health: a student who
// draws 73 has hp 73 and hpMax 73. A kind without a row keeps its values.
void drawStart(Character& c) {
  for (const DrawnStart& s : kDrawnStarts) {
    if (s.kind != c.type) continue;
    c.hungry = value(0, 30);
    c.urine = value(0, s.urineMax);
    c.hp = value(s.hpMin, s.hpMax);
    c.hpMax = c.hp;
    c.money = s.money;
    return;
  }
}

// The tables fill this by position, so the field order matters: {0, 4, true, 2, 2, 0, 10} is sex
// 0, hair 4, mirrored, hair and eye colour 2, no glasses, costume 10.
struct Look {
  int sex, hairNo;
  bool rev;
  int hairColor, eyeColor, megane, cosNo;
};

void setLook(Character& c, const Look& l) {
  c.sex = l.sex;
  c.hairNo = l.hairNo;
  c.rev = l.rev;
  c.hairColor = l.hairColor;
  c.eyeColor = l.eyeColor;
  c.megane = l.megane;
  c.cosNo = l.cosNo;
}

// The principal, the nurse, the lecturer and the hairdresser start every day the same.
struct FixedStart {
  int kind;
  Look look;
  float inteli, height;
  int money;
};
constexpr FixedStart kFixedStarts[] = {
    {kind::principal, {0, 2, false, 0, 0, 1, 2}, 50, 1.05f, 4000},
    {kind::nurse, {0, 2, false, 0, 0, 1, 12}, 30, 1.05f, 2000},
    {kind::lecturer, {1, 1, false, 0, 0, 2, 12}, 30, 1.1f, 2000},
    {kind::hairdresser, {1, 3, false, 1, 0, 0, 12}, 30, 1.05f, 2000},
};

// Null means the kind has no fixed start, which sends kindLooks on to its switch.
const FixedStart* fixedStartOf(int k) {
  for (const FixedStart& s : kFixedStarts)
    if (s.kind == k) return &s;
  return nullptr;
}

// Persons whose hair and costume are their own rather than their kind's.
struct OwnLook {
  int no, kind;
  int cosNo, hairNo, hairColor;
};
constexpr OwnLook kOwnLooks[] = {
    {people::badGirl, kind::badGirl, 41, 26, 0},
    {people::naoko2, kind::naoko, 2, 25, 0},
    {people::fastFoodNaoko, kind::naoko, 1, 26, 2},
    {people::clothesShopNaoko, kind::naoko, 3, 36, 0},
};

// Number and kind must both match, so a person of another kind in that slot is left alone. It
// overwrites the kind's defaults and therefore has to run after them.
void ownLook(Character& c, int n) {
  for (const OwnLook& l : kOwnLooks) {
    if (l.no != n || l.kind != c.type) continue;
    c.cosNo = l.cosNo;
    c.hairNo = l.hairNo;
    c.hairColor = l.hairColor;
  }
}

struct BoyLook {
  int no, hairColor, eyeColor, megane;
};
// A row of zeros still matters: boy 14 is held to eye colour 0 and no glasses, where an unlisted
// boy would draw both.
constexpr BoyLook kBoyLooks[] = {{7, 1, 1, 1},  {14, 0, 0, 0}, {22, 2, 2, 0}, {30, 3, 3, 0},
                                 {34, 1, 1, 2}, {36, 0, 0, 1}, {40, 4, 4, 1}, {45, 4, 4, 0}};

// Gives null both when no part matches the name and when the matching part has no renderer.
engine::Ref<engine::render::MeshRenderer> skinOf(engine::SceneObject& root, const char* part) {
  engine::SceneObject* ob = engine::findDeepByNamePart(&root, part);
  return ob ? ob->getComponent<engine::render::MeshRenderer>() : nullptr;
}

// The delinquents carry the scene's item 3 unless their hands are already full.
void armDelinquent(Main& main, Character& c) {
  if (c.holdItem) return;
  // The list needs at least four entries and a name in entry 3; otherwise the delinquents go
  // empty-handed.
  if (main.gameItems.size() <= 3 || main.gameItems[3].empty()) {
    engine::log::once("gameItems3", "setCharaStatus: no item 3 for the delinquents to carry");
    return;
  }
  auto item = engine::Templates::create(main.gameItems[3]);
  if (!item) return;
  removeCloneSuffix(item.get());
  c.itemEquipRightHand(item.get());
  // With the item recorded, a later call stops at the first check instead of creating a second
  // one.
  c.holdItem = item;
}

// The player's looks come from the saved settings, student 3 has a fixed look, and the rest split
// by sex. Only a sex of 1 that is already set leads to the boys' branch; any other value becomes
// 0.
void student(Main& main, int n, Character& c, engine::SceneObject& ob) {
  // Students beyond the end of the height table get 1.
  const float height = n < static_cast<int>(main.sincho.size()) ? main.sincho[n] : 1.0f;
  if (n == main.playerNo) {
    const Main::envData& e = main.env1;
    c.cosNo = e.cosNo;
    c.sex = e.sex;
    c.rev = e.rev;
    c.hairNo = e.hairNo;
    c.megane = e.megane;
    c.eyeColor = e.eyeColor;
    c.hairColor = e.hairColor;
    c.clubNo = e.clubNo;
    // A saved hat number that is no longer valid falls back to 0.
    c.hatNo = main.validHatNo(e.hatNo) ? e.hatNo : 0;
    c.nekoMimi = e.nekoMimi;
    c.height = 1;
  } else if (n == 3) {
    setLook(c, {0, 4, true, 2, 2, 0, 10});
    c.height = 1;
  } else if (c.sex != 1) {
    c.sex = 0;
    c.hairNo = integer(2, 6);
    // A draw of 6 stands for style 14, so the possible styles are 2, 3, 4, 5 and 14.
    if (c.hairNo == 6) c.hairNo = 14;
    c.hairColor = integer(0, 7);
    c.eyeColor = integer(0, 5);
    c.rev = mirrorDraw();
    c.megane = glassesDraw();
    c.cosNo = girlsSummerUniform(n);
    c.height = height;
  } else {
    c.hairNo = 0;
    c.rev = false;
    c.cosNo = 0;
    c.height = height;
    const BoyLook* fixed = nullptr;
    for (const auto& b : kBoyLooks)
      if (b.no == n) fixed = &b;
    if (fixed) {
      c.hairColor = fixed->hairColor;
      c.eyeColor = fixed->eyeColor;
      c.megane = fixed->megane;
    } else {
      c.hairColor = 0;
      c.eyeColor = integer(0, 4);
      c.megane = glassesDraw();
    }
  }
  if (n != main.playerNo) scaleTo(ob, c.height);
  main.registerStudentChair(n);
  drawStart(c);
}

// Nothing is drawn at random here: needs are 10 and health is 100 on each call. The look is set
// first because the hairdresser's hair is built from it at the end.
void fixedStart(Main& main, int n, Character& c, engine::SceneObject& ob, const FixedStart& s) {
  setLook(c, s.look);
  c.inteli = s.inteli;
  c.height = s.height;
  scaleTo(ob, c.height);
  c.hungry = 10;
  c.urine = 10;
  c.hp = 100;
  c.hpMax = c.hp;
  c.money = s.money;
  if (c.type == kind::hairdresser) main.setupHair(n, c.hairNo, c.rev, c.hairColor, c.eyeColor, c.megane, c.cosNo);
}

// The fixed starts are tried before the switch, so a kind listed there never reaches a case below.
void kindLooks(Main& main, int n, Character& c, engine::SceneObject& ob) {
  if (const FixedStart* s = fixedStartOf(c.type)) return fixedStart(main, n, c, ob, *s);
  switch (c.type) {
    case kind::student: return student(main, n, c, ob);
    case kind::classTeacher:
    case kind::clerk: {
      c.sex = 0;
      c.hairNo = 2;
      c.rev = mirrorDraw();
      c.hairColor = integer(2, 3);
      c.eyeColor = integer(0, 4);
      // Never 0, so class teachers and clerks wear glasses without exception.
      c.megane = integer(1, 2);
      c.cosNo = 2;
      c.inteli = 30;
      c.height = 1.05f;
      scaleTo(ob, c.height);
      drawStart(c);
      return;
    }
    case kind::crowd:
    case kind::crowd2: {
      c.sex = 0;
      c.hairNo = integer(2, 6);
      c.hairColor = integer(0, 7);
      c.eyeColor = integer(0, 5);
      c.rev = mirrorDraw();
      c.megane = glassesDraw();
      c.cosNo = 7;
      c.height = value(1, 1.05f);
      scaleTo(ob, c.height);
      drawStart(c);
      // The crowd gathers around this waypoint; without it they stay where they were created.
      if (auto mob = engine::find("WayPoint/mob3"))
        ob.transform().setPosition(mob->transform().position() + main.getStartPos(&ob, 0.5f));
      return;
    }
    case kind::vuruzu: {
      c.sex = 0;
      c.hairNo = integer(18, 33);
      c.hairColor = integer(0, 11);
      drawStart(c);
      c.model = 3;
      // The first of a run of neighbouring numbers becomes captain. If 70, 71 and 72 are all of
      // this kind, 70 gets hair 22 and is stored in captainVuruzu, while 71 and 72 keep their
      // drawn hair. A later separate run replaces the stored captain.
      const Character* before = Main::personAt(n - 1);
      const bool followsOfficer = before && before->type == kind::vuruzu;
      if (!followsOfficer) {
        main.captainVuruzu = n;
        c.hairNo = 22;
      }
      // bindSkinAndHead leaves this kind out, so its head is bound here.
      c.playerHead = engine::findDeepByName(&ob, "Head_M");
      main.setupHair(n, c.hairNo, c.rev, c.hairColor, c.eyeColor, c.megane, c.cosNo);
      c.wearNew("Soldier_helmet");
      return;
    }
    case kind::badGirl: {
      c.sex = 0;
      c.hairNo = 34;
      c.hairColor = 11;
      c.eyeColor = 8;
      c.cosNo = 37;
      drawStart(c);
      // For people::badGirl this replaces costume 37, hair 34 and colour 11 with 41, 26 and 0.
      ownLook(c, n);
      armDelinquent(main, c);
      return;
    }
    case kind::naoko: {
      c.sex = 0;
      c.hairNo = 23;
      c.hairColor = 0;
      c.cosNo = 0;
      drawStart(c);
      c.model = 2;
      // Must come before setupHair below, which is passed the hair and costume numbers as they
      // stand at that moment.
      ownLook(c, n);
      c.wearNew(n == people::clothesShopNaoko ? "hats/Tsuyu_hat" : "hairband");
      main.setupHair(n, c.hairNo, c.rev, c.hairColor, c.eyeColor, c.megane, c.cosNo);
      return;
    }
    case kind::badBoy:
      c.sex = 1;
      drawStart(c);
      armDelinquent(main, c);
      return;
    case kind::divaz:
      c.sex = 0;
      drawStart(c);
      return;
    case kind::zombieMan:
      c.sex = 1;
      c.hungry = value(0, 30);
      c.urine = 0;
      c.hp = value(50, 100);
      c.hpMax = c.hp;
      c.money = 300;
      // Scattered around where it already stands, not around a waypoint as the crowd is.
      ob.transform().setPosition(ob.transform().position() + main.getStartPos(&ob, 8));
      return;
    default: return;
  }
}

// Runs after kindLooks because the part names depend on the sex and model set there. References
// that are already bound are kept, so a repeated call does not rebind them.
void bindSkinAndHead(Character& c, engine::SceneObject& ob) {
  if (kind::isHuman(c.type) && c.type != kind::vuruzu && c.type != kind::naoko) {
    if (!c.skinRender) {
      if (c.sex == 1) c.skinRender = skinOf(ob, "m01_schoolwear_000_h");
      else if (c.model <= 1)
        c.skinRender = skinOf(ob, "f02_h_Merged");
    }
    // Someone of model 2 or above whose sex is not 1 needs the exact name "Head_M"; for the others
    // a name containing "Head" is enough.
    if (!c.playerHead)
      c.playerHead =
          c.sex != 1 && c.model >= 2 ? engine::findDeepByName(&ob, "Head_M") : engine::findDeepByNamePart(&ob, "Head");
  } else if (c.type == kind::zombieMan && !c.skinRender) {
    c.skinRender = skinOf(ob, "U_Char");
  }
}

}  // namespace

// Sets up everyone from number first to the end of the list, so people added later can be prepared
// without redrawing those before them. A negative first starts at 0, and empty slots are skipped.
void Main::setCharaStatus(int first) {
  for (int n = std::max(first, 0); n < static_cast<int>(ch.size()); ++n) {
    Character* found = personAt(n);
    if (!ch[n] || !found) continue;
    engine::SceneObject& ob = *ch[n];
    Character& c = *found;
    // With several clerks or nurses the highest number wins, as each one overwrites the last.
    if (c.type == kind::clerk) shopperNo = n;
    if (c.type == kind::nurse) nurseNo = n;
    if (c.no == people::crowd2) shopperNo2 = n;
    // A default for the kinds whose case sets no height, such as the delinquents; it has to
    // precede kindLooks or it would wipe the heights set there.
    c.height = 1;
    kindLooks(*this, n, c, ob);
    bindSkinAndHead(c, ob);
    if (kind::isSchool(c.type)) setStartPos(c.type, n);
  }
}

// Student n sits at "/School/ClassRoom (n / 8)/Chair (n % 8)", the first room and chair unnumbered.
// A missing chair still takes its place in the list, so every later student keeps its own.
void Main::registerStudentChair(int n) {
  // With eight students to a room, student 19 gets room 2 and seat 3: "/School/ClassRoom (2)/Chair
  // (3)".
  const int room = n / classStudentMax, seat = n % classStudentMax;
  const std::string roomName = room == 0 ? "ClassRoom" : "ClassRoom (" + std::to_string(room) + ")";
  const std::string chairName = seat == 0 ? "Chair" : "Chair (" + std::to_string(seat) + ")";
  auto chair = engine::find("/School/" + roomName + "/" + chairName);
  if (!chair) engine::log::warn("studentChairAdd failed");
  // This appends and does not write to slot n, while getMyDesk indexes by number. Students must
  // therefore be registered in number order from 0, once each.
  studentChair.push_back(chair);
}

// Adds to the list without clearing it, so it has to start from an empty one for chairs and
// numbers to line up.
void Main::setStudentChairs() {
  for (int n = 0; n < static_cast<int>(chcc.size()); ++n)
    if (chcc[n] && chcc[n]->type == kind::student && !chcc[n]->isExit) registerStudentChair(n);
}
