#pragma once
// Every name the game and its host application call each other by: the advert places, the publisher's
// questions and buttons, and the answer operations the publisher's windows take. Nothing outside these
// lists is ever called or answered.
#include <array>
#include <string_view>

namespace advert_places {

// Plain places: the host shows an advert and nothing comes back.
inline constexpr std::array<std::string_view, 12> kPlain = {
    "OpenPlayScene", "OpenLose", "Show30s",  "HomePage",    "OpenPaus", "OpenGameUI",
    "PlayerDeath",   "OpenSet",  "OpenQuit", "OpenChapter", "OpenWin",  "OpenDifficultySelect"};
// Rewarded places: the host reports an advert watched to its end, which earns the place's reward.
inline constexpr std::array<std::string_view, 3> kRewarded = {"WatchVideoSkinCallBack", "WatchVideoAddMoney",
                                                              "WatchVideoUnLockFlight"};
// The publisher's questions (object name, answer operation, text) and, by the same index, the answer
// operations and the buttons' calls; the e-mail window has no button.
inline constexpr std::array<std::string_view, 4> kPublisherQuestions = {"SetPolicy", "SetMoreGame", "SetZhuxiao",
                                                                        "SetEmail"};
inline constexpr std::array<std::string_view, 4> kPublisherAnswers = {"setPolicy", "setMoreGame", "setZhuxiao",
                                                                      "setEmail"};
inline constexpr std::array<std::string_view, 3> kPublisherButtons = {"Policy", "MoreGame", "Zhuxiao"};

template <size_t N>
constexpr bool among(const std::array<std::string_view, N>& names, std::string_view name) {
  for (auto n : names)
    if (n == name) return true;
  return false;
}

}  // namespace advert_places
