// Dances and poses on a person; the pose holds until the person walks off.
#include <array>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

constexpr int kBand = 1000;  // each outcome takes one band of the draw
constexpr std::array<const char*, 5> kDances = {"Dance", "Dance2", "Dance3", "Dance4", "Dance5"};
// After the cheer of the first band, for the phone camera.
constexpr std::array<const char*, 12> kPosesAndDances = {"Peace", "UsaPeace", "Pose2",  "Pose3",  "Pose4",  "Pose5",
                                                         "Pose6", "Dance",    "Dance2", "Dance3", "Dance4", "Dance5"};

// The state of the band the draw falls in, faded to at once.
template <size_t N>
void fadeToBand(Character& c, const std::array<const char*, N>& states, int band) {
  if (c.anim) c.anim->crossFade(states[band], 0);
}

}  // namespace

void Main::dance(int no) {
  Character* dancer = personAt(no);
  if (!dancer) return;
  fadeToBand(*dancer, kDances, engine::Random::range(0, kBand * static_cast<int>(kDances.size())) / kBand);
  dancer->isPoseDanceAnime = true;
}

void Main::poseOrDance(int no2) {
  Character* poser = personAt(no2);
  if (!poser) return;
  const int band = engine::Random::range(0, kBand * static_cast<int>(kPosesAndDances.size() + 1)) / kBand;
  if (band == 0) {
    if (poser->anim) poser->anim->setTrigger("Joy");
  } else {
    fadeToBand(*poser, kPosesAndDances, band - 1);
  }
  poser->isPoseDanceAnime = true;
}
