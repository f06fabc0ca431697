/*
 * Draws bounded integers from the system's random device and builds version 4 GUIDs from them
 * digit by digit.
 */
#include "engine/core/guid.h"

#include <random>

namespace engine {

unsigned secureRandom(unsigned bound) {
  // Also keeps bound - 1 from wrapping at zero.
  if (bound <= 1) return 0;
  static std::random_device device;  // /dev/urandom on Linux
  std::uniform_int_distribution<unsigned> d(0, bound - 1);
  return d(device);
}

std::string newGuid() {
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 36; ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      s += '-';
    } else if (i == 14) {
      s += '4';
    } else if (i == 19) {
      // Yields 8, 9, a or b, the GUID's variant digit.
      s += hex[8 + secureRandom(4)];
    } else {
      s += hex[secureRandom(16)];
    }
  }
  return s;
}

}  // namespace engine
