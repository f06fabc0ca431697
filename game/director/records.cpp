// The four stored records and how they pass between the save store, the director and the living
// people: settings and missions at start, settings and missions on change, and the two save slots.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "game/director/main.h"
#include "game/director/save_data.h"
#include "game/director/stored_ranges.h"
#include "game/person/character.h"
#include "game/vocab/clock_time.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

constexpr int kOpinionEntries = people::recorded * people::recorded;
// Loading raises smaller amounts to this: 400 becomes 1500, while 2000 stays 2000.
constexpr int kLoadedMoneyFloor = 1500;

// Entry i is written only where both arrays have one: a longer source is cut, a shorter one leaves
// the rest of the destination as it was.
template <class A, class B>
void copyElements(const std::vector<A>& from, std::vector<B>& to, size_t limit = SIZE_MAX) {
  // With 3 source and 5 destination entries, entries 0 to 2 are written and 3 and 4 keep their
  // values.
  const size_t n = std::min({from.size(), to.size(), limit});
  for (size_t i = 0; i < n; ++i) to[i] = from[i];
}

// A stored list of another length than its table is padded or cut to it; the log says so.
void warnResized(const char* list, size_t stored, size_t kept) {
  if (stored != kept)
    engine::log::warn(std::string(list) + ": stored list of " + std::to_string(stored) + " entries taken as " +
                      std::to_string(kept));
}

void logHeld(const char* record, const std::string& changes) {
  if (!changes.empty()) engine::log::warn(std::string(record) + ": stored values outside their range: " + changes);
}

// Puts the settings record into play from the player and the shared state, without writing it.
void takeSettingsFromPlay(Main& m) {
  // This is a reference, so the values land in env1 itself and play goes on with them.
  Main::envData& env = m.env1;
  env.uuid = m.uuid;
  env.axis = m.axis;
  env.BloodOK = m.BloodOk;
  env.ZombieSpawn = m.ZombieSpawn;
  // Without a player Character, the look and club fields keep what env1 already held.
  if (m.playerNo < static_cast<int>(m.chcc.size()) && m.chcc[m.playerNo]) {
    const Character& p = *m.chcc[m.playerNo];
    env.clubNo = p.clubNo;
    env.sex = p.sex;
    env.hairNo = p.hairNo;
    env.rev = p.rev;
    env.hairColor = p.hairColor;
    env.megane = p.megane;
    env.eyeColor = p.eyeColor;
    env.cosNo = p.cosNo;
    // The count can rise but not fall here: a recorded 12 against the player's 5 stays 12.
    env.zombieKillerCount = std::max(env.zombieKillerCount, p.zombieKillCount);
    env.hatNo = p.hatNo;
    env.nekoMimi = p.nekoMimi;
  }
  env.noZombie = m.noZombie;
  // This sets the record in the store but leaves Save to the caller, which lets playSave add the
  // slot before writing.
  SaveData::SetClass("env1", env);
}

// "SAVE GAME" shows once the slot is on disk, not when its write was handed over.
engine::Routine announceSaved(Main* main, engine::Prefs::Write write) {
  // The routine and its lambda hold the write handle by value, so it outlives the playSave call
  // that started them.
  co_await engine::waitUntil(
      [write] { return engine::Prefs::writeState(write) != engine::Prefs::WriteState::Pending; });
  // A write that ended in any state but Written closes the routine without a message.
  if (engine::Prefs::writeState(write) != engine::Prefs::WriteState::Written) co_return;
  // The player is looked up after the wait, since the lists may have changed while the write was
  // pending.
  if (main->playerNo < static_cast<int>(main->chcc.size()) && main->chcc[main->playerNo])
    main->chcc[main->playerNo]->showMessage(main->English ? "SAVE GAME" : "保存游戏");
}

// Saving and loading share this test, so the kinds it refuses are neither written to a slot nor
// changed by one. Both list lengths are checked before either list is indexed.
bool savedPerson(int j) {
  if (j >= static_cast<int>(Main::ch.size()) || j >= static_cast<int>(Main::chcc.size())) return false;
  const Character* c = Main::chcc[j].get();
  return Main::ch[j] && c && !kind::isSpawnedZombie(c->type) && c->type != kind::vuruzu;
}

// Any number other than 1 selects the second slot, here and for the accessory key.
const char* slotKey(int no) { return no == 1 ? "p1" : "p2"; }
const char* slotAccessoryKey(int no) { return no == 1 ? "p1b" : "p2b"; }

}  // namespace

// Hats are numbered from 1, so with 3 hats the valid numbers are 1 to 3 and 0 fails.
bool Main::validHatNo(int hatNo) const { return hatNo >= 1 && hatNo <= static_cast<int>(hats.size()); }

void Main::envCopy() {
  // Both lists are set aside before env1 is overwritten, because their present lengths are the
  // ones to keep. With 10 entries in play and 8 stored, the first 8 come from the store and the
  // last 2 keep their values.
  std::vector<int> email = env1.email, lockItem = env1.lockItem;
  env1 = env2;
  copyElements(env2.email, email);
  copyElements(env2.lockItem, lockItem);
  warnResized("contacts", env2.email.size(), email.size());
  warnResized("look items", env2.lockItem.size(), lockItem.size());
  env1.email = std::move(email);
  env1.lockItem = std::move(lockItem);
  // The hat count is passed on, so hats must be filled before this call. It runs last so that it
  // sees the merged lists.
  logHeld("settings", stored_ranges::hold(env1, static_cast<int>(hats.size())));
}

