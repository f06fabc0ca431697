// The name tag over a person's head: its name and what it is, by kind. Spanish uses the English
// tag as it stands; the tag is rebuilt by its callers, not on a language switch.
#include <string>

#include "engine/render/world_text.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

bool wearsMask(const engine::Ref<engine::SceneObject>& item) {
  return item && (item->name() == "Anbumask" || item->name() == "Anbumask2");
}

}  // namespace

void Character::UpdateStatusName() {
  const bool en = Main::English;
  std::string tag;
  if (no == 2 && wearsMask(holdItem2)) {
    tag = en ? "Unknown" : "不明";
  } else {
    const std::string number = std::to_string(no + 1);
    auto named = [&](const char* english, const char* chinese) { return getName(no) + (en ? english : chinese); };
    switch (type) {
      case 0: {
        const std::string cls = std::to_string(getMyClassNo(no));
        tag = getName(no) + (en ? "\n(Class" + cls + " #" + number + ")" : "(" + cls + "班#" + number + ")");
        break;
      }
      case 1: {
        const std::string cls = std::to_string(getMyClassNo(no));
        tag = getName(no) + (en ? "\n(Class" + cls + " teacher)" : "(" + cls + "班主任)");
        break;
      }
      case 2: tag = named("\n(Clerk)", "(行政人员)"); break;
      case 3: tag = named("\n(Principal)", "(校长)"); break;
      case 4: tag = named("\n(Nurse)", "(保健人员)"); break;
      case 5: tag = named("(Lecturer)", "(讲师)"); break;
      case 44: tag = named("\n(Hairdresser)", "(美容师)"); break;
      case 45: tag = en ? "Vuruzu" : "樱花"; break;
      case 46: tag = en ? "Bad girl" : "女不良"; break;
      case 47: tag = en ? "Naoko" : "直子"; break;
      case 48: tag = en ? "Bad boy" : "不良"; break;
      case 49: tag = en ? "Divaz" : "灵梦"; break;
      case 50: tag = en ? "Zombie" : "僵尸"; break;
      case 51: tag = named("\n(Zombie)", "(僵尸)"); break;
      case 52: tag = en ? "Vuruzu\n(Zombie)" : "樱花(僵尸)"; break;
      case 53: tag = en ? "Naoko\n(Zombie)" : "直子(僵尸)"; break;
      case 54: tag = en ? "ZombieGirl" : "僵尸女孩"; break;
      case 55: tag = en ? "Bad boy\n(Zombie)" : "不良(僵尸)"; break;
      case 56: tag = en ? "Divaz\n(Zombie)" : "灵梦(僵尸)"; break;
      default: tag = named("\n(crowd)", "(路人)"); break;
    }
  }
  // The photo booth takes its pictures without tags.
  if (main && main->inPrecra) tag.clear();
  if (StatusText) StatusText->setText(tag);
  if (StatusTextOutline) StatusTextOutline->setText(tag);
}
