/*
 * Turns scene events into plain advert requests, which all end in OpenAD::YSAD with a place name.
 * JumpSceneOpenAD walks a table that pairs its flags with names, ButtonOpenAD hooks clicks,
 * Add30AD counts frame time, and AddADManager asks on creation. Apart from the skip state in
 * isOpen and index, a request depends on nothing these behaviours share.
 */
#include "game/ui/advert_behaviours.h"

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/ui/adverts.h"
#include "game/ui/assets_manager.h"

void JumpSceneOpenAD::onEnable() {
  struct Place {
    bool JumpSceneOpenAD::*flag;
    const char* name;
    bool banner;
  };
  static constexpr Place kPlaces[] = {
      {&JumpSceneOpenAD::scene, "OpenPlayScene", false},
      {&JumpSceneOpenAD::paus, "OpenPaus", true},
      {&JumpSceneOpenAD::homePage, "HomePage", false},
      {&JumpSceneOpenAD::gameUI, "OpenGameUI", false},
      {&JumpSceneOpenAD::playerDeath, "PlayerDeath", false},
      {&JumpSceneOpenAD::set, "OpenSet", false},
      {&JumpSceneOpenAD::quit, "OpenQuit", false},
      {&JumpSceneOpenAD::chapter, "OpenChapter", false},
      {&JumpSceneOpenAD::win, "OpenWin", true},
      {&JumpSceneOpenAD::lose, "OpenLose", true},
      {&JumpSceneOpenAD::difficultySelect, "OpenDifficultySelect", false},
  };
  for (const Place& p : kPlaces) {
    if (!(this->*p.flag)) continue;
    if (!isOpen) {
      OpenAD::Instance().YSAD(p.name, p.banner);
      continue;
    }
    // The game screen skips its first indexMax + 1 requests; every other place only the next one.
    if (p.flag == &JumpSceneOpenAD::gameUI) {
      // With indexMax 2, index goes 1, 2, 3; the third skipped request clears isOpen and the
      // fourth is sent.
      if (++index > indexMax) isOpen = false;
    } else {
      isOpen = false;
    }
  }
}

void ButtonOpenAD::onStart() {
  for (const Buttons& group : buttons)
    for (const auto& b : group.button)
      if (b) b->onClick.add([place = group.ysNames, banner = group.ispb] { OpenAD::Instance().YSAD(place, banner); });
}

void Add30AD::onFrame() {
  addAD += engine::Time::frameTime();
  if (addAD <= kPeriod) return;
  OpenAD::Instance().YSAD("Show30s", true);
  // Restarts from zero, so time past the period is dropped, not carried over.
  addAD = 0;
}

void AddADManager::onCreate() {
  // An object made earlier survives scene loads and is found here, which prevents a second one.
  aDManager = engine::find("ADManager");
  if (!aDManager) {
    if (AssetsManager::Instance().GetAsset("ADManager")) {
      aDManager = engine::Templates::create("ADManager");
      if (aDManager) {
        aDManager->setName("ADManager");
        aDManager->setSurvivesLoads(true);
      }
    }
  }
  OpenAD::Instance().YSAD("HomePage", false);
}
