// The joy, tears and warning marks that bob over a person's head for a moment.
#include <string>

#include "engine/render/mesh_renderer.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {
constexpr int kBobs = 7;
constexpr int kBobFrames = 10;   // frames up, as many down: the show keeps its pace at any game speed
constexpr float kBobHeight = 2;  // in the mark's own units, which the person's balloon scales down
constexpr float kTalkGrace = 5;  // real seconds before a talk the mark interrupted is ended

void hideMarks(Character& c) {
  for (auto* mark : {c.SmileImage.get(), c.NamidaImage.get(), c.WarnImage.get()})
    if (mark) mark->setEnabled(false);
}
}  // namespace

engine::Routine Character::EmotionMarkMoving(std::string name, int /*no2*/) {
  if (kind::isZombie(type) || !SmileImage || !NamidaImage || !WarnImage) co_return;
  const Ref<engine::render::MeshRenderer> shown = name == "Smile"    ? SmileImage
                                                  : name == "Namida" ? NamidaImage
                                                                     : WarnImage;
  if (shown->enabled()) co_return;  // the same feeling twice in a row shows once
  hideMarks(*this);
  shown->setEnabled(true);
  const engine::Vec3 rest = shown->transform().localPosition();
  const engine::Vec3 top = rest + engine::vec3::up * kBobHeight;
  for (int bob = 0; bob < kBobs; ++bob) {
    for (int half = 0; half < 2; ++half) {
      const engine::Vec3 from = half == 0 ? rest : top;
      const engine::Vec3 to = half == 0 ? top : rest;
      for (int j = 0; j < kBobFrames; ++j) {
        shown->transform().setLocalPosition(engine::slerp(from, to, static_cast<float>(j) / kBobFrames));
        co_await engine::nextFrame();
        if (!shown) co_return;
      }
    }
    shown->transform().setLocalPosition(rest);
  }
  hideMarks(*this);
  if (name != "Warn") NormalFace();
  co_await engine::waitSeconds(kTalkGrace);
  if (isCommunicate) stopTaklingEachOther();
}
