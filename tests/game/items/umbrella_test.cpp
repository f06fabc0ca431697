// The umbrella comes out in the rain under open sky and goes away under a roof, in fine weather, or
// when what the person does or wears rules it out; the person's own umbrella and body never count as
// a roof.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/casts.h"
#include "engine/physics/colliders.h"
#include "tests/game/items/equipment_world.h"

namespace {

using engine::Vec3;

// Each test puts a person out with outside(), changes one thing, calls updateKasa() by hand and
// reads c->kasa. The helpers add solid boxes for the upward look to meet, and world->step() lets
// destroyed objects go before the next check.
class Umbrella : public test::EquipmentWorld {
 public:
  // Outside the school gate, with nothing overhead.
  static constexpr Vec3 kOpenSky{-92, 0.05f, -40};

  // A person out in the rain at its own spot of open sky.
  Character* outside(const Body& b, int kind) {
    Character* c = bound(b);
    if (!c) return nullptr;
    c->type = kind;
    // Spots lie two metres apart along x by person number, so number 3 stands at -92 + 6 = -86 and
    // people bound in the same test do not share a spot.
    const Vec3 spot = kOpenSky + Vec3(2.0f * static_cast<float>(c->no), 0, 0);
    c->object().transform().setPosition(spot);
    // The ray is 40 metres long, farther than any roof these tests build, so a stray collider
    // overhead is reported here and not as a puzzling missing umbrella later.
    EXPECT_FALSE(engine::Physics::rayCast(spot, Vec3(0, 1, 0), 40, 1)) << "the spot has open sky";
    // 1 is rain. The value sits on the shared director, so it holds for everyone and not just for
    // this person.
    main->whether = 1;
    return c;
  }

  // A solid slab `height` metres over the person.
  engine::SceneObject* roofOver(Character& c, float height) {
    engine::SceneObject* roof = item("roof");
    // The height is measured from the person's own position to the middle of the slab. The slab is
    // 0.2 thick, so its underside is 0.1 lower: a height of 29.5 puts it 29.4 metres up.
    roof->transform().setPosition(c.object().transform().position() + Vec3(0, height, 0));
    roof->addComponent<engine::BoxCollider>()->setSize(Vec3(4, 0.2f, 4));
    return roof;
  }

