// Names of what may be in the player's reach that the pick-up situations leave alone or look for.
#include <algorithm>
#include <array>
#include <string_view>

#include "game/person/character.h"
#include "game/vocab/tags.h"

namespace {

// Fixtures with prompts of their own: seats, doors, beds, the photo booth, the claw machines and the like.
constexpr std::array<std::string_view, 27> kFixtures = {
    "chair01",  "pianoChair", "chair01_2", "typingChair", "loungeChair", "bench01_red", "arbor_bench",
    "wct",      "toilet02",   "item",      "Chair",       "Ski",         "Bench",       "schoolDesk",
    "0door",    "0bed",       "0sofa",     "swing",       "swing2",      "precra",      "toycraw",
    "toycraw2", "toycraw3",   "trashbox2", "tail",        "BarberChair", "wait3"};

constexpr std::array<std::string_view, 9> kLooseFoods = {"mushroom", "grape",    "Onigiri",  "banana",    "Beer",
                                                         "Apple",    "icecream", "IceCream", "Watermelon"};

template <size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool Character::noPickup() {
  if (!pickupItemObj) return true;
  return pickupItemObj->tag() != tags::cafeFood && !isOneOf(pickupItemObj->name(), kFixtures);
}

bool Character::noPickupItem() { return pickupItemObj && isOneOf(pickupItemObj->name(), kLooseFoods); }