void Main::missionLoad() {
  // A missing or unreadable record yields a default missionData, so the steps below need no
  // separate case for it.
  const missionData stored = SaveData::GetClass("mis1", missionData{});
  // Every mission number below 50 has its entry and no more, whatever length was stored.
  mis1 = missionData{};
  mis1.GP = stored.GP;
  copyElements(stored.locked, mis1.locked);
  warnResized("missions", stored.locked.size(), mis1.locked.size());
  logHeld("missions", stored_ranges::hold(mis1));
}

void Main::envSave() {
  takeSettingsFromPlay(*this);
  SaveData::Save();
}

void Main::missionSave() {
  SaveData::SetClass("mis1", mis1);
  SaveData::Save();
}

// The settings and both parts of the slot reach the disk in one write.
void Main::playSave(int no) {
  takeSettingsFromPlay(*this);
  // This must come before the two SetClass calls below, as it creates p1 and p1b when they are
  // empty.
  copyChcc2user();
  SaveData::SetClass(slotKey(no), *p1);
  SaveData::SetClass(slotAccessoryKey(no), *p1b);
  // Save returns a handle whose write may still be pending; the routine follows it while play goes
  // on.
  startRoutine(announceSaved(this, SaveData::Save()));
}

void Main::copyChcc2user() {
  // An existing record is reused, so people skipped below keep the entries it already held.
  if (!p1) p1 = user{};
  if (!p1b) p1b = user2{};
  user& u = *p1;
  u.day = day;
  u.ZombieSpawn = ZombieSpawn;
  if (playerNo < static_cast<int>(chcc.size()) && chcc[playerNo]) {
    const Character& p = *chcc[playerNo];
    u.sex = p.sex;
    u.hairNo = p.hairNo;
    u.rev = p.rev;
    u.hairColor = p.hairColor;
    u.megane = p.megane;
    u.eyeColor = p.eyeColor;
    u.cosNo = p.cosNo;
    u.clubNo = p.clubNo;
    u.model = p.model;
  }
  for (int j = 0; j < people::recorded && j < static_cast<int>(ch.size()); ++j) {
    if (j >= static_cast<int>(u.money.size()) || !savedPerson(j)) continue;
    const Character& c = *chcc[j];
    // Each array is checked against its own length, so a short one loses its entry without
    // stopping the others.
    const auto put = [j](auto& array, auto value) {
      if (j < static_cast<int>(array.size())) array[j] = value;
    };
    put(u.isDead, c.isDead);
    put(u.isExit, c.isExit);
    u.money[j] = c.money;
    put(u.inteli, c.inteli);
    for (int k = 0; k < people::recorded && k < static_cast<int>(c.reputation.size()); ++k) {
      // The opinions form a square table stored row by row: if 60 people were recorded, entry 5 of
      // person 2 would sit at 2 * 60 + 5 = 125.
      const size_t at = static_cast<size_t>(j) * people::recorded + k;
      if (at < u.reputation.size() && at < kOpinionEntries) u.reputation[at] = c.reputation[k];
    }
    put(u.lover, c.lover);
    put(p1b->hatNo, c.hatNo);
    put(p1b->nekoMimi, c.nekoMimi);
  }
}

void Main::playLoad(int no) {
  // Checking the key first keeps an unsaved slot from replacing play with a default record;
  // nothing has changed yet at this return.
  if (!SaveData::ContainsKey(slotKey(no))) {
    engine::log::warn("load: slot " + std::to_string(no) + " was never saved; nothing loaded");
    return;
  }
  // p2 holds the record at whatever lengths were stored. Copying it into a fresh p1 restores the
  // table lengths, with defaults where the stored lists are shorter.
  p2 = SaveData::GetClass(slotKey(no), user{});
  p1 = user{};
  userCopy();
  logHeld("slot", stored_ranges::hold(*p1));
  // A missing accessory record gives defaults and does not stop the load.
  p2b = SaveData::GetClass(slotAccessoryKey(no), user2{});
  p1b = user2{};
  userCopy2();
  logHeld("slot", stored_ranges::hold(*p1b));
  // State and clock are set back before copyUser2chcc, so people get their new goals with the
  // morning already in place.
  state = Character::st::gotoSchool;
  datetime = at(7);
  timeSchedule = 0;
  copyUser2chcc();
  if (playerNo < static_cast<int>(chcc.size()) && chcc[playerNo])
    chcc[playerNo]->showMessage(
        English ? "Load Game: Time goes back to morning \n but Eval and Money are restored"
                : "游戏加载中，时间会回到早晨\n但信任度和持有的金钱会被保留\n如果金钱小于1500会恢复到1500。");
}

