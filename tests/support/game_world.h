#pragma once
// The game's world for game tests: the scene built by game/scene (templates registered once, the world
// built on a fresh scene, its director through its creation step), the frame loop at a fixed 1/30 s
// frame and a fixed seed, and the ways in: any object by path, any person by number, any button by its
// path, and input from script.
#include <string_view>

#include "engine/app/app.h"
#include "engine/scene/scene.h"

class Character;
class Main;

namespace test {

struct GameWorld {
  static constexpr int64_t kFrameMicros = 33'334;
  static constexpr unsigned kSeed = 1234u;

  engine::Scene scene;
  engine::App app{scene};

  GameWorld();
  ~GameWorld();
  GameWorld(const GameWorld&) = delete;

  // Runs `frames` frames of kFrameMicros; the first one runs the start steps of what is new.
  void step(int frames = 1);

  // Active objects by path; null when absent.
  engine::SceneObject* find(std::string_view path) const;
  // The i-th child of a list holder such as "/Main/points"; null when absent.
  engine::SceneObject* listEntry(std::string_view holder, int i) const;
  // The director on "/Main"; null when the scene has none.
  Main* director() const;
  // Person n; null for a number without a person.
  Character* person(int n) const;
  // Clicks the button at the path as a player would; false (and a log line) when it is not there to click.
  bool click(std::string_view path) const;
  // From now on the frame's input comes from engine::ScriptedInput, starting with nothing held.
  void scriptInput();
};

}  // namespace test
