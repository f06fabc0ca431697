/*
 * Gathers four members, lays out the card objects and takes them away again, while the inherited
 * rules hold the hands and the turn. initGame fixes the members and the player's pose, makeCards
 * creates the objects those need, and startGame places them; newDeal inside it sets the dealing
 * state that lets the frames run. After that dropCard and passCard are the player's two moves,
 * refused outside its turn. `card` is indexed by card number and `myCard` by hand slot, and
 * myCardNo links the two. endGame destroys both sets, so the next game builds new ones.
 */
#include "game/world/trump.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/states.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

constexpr float kFwd = 0.7f, kRight = 0.8f;
const engine::Vec3 kOutOfSight{0, 1000, 0};
const engine::Vec3 kDeckUp{0, 0.35f, 0}, kPileUp{0, 0.5f, 0};
// Hand slots in their member's frame: the player holds its cards up before it, the others low.
constexpr float kPlayerHandY = 0.62f, kPlayerHandZ = 1.38f, kOtherHandY = 0.41f, kOtherHandZ = 0.28f;
constexpr int kHandMiddle = 6;
constexpr const char* kCardTemplate = "trump2/Card";
constexpr const char* kSlotTemplate = "trump2/CardPos";
constexpr const char* kFacePrefix = "trump2/trumpCards2_";

// A person who may join the player's game.
bool joins(const Character& c, const Character& player) {
  return Main::objectAt(c.no) && kind::isHuman(c.type) && player.isDakko != c.no && !c.isDead && !c.isExit &&
         !c.isRocked && !c.isIced && !c.freeze &&
         engine::distance(c.transform().position(), player.transform().position()) <= trump::kReach;
}

}  // namespace

Character* trump::memberAt(int m) const {
  return m >= 0 && m < static_cast<int>(member.size()) ? Main::personAt(member[m]) : nullptr;
}

// Tested again every frame of a game and looser than joins: reach, freezing and the like count
// only when joining, so a member drops out only when missing, dead, gone or no longer human.
bool trump::atTable(int m) const {
  const Character* c = memberAt(m);
  return c && Main::objectAt(member[m]) && !c->isDead && !c->isExit && kind::isHuman(c->type);
}

// A turn opens with this call, and its outcome then overwrites `status` directly. That way
// "thinking" is replaced by the cards played, and `status2` keeps the outcome of the turn before.
void trump::log(const std::string& text) {
  status2 = status;
  status = text;
}

std::string trump::cardNames(const std::vector<int>& cards) const {
  std::string names;
  for (int c : cards) names += (names.empty() ? "" : "+") + CardName(c);
  return names;
}

void trump::initGame() {
  Character* player = Main::personAt(people::player);
  if (state != kOff || !player) return;
  status.clear();
  status2.clear();
  std::vector<int> joined;
  // The first three who qualify are taken in order of person number, not of distance. With fewer
  // the state stays kOff, so the start can be tried again.
  for (int n = 0; n < static_cast<int>(Main::chcc.size()) && joined.size() < kMembers - 1; ++n) {
    const Character* c = Main::personAt(n);
    if (n != people::player && c && joins(*c, *player)) joined.push_back(n);
  }
  if (joined.size() < kMembers - 1) {
    player->showTalkText("成员们\n不够");  // in every language
    return;
  }
  // Tested before anyone is stopped or seated, because makeCards and startGame use the created
  // objects and both spots without a test.
  yama = engine::find("/Yama");
  suteba = engine::find("/Suteba");
  if (!yama || !suteba || !engine::Templates::has(kCardTemplate) || !engine::Templates::has(kSlotTemplate)) {
    engine::log::error("trump: the card table (/Yama, /Suteba, trump2/Card, trump2/CardPos) is missing");
    return;
  }
  member = {people::player, joined[0], joined[1], joined[2]};
  player->sendByeBye();
  player->showTalkText("");
  for (int m = 1; m < kMembers; ++m) {
    Character* c = memberAt(m);
    c->state = Character::st::idle;
    c->stopAllRoutines();
  }
  const engine::Transform& at = player->transform();
  startPos = at.position();
  startRot = at.rotation();
  fwd = at.forward() * kFwd;
  right = at.right() * kRight;
  makeCards();
  startGame();
}

