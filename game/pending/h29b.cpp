// Least bodies for the web service client's address and time-out routine, which h29a builds.
#include "engine/core/time.h"
#include "engine/net/http_get.h"
#include "game/director/main.h"

// No address is set: every request fails at once.
std::string Main::serviceAddress(const std::string& query) const { return query; }

engine::Routine Main::CheckTimeOut(engine::HttpGet* request, float limit) {
  const double start = engine::Time::secondsSinceStart();
  while (!request->isDone() && engine::Time::secondsSinceStart() - start < limit) co_await engine::nextFrame();
  co_await engine::nextFrame();
}
