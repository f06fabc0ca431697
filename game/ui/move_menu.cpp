// The move menu: warps the player to the school's and the town's places, moves the clock and the day,
// and changes the weather. The hour buttons leave the menu open; every other answered button closes it
// and resumes play.
#include <algorithm>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/person/character.h"
#include "game/vocab/clock_time.h"

namespace {

// Way points by path, per button.
struct Place {
  int button;
  const char* path;
};
constexpr Place kPlaces[] = {{3, "/WayPoint/way"},       {4, "/WayPoint/way2"},    {5, "/WayPoint/pool"},
                             {22, "/School/shop2"},      {24, "/WayPoint/SpawnP"}, {27, "/WayPoint/home"},
                             {32, "/WayPoint/game"},     {33, "/WayPoint/karate"}, {34, "/WayPoint/dress"},
                             {35, "/WayPoint/teachers"}, {41, "/WayPoint/Gym1"},   {47, "/WayPoint/Cafe"},
                             {48, "/WayPoint/nurse4"},   {51, "liftStart"},        {56, "WayPoint/Playground"}};

// Entries of the spot registry's way points, per button: the library, the sea, the garden, the shrine
// and the clothes shop.
struct Spot {
  int button;
  int entry;
};
constexpr Spot kSpots[] = {{58, 0}, {50, 3}, {60, 4}, {61, 13}, {62, 14}};

bool isWarp(int b) {
  if (b == 2) return true;
  for (const auto& p : kPlaces)
    if (p.button == b) return true;
  for (const auto& s : kSpots)
    if (s.button == b) return true;
  return false;
}

// Where warp button b sends the player: the place's position, or one step out of the player's seat
// against the way it faces; none when the scene lacks the place.
std::optional<engine::Vec3> warpTarget(Main& m, int b) {
  if (b == 2) {
    const auto desk = m.getMyDesk(m.playerNo);
    if (!desk) return std::nullopt;
    return desk->transform().position() - desk->transform().forward();
  }
  engine::SceneObject* place = nullptr;
  for (const auto& p : kPlaces)
    if (p.button == b) place = engine::find(p.path).get();
  for (const auto& s : kSpots)
    if (s.button == b && m.main2 && s.entry < static_cast<int>(m.main2->wayPoints.size()))
      place = m.main2->wayPoints[s.entry].get();
  if (!place) return std::nullopt;
  return place->transform().position();
}

}  // namespace

void Main::moveButtonClick(int b) {
  Character* player = cc.get();
  if (isWarp(b)) {
    const auto to = warpTarget(*this, b);
    if (!to) {
      engine::log::warn("move: button " + std::to_string(b) + " has no place to go to");
    } else if (player) {
      if (player->anim) {
        player->anim->setBool("SitDown", false);
        player->anim->setBool("Sleep", false);
      }
      warp(player, *to);
      ++playerWarps;
    }
  } else {
    switch (b) {
      case 16: datetime += kHourLength; return;
      case 49: datetime = std::max(0.0f, datetime - kHourLength); return;
      case 18: break;
      case 19:
        if (player) player->clearMurderNo(playerNo);
        NextDay();
        break;
      case 28: lunchTime(); break;
      case 29: ClubTime(); break;
      case 30: AfterSchool(); break;
      case 52: Sunny(); break;
      case 53: ThunderStorm(); break;
      case 54: Rainny(); break;
      case 55: sunShower(); break;
      case 57: snowStorm(); break;
      case 59:
        day = 5;
        holiday();
        break;
      default: return;
    }
  }
  pause = false;
  SetActive(canvas.get(), "Move", false);
}
