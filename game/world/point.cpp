/*
 * Makes and animates floating texts. Main::pointText creates the object and fills in text and
 * colour, which onStart then hands to the text renderer, so they must be set before it runs. Each
 * frame lifts the text, turns it to the camera and counts down to its removal.
 */
#include "game/world/point.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"

namespace {
constexpr float kLife = 3;
constexpr float kRiseSpeed = 0.15f;  // metres per second
constexpr float kRemovalDelay = 0.3f;
}  // namespace

void point::onStart() {
  // Several texts from one spot must not cover each other exactly.
  transform().translate(engine::Vec3(engine::Random::range(-0.1f, 0.1f), engine::Random::range(-0.1f, 0.1f),
                                     engine::Random::range(-0.1f, 0.1f)));
  timer = kLife;
  if (auto* camera = engine::render::Camera::main()) mainCameraTransform = &camera->object();
  if (auto* shown = object().getComponent<engine::render::WorldText>()) {
    shown->setText(text);
    shown->setColour(col);
  }
}

void point::onFrame() {
  transform().translate(engine::Vec3(0, kRiseSpeed * engine::Time::frameTime(), 0));
  // Facing away from the camera makes the text read the right way round to it.
  if (mainCameraTransform) {
    const engine::Vec3 at = transform().position();
    // The target is the camera mirrored through the text: with the text at z 0 and the camera at z
    // -5, it looks at z 5.
    transform().lookAt(at + (at - mainCameraTransform->transform().position()));
  }
  timer -= engine::Time::frameTime();
  if (timer <= 0 && !leaving) {
    // Frames may still run during the 0.3 s removal delay; the flag keeps destruction from being
    // requested again.
    leaving = true;
    scene().destroy(&object(), kRemovalDelay);
  }
}

void Main::pointText(const std::string& text, engine::Vec4 colour, engine::Vec3 pos) {
  const engine::Vec3 offset(engine::Random::range(-0.1f, 0.1f), engine::Random::range(-0.1f, 0.1f),
                            engine::Random::range(-0.1f, 0.1f));
  auto made = engine::Templates::create("point", pos + offset);
  if (!made) return;
  if (auto* p = made->getComponent<point>()) {
    p->text = text;
    p->col = colour;
  }
}
