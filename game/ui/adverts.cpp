/*
 * Sends named requests to the host and routes its reports back. The constructor registers the
 * names with the host and installs the receiver, so it has to run before a call can be answered.
 * Each public request checks its name against the lists, then goes through ask. A rewarded request
 * leaves its callback in pendingRewards_ until hostReport takes it out, while publisher answers
 * are passed on to publisher_windows. The locks in ADLock take no part in this path.
 */
#include "game/ui/adverts.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/host_calls.h"
#include "game/ui/advert_places.h"
#include "game/ui/publisher_windows.h"

namespace {

// The index of the question in the publisher's list, -1 for none.
int questionIndex(const std::string& method) {
  // The position also selects the matching entry of kPublisherAnswers: "SetZhuxiao" gives 2, whose
  // answer operation is "setZhuxiao".
  const auto& q = advert_places::kPublisherQuestions;
  const auto at = std::find(q.begin(), q.end(), method);
  return at == q.end() ? -1 : static_cast<int>(at - q.begin());
}

}  // namespace

OpenAD::OpenAD() {
  using engine::host::MethodKind;
  for (auto p : advert_places::kPlain) engine::host::addMethod(std::string(p), MethodKind::Advert);
  for (auto p : advert_places::kRewarded) engine::host::addMethod(std::string(p), MethodKind::RewardedAdvert);
  for (auto p : advert_places::kPublisherQuestions) engine::host::addMethod(std::string(p), MethodKind::Query);
  for (auto p : advert_places::kPublisherButtons) engine::host::addMethod(std::string(p), MethodKind::Action);
  engine::host::setReportReceiver([](const engine::host::Report& r) { OpenAD::Instance().hostReport(r); });
}

// Only calls the host accepts are recorded, so requestCount leaves out refused ones. Publisher
// calls are recorded here as well.
bool OpenAD::ask(const std::string& place, const std::vector<std::string>& args) {
  if (!engine::host::call(place, args)) return false;
  requests_.push_back(place);
  return true;
}

void OpenAD::YSAD(const std::string& place, bool) {
  if (!advert_places::among(advert_places::kPlain, place)) {
    engine::log::warn("advert: \"" + place + "\" is not a plain advert place; not asked for");
    return;
  }
  ask(place, {});
}

void OpenAD::YSAD(const std::string& place) {
  engine::log::debug(place + " 播放广告");
  YSAD(place, false);
}

void OpenAD::ADVideo(const std::string& place, const std::function<void()>& reward, const std::string& objectName) {
  if (!advert_places::among(advert_places::kRewarded, place)) {
    engine::log::warn("advert: \"" + place + "\" is not a rewarded advert place; not asked for");
    return;
  }
  // Returns before the map is touched, so a refused request neither adds a reward nor replaces one
  // already waiting. An accepted request overwrites the place's earlier callback, and one report
  // then runs only the newer one.
  if (!ask(place, objectName.empty() ? std::vector<std::string>{} : std::vector<std::string>{objectName})) return;
  // The host plays one advert of a place at a time: a second request waits for the same report.
  pendingRewards_[place] = reward;
}

void OpenAD::ADVideo(const std::string& place, const std::function<void()>& reward) { ADVideo(place, reward, ""); }

void OpenAD::ADVideo(const std::string& place, const std::function<void()>& reward, int) { ADVideo(place, reward, ""); }

void OpenAD::ADVideo(const std::string& place, const std::function<void()>& reward, const std::string& objectName,
                     int) {
  ADVideo(place, reward, objectName);
}

void OpenAD::publisherCall(const std::string& method, const std::vector<std::string>& args) {
  if (questionIndex(method) < 0 && !advert_places::among(advert_places::kPublisherButtons, method)) {
    engine::log::warn("advert: \"" + method + "\" is not a publisher operation; not called");
    return;
  }
  ask(method, args);
}

void OpenAD::hostReport(const engine::host::Report& report) {
  if (advert_places::among(advert_places::kRewarded, report.method)) {
    const auto waiting = pendingRewards_.find(report.method);
    if (waiting == pendingRewards_.end()) {
      engine::log::warn("advert: the host reported " + report.method + " watched, which nobody waits for");
      return;
    }
    // The callback is moved out and its entry erased before it runs. A reward that asks for the
    // same place again can then store a new entry without losing it, and a repeated report finds
    // nothing to pay out twice.
    const std::function<void()> reward = std::move(waiting->second);
    pendingRewards_.erase(waiting);
    if (reward) reward();
    return;
  }
  const int question = questionIndex(report.method);
  // The answer must carry an object name and the operation that belongs to this very question; the
  // size test comes first because args[1] is read next.
  if (question >= 0 && report.args.size() >= 2 && report.args[1] == advert_places::kPublisherAnswers[question]) {
    publisher_windows::deliverAnswer(report.args[0], report.args[1], report.answer);
    return;
  }
  engine::log::warn("advert: the host's report of \"" + report.method + "\" answers nothing the game asked; ignored");
}

// Accepts 0 to 14, the bounds of ADLock. The lock methods call this before indexing, so a bad
// index is logged and changes nothing.
bool OpenAD::validLock(int index) const {
  if (index >= 0 && index < static_cast<int>(ADLock.size())) return true;
  engine::log::warn("advert: there is no lock " + std::to_string(index));
  return false;
}

void OpenAD::UnLock(int index) {
  if (!validLock(index)) return;
  // Clearing the whole array first makes the locks exclusive: after UnLock(3) and then UnLock(5),
  // only IsUnLock(5) returns true.
  ADLock.fill(false);
  ADLock[index] = true;
  engine::log::debug("锁" + std::to_string(index) + "解锁");
}

bool OpenAD::IsUnLock(int index) {
  if (!validLock(index) || !ADLock[index]) return false;
  engine::log::debug("锁" + std::to_string(index) + "已经解锁");
  return true;
}

void OpenAD::Lock(int index) {
  if (!validLock(index)) return;
  ADLock[index] = false;
  engine::log::debug("锁" + std::to_string(index) + "锁住");
}

int OpenAD::requestCount(const std::string& place) const {
  return static_cast<int>(std::count(requests_.begin(), requests_.end(), place));
}

bool OpenAD::isRewardPending(const std::string& place) const { return pendingRewards_.count(place) > 0; }
