// What people say and show: the speech balloon over the head, the player's message line and prompt
// lines, floating texts, the information text and short sounds.
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/world/point.h"

namespace {

// Balloon and message lives are in seconds, counted down by updateTextTimers.
constexpr float kPlayerBalloonLife = 8;
constexpr float kBalloonLife = 40;
constexpr float kBalloonRange = 15;  // metres from the camera
constexpr float kMessageLife = 11;
constexpr float kPointTextRange = 6;
constexpr float kPointTextSpacing = 0.3f;
constexpr float kSoundRange = 20;

// A prompt line is rewritten only when its text changes, so a prompt set every frame costs nothing.
void writePrompt(const engine::Ref<engine::ui::Text>& line, std::string& last, const std::string& text) {
  if (text == last) return;
  // The untranslated text is what is remembered and compared, so Main::TL runs only on a change.
  last = text;
  if (line) line->setText(Main::TL(text));
}

// Offset of the balloon from the person's position: up, and along the facing.
struct BalloonPose {
  float height;
  float forward;
};

}  // namespace

// An empty text hides the balloon and leaves the timer alone. Any other text shows it and restarts
// the timer, so a line repeated every frame, like the sleeper's, stays up.
void Character::showTalkText(const std::string& text) {
  if (type == kind::zombieMan || !FukidasiImage) return;
  if (text.empty()) {
    FukidasiImage->setEnabled(false);
    if (fukidasi) fukidasi->setText("");
    if (Fukidasi) Fukidasi->setActive(false);
    return;
  }
  const std::string shown = Main::TL(text);
  if (Fukidasi) Fukidasi->setActive(true);
  if (fukidasi) fukidasi->setText(shown);
  FukidasiImage->setEnabled(true);
  ballonTalkTimer = no == playerNo ? kPlayerBalloonLife : kBalloonLife;
}

// Only Main::English selects the English text; the choice still passes through Main::TL in
// showTalkText.
void Character::say(const std::string& english, const std::string& chinese) {
  showTalkText(Main::English ? english : chinese);
}

void Character::BaloonUpdate() {
  if (main && main->inPrecra) {
    if (FukidasiImage) FukidasiImage->setEnabled(false);
    if (Fukidasi) Fukidasi->setActive(false);
    return;
  }
  if (!Baloon || !Fukidasi) return;
  // Hides the balloon but keeps its text, so it shows again once the camera is back within 15 m.
  if (distCamera > kBalloonRange) {
    Fukidasi->setActive(false);
    return;
  }
  // The stored text decides visibility, which is why clearing it is enough to keep the balloon
  // hidden.
  const bool shows = fukidasi && !fukidasi->text().empty();
  if (FukidasiImage) FukidasiImage->setEnabled(shows);
  if (Fukidasi->activeSelf() != shows) Fukidasi->setActive(shows);

  const engine::Transform& self = transform();
  BalloonPose pose;
  // The first match wins, so a dead person who is also crouching gets the crouching height.
  // Standing height follows the body's scale: at scale 1 it is 1.75 for sex 1 and 1.7 otherwise.
  if (inWater && inPool) pose = {-0.1f, 0.3f};
  else if (isCrouch || isSleep || sleep || sitType > 0)
    pose = {0.9f, 0.3f};
  else if (isSitdown)
    pose = {1.4f, 0.2f};
  else if (isDead)
    pose = {1.0f, 0.2f};
  else if (sex == 1)
    pose = {self.lossyScale().y + 0.75f, 0.22f};
  else
    pose = {self.lossyScale().y + 0.7f, 0.2f};
  engine::Transform& root = Baloon->transform();
  root.setPosition(self.position() + engine::Vec3(0, pose.height, 0) + self.forward() * pose.forward);
  // Aims at the point opposite the camera, so the balloon's forward axis points away from it:
  // camera at z 0 and balloon at z 5 give a target at z 10.
  if (cameraTransform) root.lookAt(root.position() + (root.position() - cameraTransform->transform().position()));
}

void Character::showMessage(const std::string& text) {
  if (!main) return;
  // Clearing does not touch mesTimer, so updateTextTimers can call this on each frame after the
  // time is up.
  if (text.empty()) {
    if (gameMessage) gameMessage->setText("");
    return;
  }
  if (gameMessage) gameMessage->setText(Main::TL(text));
  mesTimer = kMessageLife;
}

void Character::showActionText(const std::string& text) { writePrompt(ActionText, preAction, text); }
void Character::showActionText1(const std::string& text) { writePrompt(ActionText1, preAction1, text); }
void Character::showActionText2(const std::string& text) { writePrompt(ActionText2, preAction2, text); }
void Character::showActionStatic(const std::string& text) { writePrompt(ActionStatic, preActionStatic, text); }

void Character::pointText(const std::string& text, const engine::Vec4& colour) {
  // A text that comes within 0.3 s of the last one is dropped, not queued.
  if (distCamera > kPointTextRange || pointTimer > 0) return;
  pointTimer = kPointTextSpacing;
  // A scatter of up to 0.1 on each axis keeps successive texts from lying exactly on top of each
  // other.
  const engine::Vec3 offset(engine::Random::range(-0.1f, 0.1f), engine::Random::range(-0.1f, 0.1f),
                            engine::Random::range(-0.1f, 0.1f));
  const engine::Vec3 at =
      (playerHead ? playerHead->transform().position() : transform().position()) + engine::Vec3(0, -0.5f, 0) + offset;
  auto made = engine::Templates::create("point", at, transform().rotation());
  if (!made) return;
  if (auto* p = made->getComponent<point>()) {
    p->text = text;
    p->col = colour;
  }
}

void Character::updateTextTimers() {
  const float dt = engine::Time::frameTime();
  // Counting stops once the timer is below zero; from then on the balloon is cleared on each call
  // until a new text restarts it.
  if (ballonTalkTimer >= 0) ballonTalkTimer -= dt;
  if (pointTimer >= 0) pointTimer -= dt;
  if (ballonTalkTimer < 0) showTalkText("");
  // The message line belongs to the player alone, so other people stop here.
  if (no != playerNo) return;
  mesTimer -= dt;
  if (mesTimer < 0) showMessage("");
}

void Character::information(int no2) {
  if (Text) Text->setText(information0(no2));
}

void Character::playSound(const std::string& clip) {
  if (!audioSource) return;
  // Read from Main on each call, so a changed volume applies from the next sound. Without Main the
  // source keeps its own.
  if (main) audioSource->setVolume(main->env1.vol2);
  if (distCamera < kSoundRange) audioSource->playOneShot(clip);
}

// Draws the rest of the route. Points before index are all placed at the person, so the line
// starts there: with 5 points and index 2, points 0 and 1 sit on the person and 2 to 4 on the
// path.
void Character::LineRender() {
  if (!LR || path.empty() || index < 1 || index >= static_cast<int>(path.size())) return;
  // Half the head's world height: a head at y 1.6 raises the line by 0.8.
  const float lift = playerHead ? 0.5f * playerHead->transform().position().y : 0;
  std::vector<engine::Vec3> points(path.size());
  for (size_t i = 0; i < path.size(); ++i)
    points[i] = (static_cast<int>(i) < index ? transform().position() : path[i]) + engine::Vec3(0, lift, 0);
  LR->setPositions(std::move(points));
}
