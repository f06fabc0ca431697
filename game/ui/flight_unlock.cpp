/*
 * The callback handed to ADVideo hides the lock cover and stores 1 under kKey; onStart reads that
 * value back, so a later start hides the cover without the advert.
 */
#include "game/ui/flight_unlock.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/director/prefs_store.h"
#include "game/ui/adverts.h"

void UnLockFly::onStart() {
  if (PrefsStore::GetInt(kKey, 0) == 1) hideCover();
}

void UnLockFly::UnLockFly1() {
  OpenAD::Instance().ADVideo("WatchVideoUnLockFlight", [self = engine::Ref<UnLockFly>(this)] {
    if (self) self->UnLockFlight();
  });
}

void UnLockFly::UnLockFlight() {
  hideCover();
  PrefsStore::SetInt(kKey, 1);
}

void UnLockFly::hideCover() {
  const auto& children = object().children();
  // The cover is child 1, so with fewer than two there is nothing to hide.
  if (children.size() < 2) {
    engine::log::warn("flight unlock: " + object().name() + " has no lock cover (its second child)");
    return;
  }
  children[1]->setActive(false);
}
