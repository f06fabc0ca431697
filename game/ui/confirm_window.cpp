// The confirm window's answers, and the look-item list that opens it for a locked item.
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/ui/adverts.h"
#include "game/ui/text_at.h"

void Main::kakuninButtonClick(int b) {
  const bool yes = b == 1;
  if (yes && KakuninMode == 1) {
    // Back to the top menu: the scene is made afresh, this director with it.
    envSave();
    engine::Scene::current().requestReload();
    return;
  }
  const bool watchAdvert = yes && KakuninMode == 2;
  if (yes && KakuninMode == 3) {
    afterLookingAd();
    if (auto o = engine::find("/Canvas/Kakunin"))
      if (auto* no = o->child("Button2")) no->setActive(true);
  }
  if (watchAdvert) {
    OpenAD::Instance().ADVideo("WatchVideoSkinCallBack", [director = engine::Ref<Main>(this)] {
      if (director) director->SkinCallBack();
    });
    pendingSkinRequest = true;
  }
  SetActive(canvas.get(), "Kakunin", false);
  KakuninMode = 0;
  // The advert's reward clears the pause when it comes.
  if (!watchAdvert) pause = false;
}

void Main::lookItemButtonClick(int b) {
  const auto click = [this] {
    if (audioSource) audioSource->playOneShot(se22);
  };
  if (b < 2 || b - 2 >= static_cast<int>(env1.lockItem.size())) return click();
  const int entry = env1.lockItem[b - 2];
  engine::log::debug("unlock:b=" + std::to_string(b) + " lockItem=" + std::to_string(entry));
  if (entry == 0) {
    click();
    SetActive(canvas.get(), "Kakunin", true);
    ui_text::setAt("/Canvas/Kakunin/Text",
                   pickText("You can get the item\nif you watch a ad video", "观看视频可以获得奖励。\n你要观看吗？"));
    KakuninMode = 2;
    KakuninVAR = b;
  } else if (entry == 1) {
    click();
    setLockItems(b);
  }
}
