// The tea ceremony, a lesson only: the pupils kneel in a row in their order within the class, 0.9 m
// apart, facing the teacher (Divaz), who kneels before them. Nothing ends it but a switch.
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/people.h"

using namespace school_day;

namespace {
constexpr size_t kTeaRoom = 22;  // of the registry's way points: where the row begins
const engine::Vec3 kTeacherOffset{-2, 0, 2.2f};
const engine::Vec3 kRowStep{-0.9f, 0, 0};
constexpr float kTeacherSpeed = 5;
constexpr float kPupilSlowest = 2.5f, kPupilFastest = 3;
constexpr float kPoseAgain = 2;  // real seconds
}  // namespace

engine::Routine Character::stateSadouClub() {
  const ObjectRef room = wayPoint(*this, kTeaRoom);
  if (!room) {
    engine::log::once("tea room", "the tea room (way point 22) is not in the scene: the tea ceremony stays standing");
    co_return;
  }
  const bool teacher = no == people::divaz;
  const engine::Vec3 place =
      room->transform().position() + (teacher ? kTeacherOffset : static_cast<float>(mySadohNo) * kRowStep);
  const engine::Quat facing = engine::euler(0, teacher ? 180.0f : 0.0f, 0);
  speed = teacher ? kTeacherSpeed : engine::Random::range(kPupilSlowest, kPupilFastest);
  co_await startRoutine(move(place, facing));
  if (anim) anim->setFloat("speed", 0);
  while (true) {
    // A conversation keeps its own pose until it ends.
    if (!isCommunicate) {
      showTalkText("");
      transform().setPositionAndRotation(place, facing);
      if (anim) anim->crossFade("Seiza", 0);
      isPoseDanceAnime = true;
      isSitdown = true;
    }
    co_await engine::waitSeconds(kPoseAgain);
  }
}
