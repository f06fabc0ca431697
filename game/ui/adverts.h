#pragma once
// The bridge to the host application's adverts and publisher windows. A request carries only the
// place's name and goes to the host, which decides what to show; only the names of
// game/ui/advert_places.h are called. A rewarded request keeps its reward until the host reports the
// advert watched to its end, and the reward runs then, once.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/director/singleton.h"

namespace engine::host {
struct Report;
}

class OpenAD : public Singleton<OpenAD> {
 public:
  // The advert locks: all open at creation.
  std::array<bool, 15> ADLock{};

  // Asks the host for the advert of a plain place; the banner flag is not used.
  void YSAD(const std::string& place, bool banner);
  // The same, written to the development log first.
  void YSAD(const std::string& place);
  // Asks the host for the rewarded advert of the place. The reward runs when the host reports it
  // watched; it must look for its own object, which a scene load may have removed meanwhile.
  void ADVideo(const std::string& place, const std::function<void()>& reward);
  void ADVideo(const std::string& place, const std::function<void()>& reward, int index);
  // The host method also takes the name of the object that asks.
  void ADVideo(const std::string& place, const std::function<void()>& reward, const std::string& objectName);
  void ADVideo(const std::string& place, const std::function<void()>& reward, const std::string& objectName, int index);
  // Asks the host one of the publisher's questions, or for a publisher button's action.
  void publisherCall(const std::string& method, const std::vector<std::string>& args = {});

  void UnLock(int index);  // opens only lock index
  bool IsUnLock(int index);
  void Lock(int index);

  // How often the place was asked for since the program started.
  int requestCount(const std::string& place) const;
  // Whether a rewarded request of the place waits for the host's report.
  bool isRewardPending(const std::string& place) const;
  // A new run: the rewards waiting are dropped.
  void forgetPending() { pendingRewards_.clear(); }

  // What the host reports: a rewarded advert watched, or a publisher's answer.
  void hostReport(const engine::host::Report& report);

 private:
  OpenAD();
  friend class Singleton<OpenAD>;
  bool ask(const std::string& place, const std::vector<std::string>& args);
  bool validLock(int index) const;
  std::vector<std::string> requests_;
  std::map<std::string, std::function<void()>> pendingRewards_;
};
