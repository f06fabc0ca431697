// The director's rewarded request and the advert timer's step.
#include "game/director/main.h"
#include "game/ui/adverts.h"

namespace {
constexpr float kAdvertTimerSpent = -10;
}

void Main::AddMoney1() {
  OpenAD::Instance().ADVideo("WatchVideoAddMoney", [director = engine::Ref<Main>(this)] {
    if (director) director->AddMoney();
  });
}

void Main::AdUpdate() {
  if (appTime != kAdvertTimerSpent && isAdOK && !isTopMenu && appTime <= 0) appTime = kAdvertTimerSpent;
}
