#include "game/director/stored_ranges.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/format.h"

namespace stored_ranges {

namespace {

constexpr int kLastRecordPerson = 69;
constexpr int kLastClub = 110;  // the committees run from 100 to 110
// Opinions and intelligence grow by small steps in play; far past any of them they are damage.
constexpr float kFloatCeiling = 1e6f;
// The lottery clock: seconds since 1970, up to the year 3000.
constexpr int64_t kLastLotterySecond = 32'503'680'000;

std::string shown(float v) { return engine::text::format("{0}", v); }
template <class N>
std::string shown(N v) {
  return std::to_string(v);
}

// Collects the changes of one record into the words of its log line.
class Changes {
 public:
  template <class N>
  void hold(const char* field, N& value, N lo, N hi) {
    const N fixed = std::clamp(value, lo, hi);
    if (fixed == value) return;
    note(std::string(field) + " " + shown(value) + " taken as " + shown(fixed));
    value = fixed;
  }
  template <class N>
  void holdEach(const char* field, std::vector<N>& values, N lo, N hi) {
    int changed = 0;
    for (N& v : values) {
      const N fixed = std::clamp(v, lo, hi);
      changed += fixed != v;
      v = fixed;
    }
    if (changed)
      note(std::string(field) + ": " + std::to_string(changed) + " entries taken into " + shown(lo) + ".." + shown(hi));
  }
  // A hat or a person outside the table is none, not the nearest one.
  void holdOrNone(const char* field, int& value, int lo, int hi, int none) {
    if (value >= lo && value <= hi) return;
    note(std::string(field) + " " + shown(value) + " taken as none");
    value = none;
  }
  void holdEachOrNone(const char* field, std::vector<int>& values, int lo, int hi, int none) {
    int changed = 0;
    for (int& v : values) {
      changed += v < lo || v > hi;
      if (v < lo || v > hi) v = none;
    }
    if (changed) note(std::string(field) + ": " + std::to_string(changed) + " entries taken as none");
  }
  // The looks of the player, in a settings record and a slot alike.
  template <class Record>
  void holdLooks(Record& r) {
    hold("sex", r.sex, 0, 1);
    hold("hairNo", r.hairNo, 0, 16);
    hold("hairColor", r.hairColor, 0, 12);
    hold("megane", r.megane, 0, 5);
    hold("eyeColor", r.eyeColor, 0, 12);
    hold("cosNo", r.cosNo, 0, 50);
    hold("clubNo", r.clubNo, 0, kLastClub);
  }
  std::string text;

 private:
  void note(const std::string& change) { text += (text.empty() ? "" : ", ") + change; }
};

}  // namespace

std::string hold(Main::envData& env, int hats) {
  Changes c;
  c.hold("axis", env.axis, 0, 1);
  c.hold("ZombieSpawn", env.ZombieSpawn, 0, 4);
  c.hold("playCount", env.playCount, 0, kCountCeiling);
  c.hold("rotateSpeed", env.rotateSpeed, -kFloatCeiling, kFloatCeiling);
  c.hold("cameraSpeed", env.cameraSpeed, 0.2f, 1.6f);
  c.hold("autoCameraSpeed", env.autoCameraSpeed, -kFloatCeiling, kFloatCeiling);
  c.holdLooks(env);
  c.hold("zombieKillerCount", env.zombieKillerCount, 0, kCountCeiling);
  c.holdEach("email", env.email, 0, 1);
  c.holdEach("lockItem", env.lockItem, 0, 1);
  c.hold("greenTimer", env.greenTimer, 0.0f, kFloatCeiling);
  c.hold("quality", env.quality, 0, 2);
  c.hold("polMax", env.polMax, 0, 5);
  c.hold("chatRoomNo", env.chatRoomNo, 0, 4);
  c.hold("ghostMax", env.ghostMax, 3, 10);
  c.hold("model", env.model, 0, 3);
  c.hold("vol1", env.vol1, 0.0f, 1.0f);
  c.hold("vol2", env.vol2, 0.0f, 1.0f);
  c.hold("uniform", env.uniform, 0, 10);
  c.hold("uniform2", env.uniform2, 0, 7);
  c.hold("cars", env.cars, 0, 15);
  c.hold("kujiTimer", env.kujiTimer, -kFloatCeiling, kFloatCeiling);
  c.hold("kujiTimer2", env.kujiTimer2, int64_t{0}, kLastLotterySecond);
  c.holdOrNone("hatNo", env.hatNo, 0, hats, 0);
  c.hold("nekoMimi", env.nekoMimi, 0, 3);
  // -1 keeps every student, and so does anything above the largest menu count; ten at least keeps the
  // player's person (number 2) among the active ones.
  if (env.studentMax > 40) env.studentMax = -1;
  if (env.studentMax != -1) c.hold("studentMax", env.studentMax, 10, 40);
  c.hold("flyMode", env.flyMode, 0, 1);
  c.hold("fpsMode", env.fpsMode, 0, 1);
  for (float* part : {&env.hairR, &env.hairG, &env.hairB, &env.ShairR, &env.ShairG, &env.ShairB})
    c.hold("a hair colour", *part, -1.0f, 1.0f);
  return c.text;
}

std::string hold(Main::missionData& missions) {
  Changes c;
  c.hold("GP", missions.GP, -kCountCeiling, kCountCeiling);
  // A state no mission reaches is damage; the mission is open again rather than paid.
  c.holdEachOrNone("locked", missions.locked, 0, 2, 0);
  return c.text;
}

std::string hold(Main::user& slot) {
  Changes c;
  c.hold("day", slot.day, 0, kCountCeiling);
  c.holdEach("money", slot.money, -kCountCeiling, kCountCeiling);
  c.hold("ZombieSpawn", slot.ZombieSpawn, 0, 4);
  c.holdEach("reputation", slot.reputation, -kFloatCeiling, kFloatCeiling);
  c.holdEach("inteli", slot.inteli, -kFloatCeiling, kFloatCeiling);
  c.holdEachOrNone("lover", slot.lover, -1, kLastRecordPerson, -1);
  c.holdLooks(slot);
  c.hold("model", slot.model, 0, 3);
  return c.text;
}

std::string hold(Main::user2& accessories) {
  Changes c;
  // Hats are checked against the table where they are put on.
  c.holdEach("nekoMimi", accessories.nekoMimi, 0, 3);
  return c.text;
}

}  // namespace stored_ranges
