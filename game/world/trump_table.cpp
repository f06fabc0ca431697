// The card game's frames: the members kept in their seats, the deal, the turn choice, the computer
// members' thinking and the plays flying to the pile.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/casts.h"
#include "engine/render/camera.h"
#include "engine/render/screen_ray.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/world/trump.h"

namespace {

constexpr float kArrived = 0.1f;     // a moving card within this of its place is put there
constexpr float kRaised = 0.1f;      // a selected card stands this much higher
constexpr float kPileSpread = 1.5f;  // a landed play lies wider than it flew
const engine::Vec3 kPileHidden{0, 100, 0};
// The thinking time before the pace divides it.
constexpr float kThinkFrom = 1.5f, kThinkTo = 5, kThinkScale = 4;
// Where members 1 to 3 sit, as multiples of the table's forward and right, and which way they face.
struct Seat {
  float forward, right, yaw;
};
// With forward 0.7 and right 0.8, member 2 sits 1.4 ahead of the player, and members 1 and 3 sit
// 0.8 to either side of the point 0.7 ahead.
constexpr Seat kSeats[trumpRules::kMembers] = {{0, 0, 0}, {1, -1, 90}, {2, 0, 180}, {1, 1, -90}};

}  // namespace

// Presence is refreshed before seating and before the phase runs, as both depend on `canPlay`. One
// phase step runs per frame, and the ending phase falls to the default branch.
void trump::onFrame() {
  if (state < kDealing) return;
  if (auto* main = object().getComponent<Main>()) main->MiniGameMode = 1;
  refreshCanPlay();
  seatMembers();
  switch (state) {
    case kDealing: dealFrame(); break;
    case kChoosing: chooseFrame(); break;
    case kTurn: turnFrame(); break;
    case kPlaying: playFrame(); break;
    default: state = kOff; endGame();
  }
}

void trump::refreshCanPlay() {
  for (int m = 0; m < kMembers; ++m) canPlay[m] = atTable(m);
}

// Repeated every frame, so a member moved by something else is put back. One who can no longer
// play is left alone.
void trump::seatMembers() {
  for (int m = 1; m < kMembers; ++m) {
    Character* c = memberAt(m);
    if (!c || !canPlay[m]) continue;
    const Seat& seat = kSeats[m];
    c->isCrouch = true;
    c->transform().setPositionAndRotation(startPos + fwd * seat.forward + right * seat.right,
                                          engine::angleAxis(seat.yaw, engine::vec3::up) * startRot);
    if (c->anim) {
      c->anim->setFloat("speed", 0);
      // Faded in only when another state is showing; otherwise the pose would restart each frame.
      if (!c->anim->stateIs("Seiza")) c->anim->crossFade("Seiza", 0);
    }
    c->wait = true;
  }
}

// Call it after any change to a hand or the selection. Played cards are in no slot, so they stay
// where they are.
void trump::Refresh() {
  sortHands();
  for (int k = 0; k < kCards && k < static_cast<int>(myCard.size()); ++k) {
    const int c = myCardNo[k];
    if (c == kEmpty || c >= static_cast<int>(card.size()) || !card[c] || !myCard[k]) continue;
    const engine::Transform& slot = myCard[k]->transform();
    engine::Transform& t = card[c]->transform();
    const bool raised = k < kHand && myCardSelectedNo[k];
    t.setPosition(slot.position() + engine::vec3::up * (raised ? kRaised : 0.f));
    // A local rotation can be copied because dealing gave the card the same parent as its slot.
    t.setLocalRotation(slot.localRotation());
  }
}

void trump::dealFrame() {
  const int slot = dealSlot();
  // A slot of 0 or more also means the deck is not empty, so `yamaTop` is a valid index here.
  engine::SceneObject* moving =
      slot >= 0 && slot < static_cast<int>(myCard.size()) ? card[cardNo[yamaTop]].get() : nullptr;
  engine::SceneObject* target = moving ? myCard[slot].get() : nullptr;
  // With nothing to move, the rules step at once, so a round change or a missing object cannot
  // stall the deal.
  if (!moving || !target) {
    deal();
    return;
  }
  const float dt = engine::Time::frameTime();
  engine::Transform& t = moving->transform();
  const engine::Transform& to = target->transform();
  t.setRotation(engine::slerp(t.rotation(), to.rotation(), dt * speed * 2));
  // Covers a share of the remaining way, about a sixth per frame at 60 frames a second and the
  // default pace. It only creeps up on the slot, hence the arrival distance and the exact placing
  // afterwards.
  t.setPosition(engine::slerp(t.position(), to.position(), dt * speed * 4));
  if (engine::distance(t.position(), to.position()) > kArrived) return;
  t.setParent(to.parent(), true);
  t.setLocalRotation(to.localRotation());
  t.setLocalPosition(to.localPosition());
  // Only now may the rules advance: until then `yamaTop` and the slot identify the moving card.
  // The sorting inside can give it another slot, which Refresh then applies.
  deal();
  Refresh();
}

void trump::chooseFrame() {
  if (chooseTurn() == Turn::started) startTurn();
}

