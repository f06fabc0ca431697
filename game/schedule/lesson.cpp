// A lesson: students to their chairs, the class teacher to the blackboard; the principal and the
// lecturer walk the school meanwhile. The director's lesson end switches everybody out of it.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/chair.h"

using namespace school_day;

namespace {
// The Extra values are added after the division by the game speed, so these pauses keep a fixed
// part however fast the game runs.
constexpr float kStuck = 3, kStuckExtra = 1;
constexpr float kRoundPause = 5, kRoundPauseExtra = 2;
constexpr float kBeforeLecture = 3, kBeforeLectureExtra = 2;
constexpr int kLectureStepMin = 7, kLectureStepMax = 14;
constexpr float kLectureStepExtra = 2;
constexpr float kToBlackboard = 0.4f;
constexpr float kSeatRaise = 0.05f;
constexpr float kNearOwnSeat = 2;
constexpr float kBeforeEnd = 3;

// The integer draw leaves out its upper bound, hence the + 1: 7 to 14 seconds are drawn, divided
// by the game speed, and 2 are added. Undivided that makes 9 to 16.
float lectureStep() {
  return speedDivided(static_cast<float>(engine::Random::range(kLectureStepMin, kLectureStepMax + 1))) +
         kLectureStepExtra;
}

void turnAround(Character& person) {
  person.transform().setRotation(person.transform().rotation() * engine::euler(0, 180, 0));
}

// Moves the person directly, without a path. Negative metres step backwards with the facing
// unchanged.
void stepForward(Character& person, float metres) {
  person.transform().setPosition(person.transform().position() + person.transform().forward() * metres);
}

// The player sitting in class 1 answers the teacher's opening.
void playerAnswersOpening() {
  // Silent unless the player is less than 2 from its own desk, so a player elsewhere in the school
  // does not answer.
  Character* player = Main::personAt(people::player);
  if (!player) return;
  const auto seat = player->getMyDesk(people::player);
  if (!seat || glm::distance(seat->transform().position(), player->transform().position()) >= kNearOwnSeat) return;
  if (player->anim) player->anim->setTrigger("Greet");
  player->say("Yes,please.", "拜托了");
}

void complainAboutTakenChair(Character& person, int holder) {
  person.personalSpace();
  person.say("EXCUSE ME!!", person.lover == people::player ? "嗨" : person.sex != 0 ? "走开" : "让开");
  person.LookAtNow(holder);
}

// The last parameter is a chance out of 10000 for the SitDown pose: 7000 gives it in 70 percent of
// cases, and the rest get SitDown2.
void sitOnChair(Character& person, engine::SceneObject& root, float raise, int sitDownBelow) {
  person.transform().setPositionAndRotation(root.transform().position() + engine::Vec3(0, raise, 0),
                                            root.transform().rotation());
  if (person.anim) person.anim->setBool(engine::Random::range(0, 10000) < sitDownBelow ? "SitDown" : "SitDown2", true);
  person.isSitdown = true;
}
}  // namespace