  // A solid box just over the head, held by `holder`.
  engine::SceneObject* solidOverHead(Character& c, const std::string& name, engine::SceneObject* holder) {
    engine::SceneObject* ob = item(name);
    ob->transform().setParent(&holder->transform(), false);
    // The world position is set after the parent, so the box starts 0.4 over the head wherever the
    // holder is, and hangs from that holder from then on.
    ob->transform().setPosition(c.playerHead->transform().position() + Vec3(0, 0.4f, 0));
    ob->addComponent<engine::BoxCollider>()->setSize(Vec3(1, 0.1f, 1));
    return ob;
  }
};

// Each row opens an umbrella on a fresh person and checks which one it is, that it hangs on the
// torso, and its exact local place and turn.
TEST_F(Umbrella, OpensInTheRainByKindSexAndBody) {
  const Vec3 front(-0.13f, 0.774f, 0.296f), frontAngles(-90, 0, 68.454f);
  const Vec3 side(-0.68f, 0.162f, 0.162f), sideAngles(-178, 90, -5.7f);
  struct Case {
    Body body;
    int kind;
    int model;  // -1: the body's own
    const char* umbrella;
    bool fromSide;
  };
  // Name and grip are chosen separately. A male body of kind naoko holds it from the side like the
  // other naoko rows but still gets "Umbrella", while the female student and nurse get "Umbrella2"
  // held in front.
  const Case cases[] = {
      {kFemale, kind::student, -1, "Umbrella2", false},     {kMale, kind::student, -1, "Umbrella", false},
      {kFemale, kind::classTeacher, -1, "Umbrella", false}, {kFemale, kind::clerk, -1, "Umbrella", false},
      {kFemale, kind::principal, -1, "Umbrella", false},    {kFemale, kind::nurse, -1, "Umbrella2", false},
      {kFemale, kind::lecturer, -1, "Umbrella2", false},    {kFemale, kind::naoko, -1, "Umbrella2", true},
      {kNaoko, kind::naoko, -1, "Umbrella2", true},         {kVuruzu, kind::crowd, -1, "Umbrella2", true},
      {kMale, kind::naoko, -1, "Umbrella", true},           {kMale, kind::crowd, 2, "Umbrella", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.body.model) + " of kind " + std::to_string(k.kind));
    Character* c = outside(k.body, k.kind);
    ASSERT_TRUE(c);
    // Only the model number is changed, after the body is bound, so the bones stay those of
    // k.body.
    if (k.model >= 0) c->model = k.model;
    c->updateKasa();
    ASSERT_TRUE(c->kasa);
    EXPECT_EQ(c->kasa->name(), k.umbrella);
    EXPECT_EQ(c->kasa->transform().parent(), &c->playerTorso->transform());
    const Vec3 p = c->kasa->transform().localPosition(), want = k.fromSide ? side : front;
    EXPECT_NEAR(glm::distance(p, want), 0, 1e-5f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1; without std::abs an equal turn could give -1 and fail.
    const float same =
        std::abs(glm::dot(c->kasa->transform().localRotation(), engine::euler(k.fromSide ? sideAngles : frontAngles)));
    EXPECT_NEAR(same, 1, 1e-5f);
    engine::SceneObject* first = c->kasa.get();
    // A second call under unchanged conditions must keep the same object. Comparing pointers
    // catches an umbrella that is destroyed and made again on every tick.
    c->updateKasa();
    EXPECT_EQ(c->kasa.get(), first) << "one umbrella, kept while it rains";
  }
}

// Every case starts from an open umbrella and makes a single change, so a failure points at the
// one condition named in the trace.
TEST_F(Umbrella, WhatRulesItOutTakesItAway) {
  Character* p = player();
  ASSERT_TRUE(p);
  Character* c = outside(kFemale, kind::student);
  ASSERT_TRUE(c);
  using st = Character::st;
  struct Case {
    const char* what;
    // A std::function and not a plain function pointer, because the cases that put an item in the
    // hand capture the fixture to create it.
    std::function<void(Character&)> set;
  };
  // The costume rules depend on sex and model as well as on the number: costume 3 rules it out for
  // a woman of model 0 or 2, and costume 32 for a woman of model 0 or 1. Their counterparts that
  // keep the umbrella are in the next test.
  const Case cases[] = {
      {"tennis", [](Character& x) { x.state = st::toTennisClub; }},
      {"swimming", [](Character& x) { x.state = st::toSwimmingClub; }},
      {"soccer", [](Character& x) { x.state = st::toSoccerClub; }},
      {"baseball", [](Character& x) { x.state = st::toBaseBallClub; }},
      {"gone", [](Character& x) { x.isExit = true; }},
      {"dead", [](Character& x) { x.isDead = true; }},
      {"riding", [](Character& x) { x.isMobile = true; }},
      {"skiing", [](Character& x) { x.isSki = true; }},
      {"on a seat", [](Character& x) { x.sitType = 1; }},
      {"crouching", [](Character& x) { x.isCrouch = true; }},
      {"seated", [](Character& x) { x.isSitdown = true; }},
      {"in the pool", [](Character& x) { x.inPool = true; }},
      {"armed police", [](Character& x) { x.type = kind::vuruzu; }},
      {"old zombie", [](Character& x) { x.type = kind::zombieMan; }},
      {"turned zombie", [](Character& x) { x.type = kind::zombified; }},
      {"last zombie kind", [](Character& x) { x.type = kind::zombieBadGirl; }},
      {"fine weather", [](Character& x) { x.main->whether = 0; }},
      {"straddled by the player", [](Character& x) { Main::personAt(people::player)->isStraddle = x.no; }},
      {"a gun in hand", [this](Character& x) { x.holdItem = item("Pistol"); }},
      {"a bat in hand", [this](Character& x) { x.holdItem = item("Bat"); }},
      {"a man in costume 1", [](Character& x) { x.sex = 1, x.cosNo = 1; }},
      {"a woman in costume 3", [](Character& x) { x.cosNo = 3; }},
      {"a woman of the second rig in costume 3", [](Character& x) { x.model = 2, x.cosNo = 3; }},
      {"a woman of model 1 in costume 32", [](Character& x) { x.model = 1, x.cosNo = 32; }},
      {"a woman of model 0 in costume 32", [](Character& x) { x.cosNo = 32; }},
      {"a woman of model 0 in costume 34", [](Character& x) { x.cosNo = 34; }},
      {"a woman of model 0 in costume 35", [](Character& x) { x.cosNo = 35; }},
  };
  // Puts back whatever the cases change, including the weather on the director and isStraddle on
  // the player, which are not fields of this person. A field left out here would keep the umbrella
  // away in the following case and fail its first assertion.
  auto reset = [&] {
    c->state = st::freetime;
    c->isExit = c->isDead = c->isMobile = c->isSki = c->isCrouch = c->isSitdown = c->inPool = false;
    c->sitType = 0;
    c->mobileNo = 0;
    c->type = kind::student;
    c->sex = 0;
    c->model = 0;
    c->cosNo = 0;
    c->holdItem = nullptr;
    c->main->whether = 1;
    p->isStraddle = -1;
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    reset();
    c->updateKasa();
    ASSERT_TRUE(c->kasa);
    // A second reference to the object itself. The person's own reference going empty would not
    // show whether the umbrella was destroyed or merely let go.
    engine::Ref<engine::SceneObject> held = c->kasa;
    k.set(*c);
    c->updateKasa();
    EXPECT_FALSE(c->kasa);
    // The person's reference must be empty straight after the update, but the object is looked at
    // only after a step, when its destruction has taken effect.
    world->step();
    EXPECT_FALSE(held) << "destroyed, not left in the world";
    // The condition still holds while it rains, so an update that closes the umbrella on one tick
    // and opens it on the next would be caught here.
    c->updateKasa();
    EXPECT_FALSE(c->kasa) << "none comes back while it is ruled out";
  }
}

TEST_F(Umbrella, CostumesOfOtherBodiesAndOtherWeatherKeepIt) {
  Character* c = outside(kFemale, kind::student);
  ASSERT_TRUE(c);
  struct Case {
    const char* what;
    int sex, model, cosNo;
  };
  const Case cases[] = {
      {"a woman of the second rig in costume 34", 0, 2, 34},
      {"a woman of the second rig in costume 32", 0, 3, 32},
      {"a woman of model 1 in costume 33", 0, 1, 33},
      {"a man in costume 3", 1, 0, 3},
      {"a man in costume 32", 1, 0, 32},
      {"a woman in costume 1", 0, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Nothing is reset between rows: the first row has to open the umbrella, and each later one
    // has to leave it open.
    c->sex = k.sex, c->model = k.model, c->cosNo = k.cosNo;
    c->updateKasa();
    EXPECT_TRUE(c->kasa);
  }
  // Weather other than fine or rain changes nothing either way.
  main->whether = 2;
  engine::SceneObject* held = c->kasa.get();
  c->updateKasa();
  EXPECT_EQ(c->kasa.get(), held);
  main->whether = 1;
  // Costume 3 takes the umbrella away while it still rains. With the costume put back and the
  // weather at 2, the weather is then the only reason left for none to open.
  c->cosNo = 3;
  c->updateKasa();
  ASSERT_FALSE(c->kasa);
  c->cosNo = 0;
  main->whether = 2;
  c->updateKasa();
  EXPECT_FALSE(c->kasa);
}

TEST_F(Umbrella, ARoofWithinThirtyMetresKeepsItDown) {
  Character* c = outside(kFemale, kind::student);
  ASSERT_TRUE(c);
  // Together with the 31 used below, these heights close in on the limit from both sides without
  // resting on exactly 30, where the thickness of the slab would matter.
  for (float height : {3.0f, 29.5f}) {
    SCOPED_TRACE(height);
    engine::SceneObject* roof = roofOver(*c, height);
    c->updateKasa();
    EXPECT_FALSE(c->kasa);
    // The roof has to be gone before the next height is tried, or the slab at 3 metres would still
    // cover the person and the one at 29.5 would prove nothing.
    engine::destroy(roof);
    world->step();
  }
  engine::SceneObject* high = roofOver(*c, 31);
  c->updateKasa();
  EXPECT_TRUE(c->kasa) << "a roof beyond reach is open sky";
  engine::destroy(high);
  world->step();

  // Walking under a roof takes it away; stepping out brings it back on the next tick.
  engine::SceneObject* roof = roofOver(*c, 4);
  // The umbrella is open at this point from the check before, so this closes one in use; the loop
  // above only showed that none opens.
  c->updateKasa();
  EXPECT_FALSE(c->kasa);
  engine::destroy(roof);
  world->step();
  c->updateKasa();
  EXPECT_TRUE(c->kasa);
}

TEST_F(Umbrella, OwnUmbrellaAndBodyAreNeverARoof) {
  Character* c = outside(kFemale, kind::student);
  ASSERT_TRUE(c);
  // A solid part of the person's own over its head, as a tall hat would be.
  solidOverHead(*c, "hat", c->playerHead.get());
  c->updateKasa();
  ASSERT_TRUE(c->kasa) << "the person's own parts are no roof";

  struct Case {
    const char* name;
    bool onThePerson;  // carried on the torso, or held apart from the body
  };
  // "parasol" shows that the umbrella is known by being the one in c->kasa and not by its name,
  // and the last row that it need not hang on the body to be passed over.
  const Case cases[] = {{"Umbrella", true}, {"Umbrella2", true}, {"parasol", true}, {"Umbrella2", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.name) + (k.onThePerson ? " on the torso" : " held apart"));
    // The umbrella in use is destroyed and a solid one takes its place, so that there is a
    // collider over the head that could be mistaken for a roof.
    engine::destroy(c->kasa.get());
    engine::SceneObject* stand = item("stand");
    engine::SceneObject* own = solidOverHead(*c, k.name, k.onThePerson ? c->playerTorso.get() : stand);
    // Raised to 0.4 + 0.3 = 0.7 over the head, clear of the hat at 0.4 that stays there
    // throughout.
    own->transform().setPosition(own->transform().position() + Vec3(0, 0.3f, 0));
    c->kasa = own;
    // Several ticks with a step between them, because an umbrella that hid its own sky would be
    // dropped on a later tick even if it survived the first.
    for (int tick = 0; tick < 3; ++tick) {
      c->updateKasa();
      world->step();
      ASSERT_EQ(c->kasa.get(), own) << "tick " << tick;
    }
  }
  // Something else between the umbrella and the sky is still a roof.
  roofOver(*c, 6);
  // The umbrella of the last row and the hat are still overhead, so the look upward has to pass
  // both and go on to the slab at 6 metres.
  c->updateKasa();
  EXPECT_FALSE(c->kasa);
}

}  // namespace
