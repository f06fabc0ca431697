#pragma once
// The game's world for game tests: the scene built by game/scene (templates registered once, the
// world built on a fresh scene), the frame loop at a fixed 1/30 s frame and a fixed seed.
#include <string_view>

#include "engine/app/app.h"
#include "engine/scene/scene.h"

namespace test {

struct GameWorld {
  static constexpr int64_t kFrameMicros = 33'334;
  static constexpr unsigned kSeed = 1234u;

  engine::Scene scene;
  engine::App app{scene};

  GameWorld();
  ~GameWorld();
  GameWorld(const GameWorld&) = delete;

  void step(int frames = 1);
  // Active objects by path; null when absent.
  engine::SceneObject* find(std::string_view path) const;
  // The i-th child of a list holder such as "/Main/points"; null when absent.
  engine::SceneObject* listEntry(std::string_view holder, int i) const;
};

}  // namespace test
