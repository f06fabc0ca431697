#pragma once
// Calls by name into the application that hosts the game, and its reports back. A phone's host shows
// adverts and a publisher's controls; on a desktop there is neither, so this host plays an advert as a
// short overlay and answers every publisher question with "-1" (nothing to show). Only the methods the
// game has named in the table are called; anything else is logged and ignored.
#include <functional>
#include <string>
#include <vector>

namespace engine::host {

enum class MethodKind {
  Advert,          // shows for kAdvertSeconds; nothing comes back
  RewardedAdvert,  // shows for kAdvertSeconds, then reports that it was watched to the end
  Query,           // a question: the answer comes back in a report
  Action,          // the host does something of its own; nothing comes back
};

// How long the desktop host plays an advert.
constexpr float kAdvertSeconds = 5;
// What the desktop host answers every query: there is no publisher's control to show.
inline constexpr const char* kNoAnswer = "-1";

// The table of known methods. Adding a name again changes its kind.
void addMethod(const std::string& name, MethodKind kind);
bool knowsMethod(const std::string& name);

// Calls a known method. An advert waits its turn behind the one showing; an advert already waiting or
// showing is not asked for twice. False, with a log line, for a name outside the table.
bool call(const std::string& name, const std::vector<std::string>& args = {});

struct Report {
  std::string method;             // what the report answers
  std::vector<std::string> args;  // the call's arguments
  std::string answer;             // a query's answer; empty for a watched advert
};
// Receives the reports, in the order they came, from step(); without a receiver they are dropped.
void setReportReceiver(std::function<void(const Report&)> receiver);

// Once a frame: plays the advert showing on by dt seconds, starts the next one waiting and hands over
// the reports due.
void step(float dt);

// The advert showing and its seconds left; empty and 0 when none shows.
const std::string& showingAdvert();
float advertSecondsLeft();
// Whether an advert of this method waits or shows.
bool isPending(const std::string& name);

// Every call accepted so far, by method name.
const std::vector<std::string>& acceptedCalls();
// Forgets the waiting adverts, the answers due and the record of calls; the table stays.
void resetCalls();

}  // namespace engine::host