void trump::makeCards() {
  // Card c wears face c + 1, so card 0 takes "trump2/trumpCards2_1". Slot k hangs under member k /
  // 13 and moves with that person: slot 27 belongs to member 2. The members must therefore be set
  // before this runs.
  card.resize(kCards);
  for (int c = 0; c < kCards; ++c) {
    if (card[c]) continue;
    card[c] = engine::Templates::create(kCardTemplate, kOutOfSight, engine::euler(0, 0, 180), &object());
    card[c]->setName("card " + std::to_string(c));
    const std::string face = kFacePrefix + std::to_string(c + 1);
    auto* renderer = card[c]->getComponent<engine::render::MeshRenderer>();
    if (auto* material = engine::render::Materials::find(face); material && renderer) renderer->setMaterial(material);
    else
      engine::log::once("trump:" + face, "trump: no card face " + face);
  }
  myCard.resize(kCards);
  for (int k = 0; k < kCards; ++k) {
    if (myCard[k]) continue;
    engine::Ref<engine::SceneObject> holder = Main::objectAt(member[k / kHand]);
    myCard[k] = engine::Templates::create(kSlotTemplate, engine::Vec3(0), engine::kIdentity, holder.get());
    myCard[k]->setName("myCard " + std::to_string(k));
  }
}

void trump::startGame() {
  yama->transform().setPositionAndRotation(startPos + fwd + kDeckUp, startRot);
  suteba->transform().setPositionAndRotation(startPos + fwd * 0.5f + kPileUp, startRot);
  for (int k = 0; k < kCards; ++k) {
    if (!myCard[k]) continue;
    // Runs from -6 to 6, which centres the hand on its member: at a spacing of 0.1 the player's
    // slots reach from -0.6 to 0.6.
    const int slot = k % kHand - kHandMiddle;
    engine::Transform& t = myCard[k]->transform();
    t.setLocalPosition(k < kHand ? engine::Vec3(cardSpacing * slot, kPlayerHandY, kPlayerHandZ)
                                 : engine::Vec3(cardSpacing2 * slot, kOtherHandY, kOtherHandZ));
    t.setLocalRotation(engine::euler(-90, 0, 0));
  }
  // The shuffle has to come before the deck is stacked, since the height of a card follows its
  // deck position: the bottom one lies at 0 and the top one at 51 * 0.01 = 0.51.
  newDeal();
  const engine::Transform& deck = yama->transform();
  const engine::Quat faceDown = deck.rotation() * engine::euler(0, 0, 180);
  for (int p = 0; p < kCards; ++p) {
    engine::Ref<engine::SceneObject>& c = card[cardNo[p]];
    if (c) c->transform().setPositionAndRotation(deck.position() + engine::vec3::up * (cardAtumi * p), faceDown);
  }
}

void trump::dropCard() {
  // On success the cards are still in their slots, so playedCards can name them; they leave the
  // hand when the play lands.
  if (!playSelected()) return;
  status = "你 " + cardNames(playedCards());
}

void trump::passCard() {
  if (!passTurn()) return;
  status = "你跳过";
  // Passing cleared the selection, so the raised cards have to be lowered.
  Refresh();
}

void trump::endGame() {
  state = kOff;
  if (auto* main = object().getComponent<Main>()) main->MiniGameMode = 0;
  for (int m = 0; m < static_cast<int>(member.size()); ++m) {
    Character* c = memberAt(m);
    if (!c || !Main::objectAt(member[m])) continue;
    const bool living = atTable(m);
    if (m > 0) {
      if (c->anim) {
        if (living) c->anim->crossFade("idle", 0);
        c->anim->setBool("Crouch", false);
      }
      c->isCrouch = false;
      c->wait = false;
      c->lookTarget2 = -1;
    }
    // Someone dead or gone is released from the seat above but neither speaks nor gets a new goal.
    if (!living) continue;
    c->say("Let's play\n again soon", "下次再玩吧");
    if (m > 0) {
      c->state = Character::st::freetime;
      c->newGoal();
    }
  }
  for (auto* objects : {&card, &myCard})
    for (auto& o : *objects)
      if (o) engine::destroy(o.get());
  card.clear();
  myCard.clear();
}
