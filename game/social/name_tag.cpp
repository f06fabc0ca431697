// The name tag over a person's head: its name and what it is, by kind. Spanish uses the English
// tag as it stands; the tag is rebuilt by its callers, not on a language switch.
#include <string>

#include "engine/render/world_text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

bool wearsMask(const engine::Ref<engine::SceneObject>& item) {
  return item && (item->name() == "Anbumask" || item->name() == "Anbumask2");
}

}  // namespace

void Character::UpdateStatusName() {
  std::string tag;
  if (no == people::player && wearsMask(holdItem2)) {
    tag = Main::pickText("Unknown", "不明");
  } else {
    const std::string number = std::to_string(no + 1);
    auto named = [&](const std::string& english, const std::string& chinese) {
      return getName(no) + Main::pickText(english, chinese);
    };
    switch (type) {
      case kind::student: {
        const std::string cls = std::to_string(getMyClassNo(no));
        tag = named("\n(Class" + cls + " #" + number + ")", "(" + cls + "班#" + number + ")");
        break;
      }
      case kind::classTeacher: {
        const std::string cls = std::to_string(getMyClassNo(no));
        tag = named("\n(Class" + cls + " teacher)", "(" + cls + "班主任)");
        break;
      }
      case kind::clerk: tag = named("\n(Clerk)", "(行政人员)"); break;
      case kind::principal: tag = named("\n(Principal)", "(校长)"); break;
      case kind::nurse: tag = named("\n(Nurse)", "(保健人员)"); break;
      case kind::lecturer: tag = named("(Lecturer)", "(讲师)"); break;
      case kind::hairdresser: tag = named("\n(Hairdresser)", "(美容师)"); break;
      case kind::vuruzu: tag = Main::pickText("Vuruzu", "樱花"); break;
      case kind::badGirl: tag = Main::pickText("Bad girl", "女不良"); break;
      case kind::naoko: tag = Main::pickText("Naoko", "直子"); break;
      case kind::badBoy: tag = Main::pickText("Bad boy", "不良"); break;
      case kind::divaz: tag = Main::pickText("Divaz", "灵梦"); break;
      case kind::zombieMan: tag = Main::pickText("Zombie", "僵尸"); break;
      case kind::zombified: tag = named("\n(Zombie)", "(僵尸)"); break;
      case kind::zombieVuruzu: tag = Main::pickText("Vuruzu\n(Zombie)", "樱花(僵尸)"); break;
      case kind::zombieNaoko: tag = Main::pickText("Naoko\n(Zombie)", "直子(僵尸)"); break;
      case kind::zombieGirl: tag = Main::pickText("ZombieGirl", "僵尸女孩"); break;
      case kind::zombieBadBoy: tag = Main::pickText("Bad boy\n(Zombie)", "不良(僵尸)"); break;
      case kind::zombieDivaz: tag = Main::pickText("Divaz\n(Zombie)", "灵梦(僵尸)"); break;
      default: tag = named("\n(crowd)", "(路人)"); break;
    }
  }
  // The photo booth takes its pictures without tags.
  if (main && main->inPrecra) tag.clear();
  if (StatusText) StatusText->setText(tag);
  if (StatusTextOutline) StatusTextOutline->setText(tag);
}
