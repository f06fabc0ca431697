// Least bodies of the look functions the costume and look-item work provides.
#include "engine/core/log.h"
#include "game/director/main.h"
#include "game/person/character.h"

void Main::ChangeElements(float) {
  if (Character* p = cc.get()) setupHair(p->no, p->hairNo, p->rev, p->hairColor, p->eyeColor, p->megane, p->cosNo);
}

void Main::setLockItems(int b) { engine::log::info("setLockItems " + std::to_string(b)); }

void Main::SkinCallBack() { engine::log::info("SkinCallBack " + std::to_string(KakuninVAR)); }
