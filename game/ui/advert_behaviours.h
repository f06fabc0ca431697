#pragma once
// The advert behaviours the scene carries: places asked for when an object is shown, on a button's
// click, every 30 s, and with the advert manager; the host's own first-frame hooks. Their fields are
// set where the scene is authored, before the object is first shown.
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Button;
}

// Each time its object is shown, asks for the place of every flag set, in the table's order.
class JumpSceneOpenAD : public engine::Behaviour {
 public:
  bool isOpen = false;  // skip the next request
  bool scene = false, paus = false, homePage = false, gameUI = false, playerDeath = false, set = false, quit = false,
       chapter = false, win = false, lose = false, difficultySelect = false;
  int index = 0, indexMax = 0;  // requests of "OpenGameUI" to skip
  void onEnable() override;
  // Named after the places; the host answers none of them.
  void OpenPlayScene() {}
  void PlayerDeath() {}
  void OpenPaus() {}
  void HomePage() {}
  void OpenGameUI() {}
  void OpenSet() {}
  void OpenQuit() {}
  void OpenChapter() {}
  void OpenWin() {}
  void OpenLose() {}
  void OpenDifficultySelect() {}
};

// A group of buttons whose clicks ask for one place.
struct Buttons {
  std::string ysNames;
  bool ispb = false;
  std::vector<engine::Ref<engine::ui::Button>> button;
};

class ButtonOpenAD : public engine::Behaviour {
 public:
  std::vector<Buttons> buttons;
  // Binds the clicks; the groups are set before the object's first frame.
  void onStart() override;
};

// "Show30s" every 30 s while its object is active, paused play and menus included.
class Add30AD : public engine::Behaviour {
 public:
  static constexpr float kPeriod = 30;
  float addAD = 0;
  void onFrame() override;
};

// Makes the advert manager once per program run and asks for "HomePage" each time it is created.
class AddADManager : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> aDManager;
  inline static bool Await = false;
  inline static bool theFirstTime = false;
  static void NoAwait() { Await = true; }
  void onCreate() override;
};

// The host's advert hooks; on a desktop the host needs none of them.
class AdHost : public engine::Behaviour {
 public:
  void RequestInterstitial() {}
  void ShowInterstitial() {}
  void RequestRewardBasedVideo() {}
  void pushAds(int) {}
};
