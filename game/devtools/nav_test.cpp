/*
 * Start caches the line and the agent; a press then plans the path, stores its corner count, draws
 * the line and moves the markers. The last plan stays in `path` until the next press.
 */
#include "game/devtools/nav_test.h"

#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"

void navtest::onStart() {
  LR = object().getComponent<engine::render::LineRenderer>();
  if (LR) {
    LR->setEnabled(true);
    LR->setWidth(0.1f);
  }
  path.clear();
  agent = object().getComponent<engine::NavAgent>();
  // The agent only knows the mesh here; the test never walks.
  if (agent) agent->updatePosition = false;
}

void navtest::onFrame() {
  if (!engine::Input::pressed("joystick button 0")) return;
  auto goal = engine::find("GOAL");
  if (!goal) {
    engine::log::once("devtools.navtest.goal", "navtest: there is no GOAL to plan a path to");
    return;
  }
  engine::NavMesh::calculatePath(transform().position(), goal->transform().position(), engine::kNavAllAreas, path);
  length = static_cast<int>(path.corners.size());
  LineRender();
  // Stops at the shorter of the two counts: a path of two corners moves "NAV1" and "NAV2" and
  // leaves "NAV3" where it was.
  for (int i = 0; i < kMarkers && i < length; ++i)
    if (auto marker = engine::find("NAV" + std::to_string(i + 1))) marker->transform().setPosition(path.corners[i]);
}

void navtest::LineRender() {
  if (!LR) return;
  LR->setColours(engine::Vec4(1, 0, 0, 1), engine::Vec4(0, 0, 1, 1));
  std::vector<engine::Vec3> points;
  // The lift goes into a copy, so `path` and the markers keep the unraised corners.
  for (const auto& c : path.corners) points.push_back(c + engine::Vec3(0, kLineLift, 0));
  LR->setPositions(std::move(points));
}
