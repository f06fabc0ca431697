// The talk window's club button: the player joins or quits the club its partner leads, or, with the
// council president, the student council as its treasurer, which puts on or hides the armband.
#include <string>

#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/ui/talk_actions.h"
#include "game/vocab/activities.h"
#include "game/vocab/missions.h"

namespace {

// The name comes from the player's own table for the current language. An index past its end gives
// an empty name, so a short table yields an odd message and no bad read. Only the upper end is
// tested, so k must not be negative.
std::string clubName(const Character& player, int k) {
  const auto& names = Main::English ? player.clubNameE : player.clubNameJ;
  return k < static_cast<int>(names.size()) ? names[k] : std::string();
}

// Works as a toggle on the player's clubNo: a treasurer quits, anyone else joins. A player from
// another club is moved over without a goodbye, because clubNo holds a single membership. Quitting
// only disables the band and keeps the object.
void council(Main& m, Character& player, Character& partner, const std::string& name) {
  if (player.clubNo == activity::councilTreasurer) {
    partner.say("Bye", "再见");
    player.showMessage(Main::pickText(name + " quit Council", name + "退出了学生会"));
    player.clubNo = activity::none;
    player.isArmBand = false;
    if (player.armBand) player.armBand->setEnabled(false);
    return;
  }
  m.SetMissionComplete(mission::joinClub);
  player.clubNo = activity::councilTreasurer;
  partner.say("Welcome!", "欢迎加入");
  player.showMessage(Main::pickText(name + " joined Council", name + "加入了学生会"));
  player.isArmBand = true;
  // The band put on at the first join stays on the arm and is shown again.
  player.putOnArmBand(player.armBand ? nullptr : Main::FindDeep(Main::objectAt(m.playerNo).get(), "LeftArm"));
}

// The same toggle for an ordinary club: equal numbers mean quit, anything else overwrites the old
// membership. The club name is fetched first because both messages need it.
void clubK(Main& m, Character& player, Character& partner, const std::string& name, int k) {
  const std::string club = clubName(player, k);
  if (player.clubNo == k) {
    partner.say("Bye", "再见");
    player.showMessage(Main::pickText(name + " quit " + club + " club", name + "退出了" + club + "部"));
    player.clubNo = activity::none;
    return;
  }
  m.SetMissionComplete(mission::joinClub);
  player.clubNo = k;
  partner.say("Welcome!", "欢迎加入");
  player.showMessage(Main::pickText(name + " joined " + club + " club", name + "加入了" + club + "部"));
}

}  // namespace

// The result is the clubNo the player would take on, which is why the president yields the
// treasurer's number.
int talk_actions::clubLedBy(const Main& m, const Character& partner) {
  if (partner.clubNo == activity::councilPresident) return activity::councilTreasurer;
  // Counting down makes the first match the highest club. The size test comes before the lookup,
  // so a leaders list shorter than the club range is not read past its end.
  for (int k = activity::soccer; k >= activity::tennis; --k)
    if (k < static_cast<int>(m.leaders.size()) && m.leaders[k] == partner.no) return k;
  return activity::none;
}

void talk_actions::joinOrQuitClub(Main& m, Character& player, Character& partner) {
  // The lookup comes before any effect, so a partner who leads nothing causes no message, greeting
  // or save.
  const int k = clubLedBy(m, partner);
  if (k == activity::none) return;
  if (m.PanelImage) m.PanelImage->setEnabled(false);
  const std::string name = m.getName(player.no);
  if (k == activity::councilTreasurer) council(m, player, partner, name);
  else
    clubK(m, player, partner, name, k);
  if (partner.anim) partner.anim->setTrigger("Greet2");
  if (player.anim) player.anim->setTrigger("Greet");
  // Saving comes last, when the membership and the armband flag are settled, for joining and
  // quitting alike.
  m.envSave();
}
