#pragma once
// Ten students near the camera on open ground, started and dressed, for the opinion matrix and the
// evaluations between them; no frame runs between a test's calls unless it steps.
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/world/point.h"
#include "tests/game/person/stage_world.h"

namespace test {

class OpinionsTest : public StageWorld {
 protected:
  static constexpr int kPeople = 10;

  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(StageWorld::makeWorld());
    populate(kPeople);
    world->step();
    for (int n = 0; n < kPeople; ++n) {
      person(n).setupNPC(n, true);
      put(n, 0, 30 + 6.0f * n);
      person(n).distCamera = 0;
      ASSERT_EQ(person(n).reputation.size(), static_cast<size_t>(people::recorded)) << n;
    }
  }

  // The floating texts made since the last clearFloating, oldest first, each with the person it is over.
  struct Floating {
    std::string text;
    engine::Vec4 colour;
    int over;
  };
  std::vector<Floating> floating() {
    std::vector<Floating> made;
    size_t index = 0;
    for (const auto& o : world->scene.objects()) {
      auto* p = o->getComponent<point>();
      if (!p || index++ < seen_) continue;
      int nearest = -1;
      float best = 1e9f;
      for (int n = 0; n < static_cast<int>(Main::ch.size()); ++n) {
        if (!Main::ch[n]) continue;
        const float d = engine::distance(Main::ch[n]->transform().position(), o->transform().position());
        if (d < best) best = d, nearest = n;
      }
      made.push_back({p->text, p->col, nearest});
    }
    return made;
  }
  // Forgets the floating texts made so far and their spacing, so that the next change shows again.
  void clearFloating() {
    seen_ = 0;
    for (const auto& o : world->scene.objects())
      if (o->getComponent<point>()) ++seen_;
    for (int n = 0; n < static_cast<int>(Main::chcc.size()); ++n)
      if (Main::chcc[n]) person(n).pointTimer = 0;
  }

  float& opinion(int of, int about) { return person(of).reputation.at(about); }

 private:
  size_t seen_ = 0;
};

inline const engine::Vec4 kWhite(1, 1, 1, 1);
inline const engine::Vec4 kRed(1, 0, 0, 1);
inline const engine::Vec4 kPink(1, 0.5f, 0.5f, 1);

}  // namespace test
