// The top menu's body switch: the player's person is made afresh from the next body, where and as the
// old one stood, with the player's fixed name and the look of the settings.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/director/tables.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

// The pair that picks a body; a model number has meaning only together with the sex.
struct Body {
  int sex;
  int model;
};

// Girl 0 -> boy -> girl 1 -> girl 2 -> girl 3 -> girl 0; anything else starts again at girl 0.
Body nextBody(Body b) {
  if (b.sex == 0 && b.model == 0) return {1, 0};
  if (b.sex == 1 && b.model == 0) return {0, 1};
  // Models 1 and 2 step to 2 and 3. Model 3 matches no case and falls through to girl 0.
  if (b.sex == 0 && b.model >= 1 && b.model <= 2) return {0, b.model + 1};
  return {0, 0};
}

}  // namespace

void Main::switchBody() {
  const Body next = nextBody({env1.sex, env1.model});
  env1.sex = next.sex;
  env1.model = next.model;
  // Costume ranges differ from body to body, a boy's ending at 10 for instance, so a number kept
  // from the old body might not exist on the new one.
  env1.cosNo = 0;

  const int n = people::player;
  const auto old = objectAt(n);
  // Place, rotation, money and hunger are copied out before the old object is destroyed, since
  // they live on it. The fallbacks cover a slot that was already empty: the origin, no turn, no
  // money, no hunger.
  const engine::Vec3 position = old ? old->transform().position() : engine::Vec3(0);
  const engine::Quat rotation = old ? old->transform().rotation() : engine::kIdentity;
  const Character* before = cc.get();
  const int money = before ? before->money : 0;
  const float hungry = before ? before->hungry : 0;
  if (old) engine::destroy(old.get());

  // The sex decides first; the model number selects a template only among the girls.
  const std::string bodyTemplate = next.sex != 0     ? pf2m
                                   : next.model == 0 ? pf2
                                   : next.model == 1 ? pf2s
                                   : next.model == 2 ? "Velmora/p_Naoko"
                                                     : "Velmora/p_Vuruzu";
  const auto body = engine::Templates::create(bodyTemplate);
  Character* c = body ? body->getComponent<Character>() : nullptr;
  // By now the old body has been destroyed, so all three references to it are cleared. The
  // settings already name the new body.
  if (!c) {
    engine::log::error("top menu: the body " + bodyTemplate + " has no person; the player's slot stays empty");
    if (n < static_cast<int>(ch.size())) ch[n] = nullptr;
    if (n < static_cast<int>(chcc.size())) chcc[n] = nullptr;
    cc = nullptr;
    return;
  }
  removeCloneSuffix(body.get());
  body->transform().setPosition(position);
  body->transform().setRotation(rotation);
  // The lists may still be shorter than the player's number, so they grow before the slots are
  // written.
  if (n >= static_cast<int>(ch.size())) ch.resize(n + 1);
  if (n >= static_cast<int>(chcc.size())) chcc.resize(n + 1);
  ch[n] = body;
  chcc[n] = c;
  cc = c;

  // The fields are filled before setupHair and UpdateStatusName are called, so both work on a
  // complete person.
  c->no = n;
  c->fname = director_tables::playerFname;
  c->lname = director_tables::playerLname;
  c->type = kind::student;
  c->money = money;
  c->hungry = hungry;
  // Health is rolled anew and taken as the maximum as well, so the new body starts at full health
  // whatever the old one had left.
  c->hp = engine::Random::range(50.0f, 100.0f);
  c->hpMax = c->hp;
  c->urine = 0;
  c->cosNo = 0;
  c->sex = env1.sex;
  c->model = env1.model;
  // From here to the club number, values come from the settings and not from the old person, which
  // is gone.
  c->rev = env1.rev;
  c->hairNo = env1.hairNo;
  c->eyeColor = env1.eyeColor;
  c->hairColor = env1.hairColor;
  c->megane = env1.megane;
  c->clubNo = env1.clubNo;
  // A height chosen earlier in the menu is not carried over to the new body.
  c->height = 1;

  setupHair(n, c->hairNo, c->rev, c->hairColor, c->eyeColor, c->megane, c->cosNo);
  c->UpdateStatusName();
  setButton();
}
