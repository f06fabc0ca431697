// The play start-up routine: one step per frame under the loading screen, it creates the rest of the
// fixed population, then the police, and in its last step dresses, names and seats everybody, applies
// the chosen save slot and builds the traffic and the Ferris wheel. The clock waits for loadComplete3.
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/world/car_ai.h"

namespace {

// After the staff, one group a frame: the townsfolk (persons 57 to 60), then the special persons
// (61 to 68), in person number order.
constexpr int kTownsfolk[] = {kind::crowd, kind::crowd2, kind::naoko, kind::naoko};
constexpr int kSpecials[] = {kind::badBoy,  kind::divaz, kind::badGirl,     kind::lecturer,
                             kind::badGirl, kind::naoko, kind::hairdresser, kind::naoko};

}  // namespace

engine::Routine Main::StartSpawns() {
  SetActive(canvas.get(), "LOADING", true);
  gameInit();
  // Students 0 to 2 come from the creation step; the rest one per frame.
  while (chIndex < TeacherStartNo) {
    co_await engine::nextFrame();
    spawn(kind::student);
  }
  if (Character* player = personAt(playerNo); player && player->audioSource) player->audioSource->setVolume(env1.vol2);
  else
    engine::log::warn("StartSpawns: the player's person has no audio source for the effects volume");
  for (int k = 0; k < classMax; ++k) spawn(kind::classTeacher);
  co_await engine::nextFrame();

  spawn(kind::clerk);
  spawnNoRandom(kind::principal);
  spawnNoRandom(kind::nurse);
  co_await engine::nextFrame();

  for (int kind : kTownsfolk) spawn(kind);
  co_await engine::nextFrame();

  for (int kind : kSpecials) spawn(kind);
  co_await engine::nextFrame();

  finishPopulation();
}

void Main::finishPopulation() {
  // The content gate keeps the armed police back whatever the setting says.
  if (caniOS())
    for (int i = 0; i < env1.polMax; ++i) spawn(kind::vuruzu);
  setCharaStatus(3);
  dressLecturer();
  const int fixedCount = static_cast<int>(nameNo.size() / 2);
  for (int n = 0; n < fixedCount && n < static_cast<int>(ch.size()); ++n)
    if (ch[n] && personAt(n)) applyFixedPopulation(n);
  setupAllUniformForce();
  nameClubLeaders();
  if (Character* c = personAt(15)) c->urine = 85;
  if (Character* c = personAt(16)) c->hungry = 85;
  if (env1.quality > 0) placeSeaAnimals();
  // The slot comes after the tables, so what a slot stores wins over them.
  if (loadGameMode == 2) playLoad(1);
  else if (loadGameMode == 3)
    playLoad(2);
  removeZombiesWhenOff();
  for (const auto& c : chcc)
    if (c) c->hairUndoNo = c->hairNo;
  auto traffic = engine::find("/CarAI");
  if (CarAI* cars = traffic ? traffic->getComponent<CarAI>() : nullptr) cars->makeCars();
  else
    engine::log::warn("StartSpawns: no traffic manager on /CarAI; no cars");
  buildFerrisWheel();
  loadComplete3 = true;
  SetActive(canvas.get(), "LOADING", false);
  AdFlag = true;
}

void Main::removeZombiesWhenOff() {
  if (!noZombie) return;
  for (size_t n = 0; n < ch.size() && n < chcc.size(); ++n) {
    if (!ch[n] || !chcc[n] || !kind::isSpawnedZombie(chcc[n]->type)) continue;
    chcc[n]->stopAllRoutines();
    engine::destroy(ch[n].get());
    ch[n] = nullptr;
    chcc[n] = nullptr;
  }
}
