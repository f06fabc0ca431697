// The player in a conversation: the partner's request for a delivery or its confession is answered by
// the pad in a small prompt, or else the talk window opens once, labelled for this partner.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/animator_params.h"
#include "game/social/mood_colours.h"
#include "game/ui/talk_actions.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"

namespace {

constexpr int kMoodChange = 30;
constexpr float kRefusalSnub = -10;    // the partner's opinion of the player after a refusal
constexpr float kPartnerCoolDown = 5;  // seconds before the partner takes a talk again after a skip
constexpr float kConfessFrom = 50;     // the player's opinion of the partner that lets it confess

void showPanel(Character& player, bool on) {
  if (player.PanelImage) player.PanelImage->setEnabled(on);
}

void trigger(Character& c, const char* name) {
  if (c.anim) c.anim->setTrigger(name);
}

// The player stands still and looks at the partner, which turns to it.
void faceEachOther(Character& player, Character& partner) {
  player.ax = player.ay = 0;
  animFloat(player.anim, "speed", 0);
  player.LookAtMe(partner.no);
  player.lookTarget = partner.no;
  player.lookWeight = 0;
}

// What the partner asks the player to answer, if anything.
enum class Request { none, delivery, confession };

Request requestOf(const Character& player, const Character& partner) {
  if (partner.isWantAny) return Request::delivery;
  if (player.isConfess && player.lover != partner.no && partner.lover != player.no) return Request::confession;
  return Request::none;
}

// "#4 name\nEval for you:12.0": whom the prompt is about and what it thinks of the player.
std::string requestLine(Character& player, const Character& partner) {
  return std::to_string(partner.no + 1) + " " + player.getName(partner.no) +
         Main::pickText("\nEval for you:", "\n对你的感情:") +
         engine::text::custom(player.getReputation(partner.no), "0.0");
}

// The person panel for the partner, or off again when it is shown.
void togglePanel(Character& player, const Character& partner) {
  if (player.informationWindow) {
    if (player.Text) player.Text->setText("");
    player.informationWindow = false;
    player.informationNo = -1;
  } else {
    player.informationNo = partner.no;
    player.informationWindow = true;
  }
}

// Skipping the request ends the talk on both sides, and the partner waits a little before the next.
void skip(Character& player, Character& partner) {
  showPanel(player, false);
  partner.lastCommunicateNo = -1;
  partner.timer2 = kPartnerCoolDown;
  player.lastCommunicateNo = -1;
  player.timer2 = 0;
  player.stopTaklingEachOther();
}

void snubbed(Character& player, Character& partner) {
  partner.isSitdown = false;
  partner.showTalkText(".....");
  trigger(partner, "Sad");
  partner.emotion -= kMoodChange;
  partner.pointText("-" + std::to_string(kMoodChange) + "情绪", mood_colours::kLoss);
  partner.setReputation2(partner.no, player.no, kRefusalSnub);
}

void answerDelivery(Main& m, Character& player, Character& partner) {
  if (m.buttonY()) {
    player.playSound(m.se22);
    partner.isWantAny = false;
    player.say("Okay\n", "好的");
    const std::string wanted = partner.wantAny >= 0 && partner.wantAny < static_cast<int>(player.foods.size())
                                   ? player.foods[partner.wantAny]
                                   : std::string();
    partner.say("thanks!\n" + wanted + "\nI'm waiting", "谢谢!\n" + wanted + "\n我会等着你的");
    partner.isSitdown = false;
    trigger(partner, "Joy");
    if (partner.state == Character::st::freetime) partner.wait = true;
    showPanel(player, false);
    player.isCommunicate = false;
  } else if (m.buttonB()) {
    player.playSound(m.se22);
    player.say("Sorry\nI7m busy", "对不起\n我很忙");
    trigger(player, "Greet");
    snubbed(player, partner);
    partner.isWantAny = false;
    partner.wantAny = -1;
    showPanel(player, false);
    player.isCommunicate = false;
  } else if (m.buttonL()) {
    player.playSound(m.se22);
    togglePanel(player, partner);
  } else if (m.buttonX()) {
    partner.isWantAny = false;
    partner.wantAny = -1;
    player.playSound(m.se22);
    skip(player, partner);
  }
}

// Either answer ends the talk on both sides, first: its end clears the balloons, which would wipe the
// answers, and the waiting confession, which would otherwise come up in the player's next talk.
void endTalk(Character& player) {
  showPanel(player, false);
  player.stopTaklingEachOther();
  player.isCommunicate = false;
}

void answerConfession(Main& m, Character& player, Character& partner) {
  if (m.buttonY()) {
    player.playSound(m.se22);
    endTalk(player);
    player.say("Of Course!", "谢谢");
    trigger(player, "Greet2");
    player.lover = partner.no;
    partner.lover = player.no;
    player.kissTimer = partner.kissTimer = 0;
    partner.startFollowing(player.no);
    player.GetEmotionTogether(partner.no, kMoodChange);
    const std::string me = m.getName(player.no), them = m.getName(partner.no);
    player.showMessage(Main::pickText(me + " and " + them + " have become lovers", me + "和" + them + "成为了恋人"));
  } else if (m.buttonB()) {
    player.playSound(m.se22);
    endTalk(player);
    player.say("I’m sorry", "对不起");
    trigger(player, "Greet");
    snubbed(player, partner);
  } else if (m.buttonL()) {
    player.playSound(m.se22);
    togglePanel(player, partner);
  } else if (m.buttonX()) {
    player.playSound(m.se22);
    skip(player, partner);
  }
}

// ---- The talk window's labels ----

engine::SceneObject* talkButton(const Main& m, int n) {
  return m.talkWindow ? m.talkWindow->child("Button" + std::to_string(n)) : nullptr;
}

void showButton(const Main& m, int n, bool on) {
  if (engine::SceneObject* b = talkButton(m, n)) b->setActive(on);
}

void label(engine::SceneObject* o, const std::string& english, const std::string& chinese) {
  if (!o) return;
  if (auto* t = o->getComponent<engine::ui::Text>()) t->setText(Main::TL(Main::pickText(english, chinese)));
}

void labelButton(const Main& m, int n, const std::string& english, const std::string& chinese) {
  if (engine::SceneObject* b = talkButton(m, n)) label(b->child("Text"), english, chinese);
}

// Joining or quitting what the partner leads: the council for its president, else its club.
void labelClub(const Main& m, const Character& player, const Character& partner) {
  const int club = talk_actions::clubLedBy(m, partner);
  const bool quits = club == player.clubNo;
  if (club == activity::councilTreasurer) {
    labelButton(m, 5, quits ? "Quit Council " : "Join Council ", quits ? "退出学生会 " : "加入学生会 ");
    return;
  }
  showButton(m, 5, club != activity::none);
  if (club == activity::none) return;
  const auto name = [club](const std::vector<std::string>& names) {
    return club < static_cast<int>(names.size()) ? names[club] : std::string();
  };
  labelButton(m, 5, (quits ? "Quit " : "Join ") + name(player.clubNameE) + " club ",
              name(player.clubNameJ) + (quits ? "退出部门 " : "加入部门 "));
}

// A lover may be kissed and hugged; someone the player likes enough may be confessed to, and hugged
// too when of the same sex.
void labelRomance(const Main& m, const Character& player, const Character& partner) {
  const bool free = partner.kissTimer <= 0;
  const bool kiss = free && partner.lover == player.no;
  const bool confess = partner.no < static_cast<int>(player.reputation.size()) && free && partner.lover != player.no &&
                       player.reputation[partner.no] >= kConfessFrom;
  if (kiss) labelButton(m, 4, "Kiss", "亲吻");
  if (confess) labelButton(m, 7, "Confess", "告白");
  if (kiss || (confess && player.sex == partner.sex)) {
    showButton(m, 12, true);
    labelButton(m, 12, "Hug", "拥抱");
  }
  showButton(m, 4, kiss);
  showButton(m, 7, confess);
}

void labelGive(const Main& m, const Character& player, const Character& partner) {
  const bool sells = partner.type == kind::clerk && player.holdItem;
  labelButton(m, 3, sells ? "Sell" : "Give", sells ? "出售" : "交给");
  if (!player.holdItem && !(partner.holdItem && partner.holdItem2)) showButton(m, 3, false);
}

}  // namespace