// p1 must hold a record on entry; playLoad fills it just before the call.
void Main::userCopy() {
  user& to = *p1;
  to.day = p2.day;
  to.ZombieSpawn = p2.ZombieSpawn;
  copyElements(p2.reputation, to.reputation, kOpinionEntries);
  copyElements(p2.isDead, to.isDead);
  copyElements(p2.isExit, to.isExit);
  copyElements(p2.money, to.money);
  copyElements(p2.inteli, to.inteli);
  copyElements(p2.lover, to.lover);
  to.sex = p2.sex;
  to.model = p2.model;
  to.cosNo = p2.cosNo;
  to.hairNo = p2.hairNo;
  to.hairColor = p2.hairColor;
  to.megane = p2.megane;
  to.eyeColor = p2.eyeColor;
  to.rev = p2.rev;
  to.clubNo = p2.clubNo;
}

void Main::userCopy2() {
  copyElements(p2b.hatNo, p1b->hatNo);
  copyElements(p2b.nekoMimi, p1b->nekoMimi);
}

void Main::copyUser2chcc() {
  if (!p1) p1 = user{};
  if (!p1b) p1b = user2{};
  const user& u = *p1;
  const user2& ub = *p1b;
  // The flag stays false while people are partly restored and turns true after the loop.
  loadComplete = false;
  day = u.day;
  ZombieSpawn = u.ZombieSpawn;
  if (playerNo < static_cast<int>(chcc.size()) && chcc[playerNo]) chcc[playerNo]->clubNo = u.clubNo;
  // The fallback also sets the result type: false gives a bool, 0.0f a float. An index past the
  // end returns the fallback.
  const auto at = [](const auto& array, int n, auto fallback) {
    return n < static_cast<int>(array.size()) ? static_cast<decltype(fallback)>(array[n]) : fallback;
  };
  for (int n = 0; n < people::recorded && n < static_cast<int>(ch.size()); ++n) {
    // The money list decides who is restored: a person beyond its end keeps their present state.
    if (n >= static_cast<int>(u.money.size()) || !savedPerson(n)) continue;
    Character& c = *chcc[n];
    // The shop and nurse numbers are found again by kind; if several people match, the highest
    // number wins.
    if (c.type == kind::clerk) shopperNo = n;
    if (c.type == kind::nurse) nurseNo = n;
    // The player's dead and exit flags, hat and ears are not taken from the slot.
    if (n != people::player) {
      c.isDead = at(u.isDead, n, false);
      c.isExit = at(u.isExit, n, false);
      if (kind::isStaff(c.type)) c.isDead = c.isExit = false;  // the staff always come back
      c.hatNo = at(ub.hatNo, n, 0);
      // An unknown hat is reset to 0, which keeps the lookup in hats below within range.
      if (c.hatNo != 0 && !validHatNo(c.hatNo)) {
        engine::log::warn("load: person " + std::to_string(n) + " had unknown hat " + std::to_string(c.hatNo));
        c.hatNo = 0;
      }
      c.nekoMimi = at(ub.nekoMimi, n, 0);
      // Numbers start at 1 and the list at 0, so hat 3 is hats[2].
      if (c.hatNo > 0) c.wearNew("hats/" + hats[c.hatNo - 1]);
      // 1 and 2 pick their own models; any higher number gets Neko03.
      if (c.nekoMimi > 0) c.wearNew(c.nekoMimi == 1 ? "Neko01" : c.nekoMimi == 2 ? "Neko02" : "Neko03");
    }
    c.money = std::max(u.money[n], kLoadedMoneyFloor);
    c.inteli = at(u.inteli, n, 0.0f);
    c.lover = at(u.lover, n, -1);
    for (int k = 0; k < people::recorded && k < static_cast<int>(c.reputation.size()); ++k)
      c.reputation[k] = at(u.reputation, n * people::recorded + k, 0.0f);
    c.UpdateStatusName();
    // Hunger and urine have no place in the slot, so they are drawn anew on each load.
    c.hungry = engine::Random::range(0.0f, 30.0f);
    c.urine = engine::Random::range(0.0f, 75.0f);
    c.power = 100;
    c.emotion = 0;
    c.o2 = 100;
    c.hp = c.hpMax;
    // For the player this tests the flag held in play. The branch must follow the reset above,
    // which has just given full health to everyone restored.
    if (c.isDead) {
      // A body from the slot stays a body: no health, no controller, limp on the ground.
      c.hp = 0;
      if (c.cc && c.cc->enabled()) c.cc->setEnabled(false);
      if (c.anim && c.anim->enabled()) c.anim->setEnabled(false);
      if (c.agent && c.agent->enabled()) {
        c.agent->isStopped = true;
        c.agent->updatePosition = false;
        c.agent->updateRotation = false;
        c.agent->setEnabled(false);
      }
      c.restoreRagDoll(n, false, false);
      // The next save copies this flag into the slot along with isDead.
      c.isExit = true;
    } else if (n != people::player && !c.isExit) {
      // The player and people who have left are not moved; the others are placed first and then
      // given a goal.
      setStartPos(c.type, n);
      c.state = Character::st::gotoGate;
      c.newGoal();
    }
  }
  loadComplete = true;
}
