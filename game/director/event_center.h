#pragma once
// Named events with listeners of no, one or two arguments, and named argument values.
// A name takes listeners of one signature only: adding another kind is refused with a log line, and
// triggering with the wrong argument types reaches nobody (logged once per name).
#include <any>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/director/singleton.h"

// Marker shared by the event records.
struct IEventInfo {};

template <class... A>
struct EventInfo : IEventInfo {
  explicit EventInfo(std::function<void(A...)> callback) : action(std::move(callback)) {}
  std::function<void(A...)> action;
};

class EventCenter : public Singleton<EventCenter> {
 public:
  using ListenerId = int;

  // The id removes this listener again; -1 when the name already has listeners of another signature.
  template <class... A>
  ListenerId AddEventListener(const std::string& name, std::type_identity_t<std::function<void(A...)>> action) {
    auto& listeners = actionDic[name];
    if (!listeners.empty() && !std::any_cast<EventInfo<A...>>(&listeners.front().info)) {
      engine::log::warn("events: \"" + name + "\" already has listeners with other arguments; one was refused");
      return -1;
    }
    listeners.push_back({nextId, EventInfo<A...>(std::move(action))});
    return nextId++;
  }
  void RemoveEventListener(const std::string& name, ListenerId id);

  template <class... A>
  void EventTrigger(const std::string& name, A... args) {
    auto it = actionDic.find(name);
    if (it == actionDic.end()) return;
    // A listener may add or remove listeners; the ones present now are called.
    std::vector<Listener> now = it->second;
    for (const Listener& l : now) {
      auto* info = std::any_cast<EventInfo<A...>>(&l.info);
      if (!info) {
        engine::log::once("events.args." + name,
                          "events: \"" + name + "\" was triggered with other arguments than its listeners take");
        return;
      }
      if (info->action) info->action(args...);
    }
  }

  bool HasEvent(const std::string& name) const;
  void Clear();

  template <class T>
  void SetArg(const std::string& name, T value) {
    argDic[name] = std::move(value);
  }
  // The stored value, or the fallback when there is none of type T.
  template <class T>
  T GetArg(const std::string& name, T fallback = T{}) const {
    auto it = argDic.find(name);
    if (it == argDic.end()) return fallback;
    const T* v = std::any_cast<T>(&it->second);
    return v ? *v : fallback;
  }

 private:
  friend class Singleton<EventCenter>;
  EventCenter() = default;

  struct Listener {
    ListenerId id;
    std::any info;  // an EventInfo<A...>
  };
  std::map<std::string, std::vector<Listener>> actionDic;
  std::map<std::string, std::any> argDic;
  ListenerId nextId = 0;
};
