#pragma once
// trump: the card game on the director object. The player and the first three people near it sit round
// a spot in front of the player; the cards are objects dealt from the deck spot "/Yama" into hand slots
// and played onto "/Suteba". The rules are trumpRules; this behaviour seats the members, moves the
// cards, lets the computer members think and says what happens. While it runs, its members are kept out
// of the schedule.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/world/trump_rules.h"

class Character;

class trump : public engine::Behaviour, public trumpRules {
 public:
  static constexpr float kReach = 6;  // people nearer the player than this may join

  std::vector<int> member = std::vector<int>(kMembers, -1);  // person numbers; the player's person first
  std::string status, status2;                               // the current and the previous status line
  float timer = 0;                                           // a computer member's thinking left, seconds
  // Tuning: the pace (dividing the thinking, scaling the moves), one card's thickness in the deck, the
  // spacing of the player's hand, and of the other hands and the pile.
  float speed = 2.5f, cardAtumi = 0.01f, cardSpacing = 0.1f, cardSpacing2 = 0.07f;
  std::vector<engine::Ref<engine::SceneObject>> card;    // the card objects by card number
  std::vector<engine::Ref<engine::SceneObject>> myCard;  // the hand slots, 13 per member
  engine::Ref<engine::SceneObject> yama, suteba;         // the deck and pile spots
  // The table, from the player's pose at the start: facing × 0.7 and right × 0.8.
  engine::Vec3 startPos{0}, fwd{0}, right{0};
  engine::Quat startRot{1, 0, 0, 0};

  // ---- Starting, playing and quitting (game/world/trump.cpp) ----
  // The player and the first three people in reach sit down and a game is dealt.
  void initGame();
  void startGame();
  void dropCard();  // the player's selected cards
  void passCard();  // the player passes, unless it may lead
  // Quits at once: the others stand up and go back to free time, everyone says good-bye, the cards go.
  void endGame();
  void log(const std::string& text);  // a new status line; the last one moves up

  // ---- Each frame of a game (game/world/trump_table.cpp) ----
  void onFrame() override;
  // Every card in a hand on its slot, the player's selected ones raised.
  void Refresh();
  // The player's pointer picks a card of its hand.
  void selectCard();

 private:
  Character* memberAt(int m) const;
  bool atTable(int m) const;  // member m's person is still there, alive and human
  void makeCards();           // the card and hand slot objects not made yet
  void refreshCanPlay();
  void seatMembers();
  void dealFrame();
  void chooseFrame();
  void turnFrame();
  void playFrame();
  void startTurn();
  void computerMove();
  void clearPile();
  std::string cardNames(const std::vector<int>& cards) const;
};
