// The locker window at the player's own locker: X steps the hair colour and A shuts the locker.
#include "engine/ui/image.h"
#include "game/player/locker_window.h"
#include "tests/game/scenario/action_tour.h"

// Sets the door and the window open by hand, then works the window with key taps alone. The hair
// step has to leave the window up, because the closing tap that follows acts on that same window
// and must also bring the door back to its resting place.
TOUR_STOP(40, TheLockerWindowStepsTheHairColourAndAShutsTheLocker) {
  Character& p = t.me();
  ASSERT_TRUE(p.myLocker) << "the player has no locker";
  const engine::Transform& locker = p.myLocker->transform();
  t.standAt(locker.position() + locker.forward() * 0.5f);
  const engine::Ref<engine::SceneObject> door = locker_window::door(p);
  ASSERT_TRUE(door) << "the player's locker has no door";
  // Open, as the locker prompt leaves it.
  door->transform().setLocalRotation(engine::euler(0, 90, 0));
  // Turn and offset both start away from rest, so the later checks against zero and identity can
  // pass only if shutting moved the door.
  door->transform().setLocalPosition(engine::Vec3(0.015f, 0, 0.523f));
  p.lockerWindow = true;
  if (p.PanelImage) p.PanelImage->setEnabled(true);
  t.frames();
  EXPECT_EQ(t.prompt1(), "(A)取消 (B)服装 (X)发色 \n(Y)瞳色 (R)发型 (L)眼镜");

  // Read before the tap, since the expected colour is one step on from the old one.
  const int colour = p.hairColor;
  t.tap("l");
  EXPECT_EQ(p.hairColor, locker_window::nextHairColor(p.sex, colour));
  EXPECT_TRUE(p.lockerWindow) << "the window stays for the next step";

  t.tap("j");
  EXPECT_FALSE(p.lockerWindow);
  EXPECT_FALSE(p.PanelImage && p.PanelImage->enabled());
  EXPECT_EQ(door->transform().localPosition(), engine::Vec3(0));
  EXPECT_EQ(door->transform().localRotation(), engine::kIdentity);
  EXPECT_EQ(t.prompt1(), "(A)Open MyLocker") << "the window shut, the locker is offered again";
}
