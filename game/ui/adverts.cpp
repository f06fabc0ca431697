#include "game/ui/adverts.h"

#include <algorithm>

#include "engine/core/log.h"

void OpenAD::YSAD(const std::string& place, bool banner) {
  requests_.push_back(place);
  engine::log::info("YSAD:" + place + (banner ? " banner" : ""));
}

int OpenAD::requestCount(const std::string& place) const {
  return static_cast<int>(std::count(requests_.begin(), requests_.end(), place));
}

void OpenAD::ADVideo(const std::string& place, const std::function<void()>&) {
  requests_.push_back(place);
  engine::log::info("ADVideo:" + place);
}
