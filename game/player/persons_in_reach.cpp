// A living person in reach of the player: a sleeper to drag by a limb, a crouching person to sit
// astride, and otherwise talk, follow me, carry in the arms and the person's panel; the lottery
// seller also sells tickets.
#include <cstdint>
#include <string>

#include "engine/core/date.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/net/reachability.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/vocab/kinds.h"

namespace {

using engine::Vec3;

constexpr float kTooClose = 0.1f;   // closer than this nobody is offered anything
constexpr float kInFront = 0.7f;    // where a talk or lottery partner is put
constexpr int kLotteryMoney = 500;  // the ticket's price: the seller sells from here on
constexpr int64_t kMinute = 60;

// Closer than 1 m and not on top of the player.
bool inReach(const ActionFrame& f) { return f.nearestInReach() && f.nearestDistance > kTooClose; }

// "#5 name": whom the prompt is about.
std::string label(Character& p, int n) { return "#" + std::to_string(n + 1) + " " + p.getName(n); }

void lookAt(Character& p, int n) {
  p.lookTarget = n;
  p.lookWeight = 0;
  p.lookCount = 0;
}

// The person's panel for n, or closed again when it already shows n.
void togglePanel(Character& p, int n) {
  p.playSound(p.main->se22);
  if (p.informationWindow && p.informationNo == n) {
    if (p.Text) p.Text->setText("");
    p.informationWindow = false;
    p.informationNo = -1;
  } else {
    p.informationWindow = true;
    p.informationNo = n;
  }
}

// A person who thinks ill of the player says so, and nothing comes of the ask.
bool refuses(Character& p, Character& n) {
  if (p.getReputation(n.no) >= 0) return false;
  n.say("No!", "不要！");
  return true;
}

// The body part the hand takes hold of: the police and the staff by the hips, the others by a leg.
const char* dragPartOf(int type) {
  if (type == kind::vuruzu || type == kind::naoko) return "Root_M";
  if (type == kind::badBoy) return "RightLeg";
  if (type == kind::divaz) return "RightKnee";
  return "RightFoot";
}

bool dragsNobody(const Character& p) { return p.isDrag == -1 && p.isDrag2 == -1; }

// The larger player models hold and seat people at poses of their own.
bool largeModel(const Character& p) { return p.model > 1; }

bool phoneCameraShown(const Main& m) { return m.SmartPhoneFrame && m.SmartPhoneFrame->enabled(); }

// The seller sells to a player with the price of a ticket while the network is there.
bool lotteryOpenTo(const Character& p, const Character& n) {
  return n.type == kind::divaz && p.money >= kLotteryMoney && engine::networkReachable();
}

// The lottery's line under the talk prompt: the wait before the next ticket, or that one can be bought.
std::string lotteryLine(const Main& m) {
  const int64_t now = engine::secondsSince1970();
  if (now >= m.env1.kujiTimer2) return Main::pickText("\nPossible to buy lottery", "\n宝くじ購入可能");
  const auto minutes = static_cast<double>((m.env1.kujiTimer2 - now) / kMinute);
  return Main::pickText(engine::text::format("\nLottery can be purchased in {0:f1}min", minutes),
                        engine::text::format("\n可以购买彩票{0:f1}分", minutes));
}

void putInFront(const Character& p, Character& n) {
  n.transform().setPosition(p.transform().position() + p.transform().forward() * kInFront);
}

void followMe(Character& p, Character& n) {
  p.playSound(p.main->se22);
  if (refuses(p, n)) return;
  p.say("Follow me", "跟着我");
  if (n.sleep) return;
  n.startFollowing(p.no);
}

void buyLottery(Character& p, Character& n) {
  Main& m = *p.main;
  p.playSound(m.se22);
  p.LookAtNow(n.no);
  n.LookAtNow(p.no);
  putInFront(p, n);
  p.wait = p.isKuji = true;
  n.wait = n.isKuji = true;
  m.kujiWindow(true);
}

void talk(Character& p, Character& n) {
  if (!n.Talkable2(p.no)) return;
  p.playSound(p.main->se22);
  p.startTalk2(n.no, "");
  n.startTalk2(p.no, "");
  p.LookAtNow(n.no);
  if (!p.isSitdown) putInFront(p, n);
}

void carry(Character& p, Character& n) {
  if (n.isMobile) return;  // a rider stays on its vehicle
  engine::SceneObject* torso = p.playerTorso.get();
  if (!torso) {
    engine::log::once("persons_in_reach.torso", "carry: the player's person has no torso to hold anyone against");
    return;
  }
  p.playSound(p.main->se22);
  n.stopAllRoutines();
  n.freeze = true;
  animFadeNow(n.anim, "Dakko");
  n.showTalkText("");
  engine::Transform& held = n.transform();
  held.setParent(&torso->transform(), false);
  if (largeModel(p)) {
    held.setLocalPosition(Vec3(1.157f, -0.08f, 0.029f));
    held.setLocalRotation(engine::euler(5.64f, -2.184f, 77.78f));
  } else {
    held.setLocalPosition(Vec3(0.015f, -0.983f, 0.231f));
    held.setLocalRotation(engine::euler(0, -90, 0));
  }
  p.isDakko = n.no;
}

void straddle(Character& p, Character& n) {
  p.playSound(p.main->se22);
  if (refuses(p, n)) return;
  engine::SceneObject* hips = p.playerHipmaster.get();
  if (!hips) {
    engine::log::once("persons_in_reach.hips", "straddle: the player's person has no hips to sit anyone under");
    return;
  }
  p.isStraddle = n.no;
  n.transform().setParent(&hips->transform(), false);
  n.transform().setLocalPosition(largeModel(p) ? Vec3(0.577f, 0.409f, -0.01f) : Vec3(0, -0.72f, 0.11f));
  n.wait = true;
  n.stopAllRoutines();
  animBool(p.anim, "SitDown", true);
}

}  // namespace

