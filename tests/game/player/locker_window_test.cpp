// The locker window: the look each button steps to, by sex and body, and the door of the player's locker.
#include "game/player/locker_window.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

constexpr int kFemale = 0, kMale = 1;

class LockerWindow : public PlayerWorld {};

TEST(LockerLooks, HairEyesAndGlassesCycleBySex) {
  const struct {
    const char* field;
    int sex, from, to;
  } cases[] = {
      {"hair colour", kMale, 3, 4},    {"hair colour", kMale, 4, 0},   {"hair colour", kFemale, 4, 5},
      {"hair colour", kFemale, 12, 0}, {"eye colour", kMale, 7, 0},    {"eye colour", kFemale, 7, 8},
      {"eye colour", kFemale, 12, 0},  {"hairstyle", kMale, 2, 3},     {"hairstyle", kMale, 3, 0},
      {"hairstyle", kFemale, 0, 1},    {"hairstyle", kFemale, 15, 16}, {"hairstyle", kFemale, 16, 32},
      {"hairstyle", kFemale, 32, 33},  {"hairstyle", kFemale, 33, 1},  {"glasses", kMale, 4, 0},
      {"glasses", kFemale, 0, 1},      {"glasses", kFemale, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + (c.sex == kMale ? " of a boy from " : " of a girl from ") +
                 std::to_string(c.from));
    const std::string field = c.field;
    const int next = field == "hair colour"  ? locker_window::nextHairColor(c.sex, c.from)
                     : field == "eye colour" ? locker_window::nextEyeColor(c.sex, c.from)
                     : field == "hairstyle"  ? locker_window::nextHairStyle(c.sex, c.from)
                                             : locker_window::nextGlasses(c.from);
    EXPECT_EQ(next, c.to);
  }
}

TEST_F(LockerWindow, CostumesWrapAtTheLastOfTheBody) {
  main->cosNoMax = 48;
  main->cosNoMax1 = 50;
  main->naokoMaterials.assign(3, nullptr);
  const struct {
    int sex, model, from, to;
  } cases[] = {
      {kMale, 0, 9, 10},   {kMale, 0, 10, 0},    {kFemale, 0, 11, 12}, {kFemale, 0, 12, 30}, {kFemale, 0, 47, 48},
      {kFemale, 0, 48, 0}, {kFemale, 1, 12, 30}, {kFemale, 1, 48, 49}, {kFemale, 1, 49, 50}, {kFemale, 1, 50, 0},
      {kFemale, 2, 1, 2},  {kFemale, 2, 2, 0},   {kFemale, 3, 60, 61},
  };
  Character& p = *player();
  for (const auto& c : cases) {
    SCOPED_TRACE((c.sex == kMale ? "a boy of model " : "a girl of model ") + std::to_string(c.model) + " from " +
                 std::to_string(c.from));
    p.sex = c.sex;
    p.model = c.model;
    p.cosNo = c.from;
    EXPECT_EQ(locker_window::nextCostume(p, *main), c.to);
  }
}

TEST_F(LockerWindow, TheDoorIsTheMensFirstForBoysAndTheGirlsOwn) {
  Character& p = *player();
  p.sex = kMale;
  EXPECT_EQ(locker_window::door(p).get(), world->find("/SCHOOL_ALL/Menslockers/locker1/door"));
  p.sex = kFemale;
  EXPECT_EQ(locker_window::door(p).get(), world->find("/SCHOOL_ALL/lockers/locker3/door"));
  EXPECT_TRUE(locker_window::door(p));
}

}  // namespace
}  // namespace test
