#pragma once
// Window codes: the first number of `Main::onButtonClick(window, button)`, shared by the button wiring
// and the dispatcher.

namespace window {

inline constexpr int game = 0;  // the play screen
inline constexpr int topMenu = 1;
inline constexpr int setupMenu = 2;
inline constexpr int kakunin = 3;  // the confirm window
inline constexpr int mission = 4;
inline constexpr int smartPhone = 5;
inline constexpr int phoneCall = 6;      // person b of the phone's lists: call
inline constexpr int phoneTimeline = 7;  // show its timeline
inline constexpr int lookItems = 8;      // the look-item list inside the top menu
inline constexpr int phoneDelete = 9;    // delete the contact
inline constexpr int chat = 10;
inline constexpr int ghost = 11;
inline constexpr int move = 12;
inline constexpr int kuji = 13;  // the lottery
inline constexpr int talk = 14;
inline constexpr int hairColor = 15;

}  // namespace window
