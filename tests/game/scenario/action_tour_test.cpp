// The tour of the player's situations, from the top menu, with the keys alone.
#include "tests/game/scenario/action_tour.h"

#include <algorithm>
#include <utility>

#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/director/object_names.h"
#include "game/items/item_catalogue.h"
#include "game/world/buy.h"
#include "tests/support/people.h"

namespace test {

// Collects stops that register themselves during static initialization, then plays them one after
// another on a single running game. The list is a function-local static, so it exists by the time
// the first registration from any source file reaches it. The test enters play through the menu,
// sorts a copy of the list by order and hands itself to each stop, whose helpers place the player,
// people and items. World and player carry over from stop to stop, so standAt resets what an
// earlier one left on the player.
std::vector<TourStop>& tourStops() {
  static std::vector<TourStop> stops;
  return stops;
}

// The constant true gives TOUR_STOP a value to initialize its static with, which is what makes the
// call run.
bool addTourStop(int order, const char* name, TourStopFn run) {
  tourStops().push_back({order, name, run});
  return true;
}

void ActionTour::enterPlay() {
  start();
  world->scriptInput();
  ASSERT_TRUE(world->click("/Canvas/TopMenu/Button1"));
  ASSERT_TRUE(world->click("/Canvas/Kakunin/Button1"));
  for (int i = 0; i < 300 && !(main->loadComplete3 && !main->isTopMenu); ++i) world->step();
  ASSERT_TRUE(main->loadComplete3) << "play never became ready";
  ASSERT_FALSE(main->isTopMenu);
  ASSERT_TRUE(player());
  // The button legend is the action step's own: once it shows, the player's frame reads the keys.
  ASSERT_TRUE(framesUntil([&] { return !me().preActionStatic.empty(); }, 300)) << "the player's frame never ran";
}

void ActionTour::standAt(engine::Vec3 at, float yawDegrees) {
  Character& p = me();
  letGo();
  if (p.transform().parent()) p.transform().setParent(nullptr, true);
  p.transform().setPosition(at);
  p.transform().setRotation(engine::Quat(glm::radians(engine::Vec3(0, yawDegrees, 0))));
  p.wait = p.sleep = p.freeze = p.isCommunicate = false;
  p.isSitdown = p.isCrouch = false;
  p.urine = 0;   // no call of nature in the middle of a stop
  p.timer4 = 0;  // an earlier stop's cool-down is over
  // Whoever saw an earlier stop's blow or shot lets it be, and nobody comes after the player for it.
  p.clearMurderNo(p.no);
  world->step();
}

// Scans from the lowest number and returns the first match, or null when nobody qualifies. The
// bound is the smaller of the two sizes, so a number past the player's opinions is not offered. It
// does not mark the person as taken; personAt does.
Character* ActionTour::freePersonOf(int kind) {
  const int opinions = static_cast<int>(me().reputation.size());
  for (int n = 0; n < std::min(opinions, static_cast<int>(Main::ch.size())); ++n) {
    Character* c = Main::personAt(n);
    if (!c || n == people::player || c->type != kind || std::find(taken_.begin(), taken_.end(), n) != taken_.end())
      continue;
    if (c->isDead || c->isCommunicate || c->freeze || c->sleep || c->wait || c->isMobile || c->isBus) continue;
    if (c->murderNo >= 0 || c->state == Character::st::escape || c->state == Character::st::escape2 ||
        c->state == Character::st::gotoCapture)
      continue;
    // An attachment counts from either side: the person's own lover, or being the player's.
    if (c->lover >= 0 || me().lover == n || c->holdItem || c->transform().parent()) continue;
    return c;
  }
  return nullptr;
}

Character& ActionTour::personAt(int kind, engine::Vec3 at) {
  Character* c = freePersonOf(kind);
  if (!c) {
    // The new person takes the number just past the end of the list.
    c = &spawnAs(*main, static_cast<int>(Main::ch.size()), kind);
    world->step();
  }
  taken_.push_back(c->no);
  c->transform().setPosition(at);
  return *c;
}

// Steps no frame after placing, so the caller's next frame is the first to run with this person in
// front.
Character& ActionTour::personInFront(int kind, float away) {
  const engine::Transform& p = me().transform();
  Character& c = personAt(kind, p.position() + p.forward() * away);
  c.freeze = true;
  me().lookableNearestNo = c.no;
  return c;
}

void ActionTour::putAway(Character& c) {
  // In a row out in the west of the town, a metre and a half apart.
  c.transform().setParent(nullptr, true);
  // Number 43 gives 43 % 40 = 3 and x = -180 + 4.5 = -175.5. Numbers 40 apart share a spot.
  c.transform().setPosition(engine::Vec3(-180 + 1.5f * static_cast<float>(c.no % 40), 0, -110));
  c.freeze = true;
  if (me().lookableNearestNo == c.no) me().lookableNearestNo = -1;
  if (me().lover == c.no) me().lover = -1;
  if (c.lover == me().no) c.lover = -1;
}

// Runs frames + 1 + after frames in all: 10 held with the default after makes 13.
void ActionTour::holdKey(const char* key, int frames, int after) {
  engine::ScriptedInput::press(key);
  world->step(frames);
  engine::ScriptedInput::release(key);
  world->step(1 + after);
}

std::string ActionTour::balloonOf(const Character& c) { return textOf(c.fukidasi, "(no balloon)"); }

// The code is the list's base plus the index, so the third weapon is kWeaponBase + 2. A name in
// two lists gets the code of the earlier one.
int ActionTour::itemCode(const std::string& name) {
  using namespace item_catalogue;
  for (const auto& [names, base] : {std::pair{&foods(), 0}, {&weapons(), kWeaponBase}, {&items(), kObjectBase}})
    for (size_t i = 0; i < names->size(); ++i)
      if ((*names)[i] == name) return base + static_cast<int>(i);
  return kNone;
}

// Overwrites holdItem without destroying what was there, so a full hand needs letGo first.
engine::SceneObject& ActionTour::hold(const std::string& templatePath) {
  Character& p = me();
  auto item = engine::Templates::create(templatePath);
  EXPECT_TRUE(item) << "no template " << templatePath;
  // The failure is already recorded; an empty object keeps the returned reference valid.
  if (!item) item = world->scene.create(templatePath);
  // Must precede itemCode, which matches names exactly.
  removeCloneSuffix(item.get());
  p.holdItem = item;
  p.isItemHave = itemCode(item->name());
  p.itemEquipRightHand(item.get());
  return *item;
}

void ActionTour::letGo() {
  Character& p = me();
  for (auto* slot : {&p.holdItem, &p.holdItem2}) {
    if (*slot) engine::destroy(slot->get());
    *slot = {};
  }
  p.isItemHave = p.isItemHave2 = -1;
}

// A null object clears both the item and its shop record.
void ActionTour::touch(engine::SceneObject* ob) {
  Character& p = me();
  p.pickupItemObj = ob;
  p.pickupBuy = ob && ob->name() == "item" ? ob->getComponent<buy>() : nullptr;
}

namespace {

class TheTour : public ActionTour {};

TEST_F(TheTour, EverySituationWorkedWithTheKeysFromTheTopMenu) {
  ASSERT_NO_FATAL_FAILURE(enterPlay());
  auto stops = tourStops();
  // Stops with equal order keep the order they registered in.
  std::stable_sort(stops.begin(), stops.end(), [](const TourStop& a, const TourStop& b) { return a.order < b.order; });
  ASSERT_FALSE(stops.empty());
  for (const TourStop& stop : stops) {
    SCOPED_TRACE(stop.name);
    stop.run(*this);
    // A fatal assertion returns only from the stop's own function, so the tour must check here
    // before running the next stop on the same world.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace test
