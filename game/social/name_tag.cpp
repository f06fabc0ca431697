// The name tag over a person's head: its name and what it is, by kind. Spanish uses the English tag
// as it stands; the tag is rebuilt by its callers, not on a language switch of its own.
#include <string>

#include "engine/render/world_text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/social/name_mask.h"
#include "game/vocab/kinds.h"

void Character::UpdateStatusName() { UpdateStatusName(no); }

// Looks up no2 but reads the player, the chosen names and the photo booth flag through the person
// it is called on, so any person can rebuild another's tag. A number that belongs to nobody
// changes nothing.
void Character::UpdateStatusName(int no2) {
  Character* c = Main::personAt(no2);
  if (!c) return;
  std::string tag;
  const Character* player = Main::personAt(playerNo);
  // A masked player's tag is the bare word, without class or number. Another masked person gets
  // "Unknown" from getName, but the suffix of its kind still follows.
  if (no2 == playerNo && player && wearsNameMask(*player)) {
    tag = Main::pickText("Unknown", "不明");
  } else {
    // Shown numbers start at 1: no2 4 in class 2 gives the name, then "(Class2 #5)" on a new line
    // in English, or "(2班#5)" on the same line in Chinese.
    const std::string number = std::to_string(no2 + 1);
    auto named = [&](const std::string& english, const std::string& chinese) {
      return getName(no2) + Main::pickText(english, chinese);
    };
    switch (c->type) {
      case kind::student: {
        const std::string cls = std::to_string(getMyClassNo(no2));
        tag = named("\n(Class" + cls + " #" + number + ")", "(" + cls + "班#" + number + ")");
        break;
      }
      case kind::classTeacher: {
        const std::string cls = std::to_string(getMyClassNo(no2));
        tag = named("\n(Class" + cls + " teacher)", "(" + cls + "班班主任)");
        break;
      }
      case kind::clerk: tag = named("\n(Clerk)", "(事务)"); break;
      case kind::principal: tag = named("\n(Principal)", "(校长)"); break;
      case kind::nurse: tag = named("\n(Nurse)", "(保健)"); break;
      case kind::lecturer: tag = named("(Lecturer)", "(讲师)"); break;
      case kind::hairdresser: tag = named("\n(Hairdresser)", "(美容师)"); break;
      // The fixed tags from here on bypass getName, so a lover's name chosen by the player does
      // not appear in them.
      case kind::vuruzu: tag = "Vuruzu"; break;
      case kind::badGirl: tag = Main::pickText("Bad girl", "女不良"); break;
      case kind::naoko: tag = "Naoko"; break;
      case kind::badBoy: tag = Main::pickText("Bad boy", "不良"); break;
      case kind::divaz: tag = Main::pickText("Divaz", "灵梦"); break;
      case kind::zombieMan: tag = Main::pickText("Zombie", "丧尸"); break;
      // Unlike the zombie kinds with a fixed label, this one keeps its personal name.
      case kind::zombified: tag = named("\n(Zombie)", "(丧尸)"); break;
      case kind::zombieVuruzu: tag = Main::pickText("Vuruzu\n(Zombie)", "Vuruzu(丧尸)"); break;
      case kind::zombieNaoko: tag = Main::pickText("Naoko\n(Zombie)", "Naoko(丧尸)"); break;
      case kind::zombieGirl: tag = Main::pickText("ZombieGirl", "丧尸女孩"); break;
      case kind::zombieBadBoy: tag = Main::pickText("Bad boy\n(Zombie)", "不良(丧尸)"); break;
      case kind::zombieDivaz: tag = Main::pickText("Divaz\n(Zombie)", "灵梦(丧尸)"); break;
      default: tag = named("\n(crowd)", "(路人)"); break;
    }
  }
  // The photo booth takes its pictures without tags.
  if (main && main->inPrecra) tag.clear();
  // An empty tag is written too, which wipes the old text; after the booth this method has to run
  // again to bring the tag back. Text and outline must get the same string, and either may be
  // absent.
  if (c->StatusText) c->StatusText->setText(tag);
  if (c->StatusTextOutline) c->StatusTextOutline->setText(tag);
}
