// Weekday names of the status line.
#include "game/director/tables.h"

namespace director_tables {

const std::vector<std::string>& weekly() {
  static const std::vector<std::string> names = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
  return names;
}

const std::vector<std::string>& weeklyE() {
  static const std::vector<std::string> names = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  return names;
}

}  // namespace director_tables