bool Character::conversationRequestLine() {
  if (!isCommunicate || talkingNo < 0) return false;
  Character* partner = Main::personAt(talkingNo);
  if (!partner || !main) return false;
  faceEachOther(*this, *partner);

  const Request request = requestOf(*this, *partner);
  if (request == Request::none) return false;
  const std::string line = requestLine(*this, *partner);
  if (request == Request::delivery) {
    showActionText1(
        Main::pickText("deliver? (X)Skip\n (Y)Yes (B)No (L)Info.\n#", "要递送吗？ (X)跳过\n (Y)是 (B)否 (L)信息.\n#") +
        line);
    showPanel(*this, true);
    answerDelivery(*main, *this, *partner);
  } else {
    showActionText1(
        Main::pickText("Confess (X)Skip\n (Y)Yes (B)No (L)Info.\n#", "告白 (X)跳过\n (Y)是 (B)否 (L)信息.\n#") + line);
    showPanel(*this, true);
    answerConfession(*main, *this, *partner);
  }
  return true;
}

void Character::talkWindowSetUp() {
  if (!isCommunicate || talkingNo < 0 || !main) return;
  Main& m = *main;
  Character* partner = Main::personAt(talkingNo);
  if (!partner || !m.talkWindow || m.talkWindow->activeSelf()) return;
  showPanel(*this, false);
  faceEachOther(*this, *partner);

  m.talkWindow->setActive(true);
  if (m.talkInfoWindow) m.talkInfoWindow->setText(information0(partner->no));
  for (int n : {3, 4, 5, 6, 7}) showButton(m, n, true);
  showButton(m, 12, false);
  label(m.talkWindow->child("Text"), "Talking", "正在对话");
  labelButton(m, 8, "Cancel", "取消");
  labelButton(m, 1, "Praise", "夸奖");
  labelButton(m, 2, "Degrade", "贬低");
  labelButton(m, 6, "Get SNS", "交换SNS");
  labelButton(m, 9, "Rock", "石头");
  labelButton(m, 10, "Paper", "布");
  labelButton(m, 11, "Scissors", "剪刀");
  labelClub(m, *this, *partner);
  labelRomance(m, *this, *partner);
  if (m.talkInfo2Window) m.talkInfo2Window->setText(KissAskOutInterval(partner->no));
  labelGive(m, *this, *partner);
  const auto& email = m.env1.email;
  if (partner->no < static_cast<int>(email.size()) && email[partner->no] == 1) showButton(m, 6, false);
}