engine::Routine Character::stateGotoClassRoom() {
  stackPoint = 0;

  if (type == kind::principal || type == kind::lecturer) {
    // Nothing inside leaves this loop, so the principal and the lecturer never reach the classroom
    // part below.
    while (true) {  // a round of the school until the lesson ends
      getFreeTimeGoal();
      planWalk(*this);
      standUpAnimator(*this);
      while (!isGoal && !isGoal2) co_await engine::nextFrame();
      if (isGoal2) {
        co_await engine::waitSeconds(speedDivided(kStuck) + kStuckExtra);
      } else if (nameHas(goal, "Chair")) {
        sitAt(*this, *goal);
        // Twice the pause of a standing stop: undivided, 14 seconds in a chair against 7
        // elsewhere.
        co_await engine::waitSeconds(2 * (speedDivided(kRoundPause) + kRoundPauseExtra));
      } else {
        co_await engine::waitSeconds(speedDivided(kRoundPause) + kRoundPauseExtra);
      }
    }
  }
  if (type == kind::nurse) {
    handOver(*this, st::freetime);
    co_return;
  }

  if (type == kind::student || type == kind::classTeacher) say("My class starts soon.", "快上课了");
  standUpAnimator(*this);
  // No goal is chosen here: the walk leads to the one the person already has when the routine
  // starts.
  planWalk(*this);
  while (!isGoal) {
    if (isGoal2) {
      co_await engine::waitSeconds(speedDivided(kStuck) + kStuckExtra);
      planWalk(*this);
    } else {
      co_await engine::nextFrame();
    }
  }
  showTalkText("");
  if (goal) transform().setRotation(goal->transform().rotation());

  const int classNo = getMyClassNo(no);
  // Only a teacher who arrived at the goal named "Teacher" opens the lesson, and only if it has
  // not begun. Any other class teacher drops through to the short wait at the end.
  if (type == kind::classTeacher && goal && goal->name() == "Teacher" && !lessonBegun(classNo)) {
    say("Let's start\n the class", "开始上课");
    if (ob2) ob2->setActive(true);
    // Classes count from 1 and the flags from 0, so class 1 sets startStudy[0].
    if (classNo <= static_cast<int>(Main::startStudy.size())) Main::startStudy[classNo - 1] = true;
    if (classNo == 1) playerAnswersOpening();
    co_await engine::waitSeconds(speedDivided(kBeforeLecture) + kBeforeLectureExtra);
    while (true) {
      // The four moves of a round cancel out. Facing +z at z = 0, the teacher turns, steps to
      // -0.4, later steps back to 0 and turns to face +z again. Turning before the step back would
      // leave it at -0.8, and it would drift further each round.
      turnAround(*this);
      stepForward(*this, kToBlackboard);
      if (anim) anim->setBool("BlackBoard", true);
      if (engine::Random::range(0, 10000) < 5000 || teach.empty()) {
        showTalkText("....");
      } else {
        // The index is drawn from the size of teach but may be used on teachJ, so it is checked
        // against the chosen list. The empty case is caught above, before the draw.
        const int line = engine::Random::range(0, static_cast<int>(teach.size()));
        const auto& lines = Main::English ? teach : teachJ;
        showTalkText(line < static_cast<int>(lines.size()) ? lines[line] : "....");
      }
      co_await engine::waitSeconds(lectureStep());
      if (anim) anim->setBool("BlackBoard", false);
      stepForward(*this, -kToBlackboard);
      turnAround(*this);
      say("Do you understand?", "明白了吗?");
      co_await engine::waitSeconds(lectureStep());
    }
  }

  if (type == kind::student && nameHas(goal, "Chair")) {
    parkBagsOnDesk(*this, true);
    chair* seat = chairOf(goal);
    lastSittingChair = seat;
    // A reserveNo of -1 means a free chair; the student's own number counts as free too, so an
    // earlier reservation does not lock it out.
    if (seat && (seat->reserveNo == -1 || seat->reserveNo == no)) {
      seat->reserveNo = no;
      sitOnChair(*this, *goal->root(), kSeatRaise, 7000);
      NormalFace();
      co_await startRoutine(stateGetItemFromDesk());
    } else if (seat) {
      // The student stays standing and still joins the wait for the lesson below.
      complainAboutTakenChair(*this, seat->reserveNo);
    }

    // Whoever arrives after the lesson has begun skips the greeting and stays as it is.
    if (!lessonBegun(classNo)) {
      while (!lessonBegun(classNo)) co_await engine::nextFrame();
      if (goal) transform().setRotation(goal->transform().rotation());
      const int teacher = GetNearestTeacher();
      if (Main::personAt(teacher)) {
        // Everyone stands to greet the teacher, then sits again.
        LookAtTarget(teacher);
        seat = chairOf(goal);
        // Standing up gives the chair free, but only if this student holds it; another holder's
        // number is left alone.
        if (seat && seat->reserveNo == no) seat->reserveNo = -1;
        standUpAnimator(*this);
        while (isAnime("SitDown")) co_await engine::nextFrame();
        LookAtNow(teacher);
        if (anim) anim->setTrigger("Greet");
        say("Yes,please.", "拜托了");
        if (ob1) ob1->setActive(true);
        // The greeting has to finish before anyone sits. Then the student waits until the chair is
        // free or its own, so one who found it taken earlier can sit once the holder lets go.
        co_await startRoutine(waitWhileAnime("Greet"));
        while ((seat = chairOf(goal)) && seat->reserveNo != -1 && seat->reserveNo != no) co_await engine::nextFrame();
        if (goal) sitOnChair(*this, *goal->root(), 0, 6000);
        if (seat) seat->reserveNo = no;
      }
    }
  }

  // Reached by students and by teachers who did not open a lesson. The routine ends here without
  // writing a new state, and a seated student keeps its chair.
  co_await engine::waitSeconds(speedDivided(kBeforeEnd));
  showTalkText("");
}
