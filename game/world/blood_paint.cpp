// Blood on the player: a splash painted on its body at most every 0.3 s, and the bath that washes it
// all off. Students run from a player with three splashes or more.
#include "engine/core/random.h"
#include "engine/render/decal_painter.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {

constexpr float kPaintCoolDown = 0.3f;
constexpr float kSpotAhead = 1.5f;  // metres in front of the torso the splash is aimed from
constexpr float kSpotRise = 0.1f;

engine::SceneObject* bodyOf(Character& c) { return c.mecanim ? c.mecanim.get() : &c.object(); }

}  // namespace

// Where the victim stands and its body do not change where the paint lands.
void Main::getBloodFlush(engine::Vec3 /*pos*/, engine::SceneObject* /*man*/) {
  if (!BloodOk || !env1.BloodOK2 || paintTimer > 0) return;
  Character* player = personAt(people::player);
  if (!player || !player->playerTorso) return;
  paintTimer = kPaintCoolDown;
  // The balloon hangs over the body and must not take paint.
  const bool balloonShown = player->Baloon && player->Baloon->activeSelf();
  if (balloonShown) player->Baloon->setActive(false);
  using engine::Random;
  const engine::Transform& body = player->object().transform();
  const engine::Vec3 spot =
      player->playerTorso->transform().position() + body.forward() * kSpotAhead + engine::vec3::up * kSpotRise +
      engine::Vec3(Random::range(-0.2f, 0.2f), Random::range(-0.5f, 0.5f), Random::range(-0.2f, 0.2f));
  const engine::Quat turn = engine::euler(-engine::eulerAngles(body.rotation()));
  engine::render::DecalPainter::paint(*bodyOf(*player), Decal, spot, turn);
  if (balloonShown) player->Baloon->setActive(true);
  player->bloody += 1;
}

void Main::fullRestore() {
  if (!BloodOk || !env1.BloodOK2) return;
  if (Character* player = personAt(people::player)) engine::render::DecalPainter::wash(*bodyOf(*player));
}
