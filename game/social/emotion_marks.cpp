// The joy, tears and warning marks that bob over a person's head for a moment.
#include <string>

#include "engine/render/mesh_renderer.h"
#include "game/person/character.h"

namespace {
constexpr int kBobs = 7;
constexpr float kBobHalf = 0.15f;    // real seconds up, as many down
constexpr float kBobHeight = 0.05f;  // metres
constexpr float kTalkGrace = 5;      // real seconds before a talk the mark interrupted is ended
}  // namespace

engine::Routine Character::EmotionMarkMoving(std::string mark, int /*no2*/) {
  // Only humans carry all three marks; anybody else keeps its face as it is.
  if (!SmileImage || !NamidaImage || !WarnImage) co_return;
  engine::render::MeshRenderer* shown = mark == "Smile"    ? SmileImage.get()
                                        : mark == "Namida" ? NamidaImage.get()
                                                           : WarnImage.get();
  for (auto* other : {SmileImage.get(), NamidaImage.get(), WarnImage.get()})
    if (other != shown) other->setEnabled(false);
  shown->setEnabled(true);
  engine::Transform& sprite = shown->transform();
  const engine::Vec3 rest = sprite.localPosition();
  for (int i = 0; i < kBobs; ++i) {
    sprite.setLocalPosition(rest + engine::Vec3(0, kBobHeight, 0));
    co_await engine::waitSeconds(kBobHalf);
    sprite.setLocalPosition(rest);
    co_await engine::waitSeconds(kBobHalf);
  }
  for (auto* image : {SmileImage.get(), NamidaImage.get(), WarnImage.get()}) image->setEnabled(false);
  if (mark != "Warn") NormalFace();
  co_await engine::waitSeconds(kTalkGrace);
  if (isCommunicate) stopTaklingEachOther();
}