bool Character::sleepingPersonLine(ActionFrame& f) {
  Character* n = Main::personAt(f.nearestNo);
  if (!n || !kind::isHuman(n->type) || !inReach(f) || !n->sleep) return false;
  Main& m = *main;
  showActionText1(Main::Spanish ? "(R)Arrastrar (L)Info.\n" + label(*this, n->no)
                                : Main::pickText("(R)Drag (L)Info.\n", "(R)拖拽 (L)信息\n") + label(*this, n->no));
  lookAt(*this, n->no);
  if (m.buttonL()) {
    togglePanel(*this, n->no);
  } else if (m.buttonR() && dragsNobody(*this)) {
    playSound(m.se22);
    n->stopAllRoutines();
    dragConnect(n->no, dragPartOf(n->type));
    isDrag2 = n->no;
  }
  return true;
}

bool Character::personInReachLine(ActionFrame& f) {
  Character* n = Main::personAt(f.nearestNo);
  if (!n || !kind::isHuman(n->type) || n->isDead || n->freeze) return false;
  Main& m = *main;
  if (inReach(f) && (n->isAnime("CrouchIdle") || n->isAnime("CrouchWalk"))) {
    showActionText1(Main::pickText("(A)Straddle\n", "(A)骑乘\n") + label(*this, n->no));
    if (m.buttonA()) straddle(*this, *n);
    return true;
  }
  if (n->isCommunicate || m.isSniper || !inReach(f) || phoneCameraShown(m)) return false;

  std::string hint = KissAskOutInterval(n->no);
  if (lotteryOpenTo(*this, *n)) hint += lotteryLine(m);
  const std::string prompt = Main::Spanish ? "(A)Hablar (B)Sígueme\n(R)Arrastrar (L)Info.\n"
                                           : Main::pickText("(A)Talk (B)Follow me\n(R)Carry (L)Info.\n",
                                                            "(A)交谈 (B)跟着我\n(R)抱起 (L)信息\n");
  showActionText1(prompt + label(*this, n->no) + hint);
  lookAt(*this, n->no);

  if (m.buttonB()) {
    followMe(*this, *n);
  } else if (m.buttonA()) {
    if (lotteryOpenTo(*this, *n) && engine::secondsSince1970() >= m.env1.kujiTimer2) buyLottery(*this, *n);
    else
      talk(*this, *n);
  } else if (m.buttonL()) {
    togglePanel(*this, n->no);
  } else if (m.buttonR() && isDakko == -1 && dragsNobody(*this)) {
    carry(*this, *n);
  }
  return true;
}
