// Digging a pit into the gravel pile with the shovel and filling it again, one stroke per start. Five
// strokes finish the pit; five fill strokes spray grains over it, and the last one clears them away
// and buries every dead or sleeping person lying by the pile. The pile keeps its count in its record,
// so strokes started at different times add up.
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"
#include "game/world/suna.h"

namespace {

using engine::Vec3;

constexpr float kStroke = 1;           // seconds the shovel takes
constexpr float kStrokeDepth = 0.04f;  // metres the pile sinks per dig stroke
constexpr int kStrokesPerPit = 5;
constexpr int kGrainsPerStroke = 100;
constexpr float kGrainHeight = 1;     // metres above the ground the spray is centred at
constexpr float kGrainSpread = 0.8f;  // scales the spray's box of 4 x 2 x 2 m
constexpr float kBuryReach = 2;       // metres from the pile centre

// Where a person's body lies: its hips once it has fallen, the person's place otherwise.
Vec3 bodyPosition(const Character& c) {
  return c.playerHipmaster ? c.playerHipmaster->transform().position() : c.transform().position();
}

void hide(engine::render::MeshRenderer* r) {
  if (r) r->setEnabled(false);
}

void bury(Character& c) {
  if (!c.isDead) c.noBloodkill(c.transform().forward(), 10, 0);
  for (auto* r :
       {c.skinRender.get(), c.myHair.get(), c.myHair2.get(), c.myHair3.get(), c.myMegane.get(), c.armBand.get()})
    hide(r);
  c.isExit = true;
}

}  // namespace

engine::Routine Character::DigFill() {
  if (!triggerItemObj || !sunaObj) co_return;
  const ObjectRef gravel = triggerItemObj;
  const Ref<suna> pile = sunaObj;
  co_await engine::waitSeconds(kStroke);
  if (!gravel || !pile) co_return;

  engine::Transform& heap = gravel->transform();
  if (!pile->flag) {
    heap.setLocalPosition(heap.localPosition() - Vec3(0, 0, kStrokeDepth));
    if (++pile->count >= kStrokesPerPit) {
      pile->count = kStrokesPerPit;
      pile->flag = true;
    }
    co_return;
  }

  const engine::Transform* parent = heap.parent();
  const Vec3 centre = parent ? parent->position() : heap.position();
  using engine::Random;
  for (int i = 0; i < kGrainsPerStroke; ++i) {
    const Vec3 scatter(Random::range(-2.0f, 2.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f));
    const Vec3 at = Vec3(centre.x, kGrainHeight, centre.z) + kGrainSpread * scatter;
    if (auto grain = engine::Templates::create("suna", at)) grain->transform().setParent(&heap);
  }
  if (--pile->count > 0) co_return;

  const Vec3 dug = heap.localPosition();
  heap.setLocalPosition(Vec3(dug.x, dug.y, 0));
  Main::AllDestroy2(gravel.get());
  pile->count = 0;
  pile->flag = false;
  for (size_t i = 0; i < Main::chcc.size() && i < Main::ch.size(); ++i) {
    Character* c = Main::chcc[i].get();
    if (!c || !Main::ch[i] || static_cast<int>(i) == people::player || !(c->isDead || c->sleep)) continue;
    if (engine::distance(bodyPosition(*c), centre) < kBuryReach) bury(*c);
  }
}
