// The top menu's look steps on the standing player: costume, hair style, hat and height.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {

// Girls step over costumes 13 to 29 here: those are the uniforms the school hands out.
constexpr int kLastGirlsMenuCostume = 12, kFirstGirlsLaterCostume = 30;
// Boys have costumes 0 to 10 without a gap.
constexpr int kLastBoysCostume = 10;
constexpr const char* kGreetings[] = {"Greet", "Greet2", "Greet4", "Joy"};

// Scale factors for the whole body, where 1 is the height a newly made body gets.
constexpr float kHeightStep = 0.05f, kTallest = 1.2f, kShortest = 0.8f;
// Heads keep a child's proportion on a short body and an adult's on a tall one.
constexpr float kShortHeadCm = 147, kTallHeadCm = 170;

}  // namespace

// Steps by -1 or 1 and then corrects the number in place, since c refers to the person's own
// costume field. Each girl's body has its own last costume, so the wrap depends on the model.
void Main::stepCostume(int by) {
  Character& p = *cc;
  const bool girl = p.sex == 0;
  const int naokoCostumes = static_cast<int>(naokoMaterials.size());
  int& c = p.cosNo;
  c += by;
  if (by < 0) {
    if (girl && p.model == 0 && c < 0) c = cosNoMax;
    if (girl && p.model == 1 && c < 0) c = cosNoMax1;
    if (girl && p.model == 2 && c < 0) c = naokoCostumes - 1;
    // Going back from 30 gives 29, which becomes 12. The wraps come first, so a last costume of 29
    // is also moved to 12.
    if (girl && c == kFirstGirlsLaterCostume - 1) c = kLastGirlsMenuCostume;
    if (!girl && c < 0) c = kLastBoysCostume;
  } else {
    // Going forward from 12 gives 13, which becomes 30. This runs before the end checks, so a body
    // whose costumes stop below 30 wraps to 0 instead of keeping a number it lacks.
    if (girl && c == kLastGirlsMenuCostume + 1) c = kFirstGirlsLaterCostume;
    if (girl && p.model == 2 && c >= naokoCostumes) c = 0;
    if (girl && p.model == 1 && c > cosNoMax1) c = 0;
    if (girl && p.model == 0 && c > cosNoMax) c = 0;
    if (!girl && c > kLastBoysCostume) c = 0;
  }
  redressPlayer();
  // The upper bound is excluded, so 4 gives indexes 0 to 3, one for each greeting; change it
  // together with the list.
  if (p.anim) p.anim->setTrigger(kGreetings[engine::Random::range(0, 4)]);
  envSave();
}

// A girl's styles are 1 to 16, then 32 and 33. Forward, 16 becomes 17 and then 32, and 33 returns
// to 1; backward, 32 becomes 31 and then 16, and 1 goes round to 33.
void Main::stepHairStyle(int by) {
  Character& p = *cc;
  const bool girl = p.sex == 0;
  int& h = p.hairNo;
  h += by;
  if (by < 0) {
    if (girl && h < 1) h = 33;
    if (girl && h == 31) h = 16;
    if (!girl && h < 0) h = 3;
  } else {
    if (girl && h == 17) h = 32;
    if (girl && h > 33) h = 1;
    if (!girl && h >= 5) h = 0;
  }
  if (p.ribbonObj) p.AcceEquip(p.ribbonObj.get());
  redressPlayer();
  envSave();
}

void Main::nextHat() {
  if (audioSource) audioSource->playOneShot(se22);
  Character& p = *cc;
  const int hatCount = static_cast<int>(hats.size());
  // Hat 0 means bareheaded and hat n is hats[n - 1], so there is one more state than there are
  // hats: three hats give 0, 1, 2, 3 and 0 again.
  p.hatNo = p.hatNo + 1 >= hatCount + 1 ? 0 : p.hatNo + 1;
  const auto body = objectAt(people::player);
  if (!body) return;
  // Everything from the hat list and the helmet come off before the new hat goes on, so hats do
  // not pile up. FindDeep logs a warning for each one not worn, which is normal here.
  if (auto* helmet = FindDeep(body.get(), "Soldier_helmet")) engine::destroy(helmet);
  for (const auto& name : hats)
    if (auto* worn = FindDeep(body.get(), name)) engine::destroy(worn);
  if (p.hatNo >= 1) p.wearNew("hats/" + hats[p.hatNo - 1]);
}

void Main::stepHeight() {
  Character& p = *cc;
  // Other models keep their height.
  if (p.model != 0 && p.model != 1) return;
  p.height += kHeightStep;
  // A result at or above 1.2 starts again at 0.8.
  if (p.height >= kTallest) p.height = kShortest;
  if (auto o = engine::find("/Canvas/TopMenu/Button24/Text"))
    if (auto* t = o->getComponent<engine::ui::Text>()) t->setText(heightCaption(p));
  p.transform().setLocalScale(engine::Vec3(p.height));
  if (!p.playerHead) return;
  const float cm = heightInCm(p);
  // The head gets 2 minus the height over the nearer limit: 132.3 cm gives 2 - 0.9 = 1.1, and 187
  // cm gives 2 - 1.1 = 0.9. At exactly 147 or 170 cm this is 1, so the head does not jump in size
  // where the middle range begins.
  const float head = cm <= kShortHeadCm ? cm / -kShortHeadCm + 2 : cm >= kTallHeadCm ? cm / -kTallHeadCm + 2 : 1;
  p.playerHead->transform().setLocalScale(engine::Vec3(head));
}
