#pragma once
// Created objects are recognised by name, so the "(Clone)" that template copies carry is removed.
#include <string>

#include "engine/scene/object.h"

inline void removeCloneSuffix(engine::SceneObject* ob) {
  if (!ob) return;
  std::string name = ob->name();
  for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
  ob->setName(name);
}