void trump::startTurn() {
  // At the default pace of 2.5 this gives 1.5 * 4 / 2.5 = 2.4 to 5 * 4 / 2.5 = 8 seconds.
  timer = engine::Random::range(kThinkFrom, kThinkTo) * kThinkScale / speed;
  Character* mover = memberAt(playerNo);
  if (playerNo == 0) {
    log(Main::pickText("your turn", "轮到你了"));
    Refresh();  // the selection of an earlier turn is gone
  } else if (mover) {
    log(mover->getLname(mover->no) + Main::pickText(" thinking", " 思考中"));
    mover->say("thinking", "思考中");
  }
  for (int m = 1; m < kMembers; ++m)
    if (Character* c = memberAt(m); c && canPlay[m]) c->LookAtTarget2(member[playerNo]);
  if (!isTrickOpen()) return;
  for (int m = 1; m < kMembers; ++m)
    if (Character* c = memberAt(m)) c->showTalkText("");
  clearPile();
}

void trump::turnFrame() {
  // First, so that a member who died or left while thinking does not move.
  if (skipUnable()) return;
  if (playerNo == 0) {
    selectCard();
    return;
  }
  timer -= engine::Time::frameTime();
  if (timer <= 0) computerMove();
}

void trump::computerMove() {
  // Kept because a pass advances `playerNo`, while the lines below still speak for this member.
  const int m = playerNo;
  Character* c = memberAt(m);
  const std::string name = c ? c->getLname(c->no) : std::string();
  if (isTrickOpen()) clearPile();
  if (computerTurn() < 0) {
    status = name + " 跳过";
    if (c) c->say("跳过", "下一个");
    if (isTrickOpen()) clearPile();
    return;
  }
  // Hides only earlier plays: the new cards join `dropCardNo` when they land, so they stay
  // visible.
  clearPile();
  const std::string names = cardNames(playedCards());
  status = name + " " + names;
  if (!c) return;
  c->say("drop\n" + names, names + "\n拿出来了");
  // The played cards still count as held here, so this is true exactly when they are the last
  // ones.
  if (dropCount >= zanCard(m))
    c->say("Win! " + std::to_string(finCount), "晋级了!\n第" + std::to_string(finCount) + "名");
}

// Moves the play a step each frame and lands it when its first card arrives. If the pile spot or
// that card is missing, it lands at once and the game goes on.
void trump::playFrame() {
  const std::vector<int> cards = playedCards();
  const engine::Transform* pile = suteba ? &suteba->transform() : nullptr;
  const bool shown = pile && !cards.empty() && cards[0] < static_cast<int>(card.size()) && card[cards[0]];
  if (shown) {
    const float step = engine::Time::frameTime() * speed;
    for (size_t i = 0; i < cards.size(); ++i) {
      if (!card[cards[i]]) continue;
      engine::Transform& t = card[cards[i]]->transform();
      t.setPosition(engine::slerp(t.position(), pile->position() + engine::vec3::right * (cardSpacing2 * i), step));
      t.setRotation(engine::slerp(t.rotation(), pile->rotation(), step));
    }
    if (engine::distance(card[cards[0]]->transform().position(), pile->position()) > kArrived) return;
    // The player's own play has not hidden the previous one, so it goes now, before landPlay adds
    // the new cards to the list.
    clearPile();
    for (size_t i = 0; i < cards.size(); ++i) {
      if (!card[cards[i]]) continue;
      engine::Transform& t = card[cards[i]]->transform();
      t.setParent(&object().transform(), true);
      // The third card flies towards 0.07 * 2 = 0.14 to the side and is laid at 0.21.
      t.setPositionAndRotation(pile->position() + engine::vec3::right * (cardSpacing2 * i * kPileSpread),
                               pile->rotation());
    }
  }
  // Empties the slots first, so that Refresh does not pull the played cards back into the hand.
  landPlay();
  Refresh();
}

// Moves the objects out of view only; the rules keep their list, and endGame destroys the cards
// later.
void trump::clearPile() {
  for (int c : dropCardNo)
    if (c < static_cast<int>(card.size()) && card[c]) card[c]->transform().setPosition(kPileHidden);
}

void trump::selectCard() {
  if (!engine::Input::mouseButtonDown(0)) return;
  engine::render::Camera* camera = engine::render::Camera::main();
  if (!camera) return;
  const engine::render::Ray ray = engine::render::screenPointToRay(*camera, engine::Input::mousePosition());
  engine::RaycastHit hit;
  if (!engine::Physics::rayCast(ray.origin, ray.direction, engine::Physics::kInfinity,
                                engine::Layers::kDefaultRaycastLayers, hit, engine::QueryTriggers::Collide) ||
      !hit.object)
    return;
  // The ray has to hit a slot object, recognised by the name makeCards gave it. Only the first 13
  // are compared, so other members' cards cannot be picked, and a click elsewhere keeps the
  // selection.
  for (int s = 0; s < kHand && s < static_cast<int>(myCard.size()); ++s) {
    if (!myCard[s] || myCard[s]->name() != hit.object->name()) continue;
    if (selectSlot(s)) Refresh();
    return;
  }
}
