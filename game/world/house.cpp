/*
 * Puts an interior into the house while the player is in its trigger and takes it away afterwards.
 * Enter and exit events keep a list of the player's colliders; the list going from empty to one
 * makes the room, and going back to empty destroys it. The director's inRoom and targetRoom are
 * shared by the houses, so at most one interior is tracked at a time. Loot is scattered only with
 * the first room successfully made.
 */
#include "game/world/house.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {

// Entries of Main::gameItems a house's loot is drawn from.
constexpr int kFirstLoot = 13, kLastLoot = 38;
constexpr int kLootItems = 2;
constexpr int kCoinChance = 3000;  // of 10000
constexpr int kCoinMin = 50, kCoinMax = 150;

// Looks at the root, so a collider on any part of the player's hierarchy counts as the player.
bool isPlayers(const engine::Collider& c) {
  const Character* person = c.object().root()->getComponent<Character>();
  return person && person->no == people::player;
}

}  // namespace

void house::onStart() {
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
  first = true;
}

void house::onTriggerEnter(engine::Collider& other) {
  if (!isPlayers(other)) return;
  // Has to run before the size test below: a stale entry would make the list two long and the room
  // would not appear.
  forgetGone();
  if (holds(other)) return;
  playerColliders_.emplace_back(&other);
  if (playerColliders_.size() == 1 && main && !main->inRoom) enterRoom();
}

void house::onTriggerExit(engine::Collider& other) {
  // Colliders that are not the player's were never listed, so they end here.
  if (!holds(other)) return;
  std::erase_if(playerColliders_, [&](const engine::Ref<engine::Collider>& c) { return c.get() == &other; });
  forgetGone();
  if (!playerColliders_.empty() || !main || !main->inRoom) return;
  main->inRoom = false;
  if (main->targetRoom) engine::destroy(main->targetRoom.get());
  main->targetRoom = {};
}

bool house::holds(const engine::Collider& c) const {
  return std::any_of(playerColliders_.begin(), playerColliders_.end(),
                     [&](const engine::Ref<engine::Collider>& held) { return held.get() == &c; });
}

// A collider destroyed while its object was switched off never reported leaving.
void house::forgetGone() {
  std::erase_if(playerColliders_, [](const engine::Ref<engine::Collider>& c) { return !c; });
}

void house::enterRoom() {
  main->inRoom = true;
  if (main->targetRoom) engine::destroy(main->targetRoom.get());
  main->targetRoom = {};
  auto room = engine::Templates::create(no % 2 == 0 ? "room" : "room2");
  if (!room) return;
  removeCloneSuffix(room.get());
  room->transform().setParent(object().transform().parent(), false);
  room->transform().setLocalPosition(engine::Vec3(0));
  room->transform().setLocalRotation(engine::kIdentity);
  main->targetRoom = room;
  // Reached only once a room exists, so a visit whose template failed leaves the loot for the next
  // one.
  if (!first) return;
  first = false;
  scatterLoot(*room);
}

void house::scatterLoot(const engine::SceneObject& room) {
  using engine::Random;
  const engine::Vec3 at = room.transform().position();
  if (Random::range(0, 10000) < kCoinChance) {
    // The upper bound is exclusive for whole numbers, so a coin is worth 50 to 149.
    const int value = Random::range(kCoinMin, kCoinMax);
    main->dropCoin(static_cast<float>(value), at + engine::Vec3(Random::range(-0.5f, 0.5f), Random::range(2.0f, 3.0f),
                                                                Random::range(-0.5f, 0.5f)));
  }
  for (int i = 0; i < kLootItems; ++i) {
    // The + 1 brings the last entry into the draw: 13 to 38. The draws are independent, so both
    // items can be the same.
    const int entry = Random::range(kFirstLoot, kLastLoot + 1);
    if (entry >= static_cast<int>(main->gameItems.size()) || main->gameItems[entry].empty()) {
      engine::log::once("houseLoot" + std::to_string(entry),
                        "house: no item " + std::to_string(entry) + " among the director's items");
      // A missing entry is skipped without a redraw, so that visit yields fewer items.
      continue;
    }
    const engine::Vec3 offset(Random::range(-0.5f, 0.5f), Random::range(1.0f, 2.0f), Random::range(-0.5f, 0.5f));
    auto item = engine::Templates::create(main->gameItems[entry], at + offset, room.transform().rotation());
    if (item) removeCloneSuffix(item.get());
  }
}
