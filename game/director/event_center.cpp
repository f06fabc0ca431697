/*
 * Removes listeners and empties the maps; a name is erased along with its last listener, so
 * HasEvent turns false and the name can take another signature.
 */
#include "game/director/event_center.h"

#include <algorithm>

void EventCenter::RemoveEventListener(const std::string& name, ListenerId id) {
  auto it = actionDic.find(name);
  if (it == actionDic.end()) return;
  std::erase_if(it->second, [id](const Listener& l) { return l.id == id; });
  if (it->second.empty()) actionDic.erase(it);
}

bool EventCenter::HasEvent(const std::string& name) const { return actionDic.contains(name); }

void EventCenter::Clear() {
  actionDic.clear();
  argDic.clear();
}
