#pragma once
// The bridge to the host application's adverts. A request carries only the place's name; the host
// decides what to show. Requests are written to the development log.
#include <functional>
#include <string>
#include <vector>

#include "game/director/singleton.h"

class OpenAD : public Singleton<OpenAD> {
 public:
  // Asks the host for the advert of the named place, with or without a banner.
  void YSAD(const std::string& place, bool banner);
  // Asks the host for the rewarded advert of the named place. The reward is not kept here: the host
  // reports a watched advert to the place's reward itself.
  void ADVideo(const std::string& place, const std::function<void()>& reward);
  // How often the place was asked for since the program started.
  int requestCount(const std::string& place) const;

 private:
  OpenAD() = default;
  friend class Singleton<OpenAD>;
  std::vector<std::string> requests_;
};
