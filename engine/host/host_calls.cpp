/*
 * Plays the host's side of calls by name: call() checks the name against the table and queues an
 * advert or an answer, and step() runs the front advert's clock and then delivers the reports. All
 * of it works on one static Calls object with no lock, so the calls belong on one thread.
 */
#include "engine/host/host_calls.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/log.h"

namespace engine::host {

namespace {

struct Waiting {
  std::string method;
  std::vector<std::string> args;
  bool rewarded = false;
};

struct Calls {
  std::map<std::string, MethodKind, std::less<>> table;
  std::deque<Waiting> adverts;  // the front one shows
  float left = 0;               // seconds the front advert still shows
  // False between call() and the step() that starts the front advert's clock.
  bool frontStarted = false;
  std::vector<Report> due;
  std::vector<std::string> accepted;
  std::function<void(const Report&)> receiver;
};

Calls& calls() {
  static Calls c;
  return c;
}

std::string joined(const std::vector<std::string>& args) {
  std::string line;
  for (const auto& a : args) line += (line.empty() ? "" : ", ") + a;
  return line;
}

}  // namespace

void addMethod(const std::string& name, MethodKind kind) { calls().table[name] = kind; }

bool knowsMethod(const std::string& name) { return calls().table.count(name) > 0; }

bool call(const std::string& name, const std::vector<std::string>& args) {
  Calls& c = calls();
  const auto known = c.table.find(name);
  if (known == c.table.end()) {
    log::warn("host: \"" + name + "\" is not a method the host knows; the call is ignored");
    return false;
  }
  const MethodKind kind = known->second;
  if (kind == MethodKind::Advert || kind == MethodKind::RewardedAdvert) {
    // A repeat succeeds but is neither queued nor added to the accepted calls.
    if (isPending(name)) {
      log::info("host: advert " + name + " is already waiting or showing");
      return true;
    }
    c.adverts.push_back({name, args, kind == MethodKind::RewardedAdvert});
  } else if (kind == MethodKind::Query) {
    c.due.push_back({name, args, kNoAnswer});
  }
  c.accepted.push_back(name);
  log::info("host: " + name + "(" + joined(args) + ")");
  return true;
}

void setReportReceiver(std::function<void(const Report&)> receiver) { calls().receiver = std::move(receiver); }

void step(float dt) {
  Calls& c = calls();
  if (!c.adverts.empty()) {
    if (!c.frontStarted) {
      c.frontStarted = true;
      // The starting step takes no dt off: with dt 0.5 an advert ends on the tenth step after this
      // one.
      c.left = kAdvertSeconds;
    } else {
      c.left -= dt;
    }
    if (c.frontStarted && c.left <= 0) {
      // Copied, as pop_front destroys the element that front() refers to.
      const Waiting done = c.adverts.front();
      c.adverts.pop_front();
      c.frontStarted = false;
      c.left = 0;
      log::info("host: advert " + done.method + " played to its end");
      if (done.rewarded) c.due.push_back({done.method, done.args, ""});
      if (!c.adverts.empty()) {
        // The next advert starts in this same step with its full time; any overshoot of the last
        // one is dropped.
        c.frontStarted = true;
        c.left = kAdvertSeconds;
      }
    }
  }
  // A receiver may call the host again; what that adds waits for the next frame.
  std::vector<Report> now;
  // Swapping leaves due empty, so the loop is not disturbed when a receiver's call() appends to
  // it.
  now.swap(c.due);
  for (const Report& r : now)
    if (c.receiver) c.receiver(r);
}

// The reference may point into the queue, so copy the name to keep it past a step() or
// resetCalls().
const std::string& showingAdvert() {
  static const std::string none;
  const Calls& c = calls();
  return !c.adverts.empty() && c.frontStarted ? c.adverts.front().method : none;
}

float advertSecondsLeft() { return showingAdvert().empty() ? 0 : calls().left; }

bool isPending(const std::string& name) {
  const auto& a = calls().adverts;
  return std::any_of(a.begin(), a.end(), [&](const Waiting& w) { return w.method == name; });
}

const std::vector<std::string>& acceptedCalls() { return calls().accepted; }

// The receiver stays set as well.
void resetCalls() {
  Calls& c = calls();
  c.adverts.clear();
  c.left = 0;
  c.frontStarted = false;
  c.due.clear();
  c.accepted.clear();
}

}  // namespace engine::host
