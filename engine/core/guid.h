#pragma once
#include <string>

namespace engine {
// A random GUID as 36 lower-case characters ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"), from the OS's random source.
std::string newGuid();
// A uniformly drawn integer in [0, bound) from the operating system's secure random source.
unsigned secureRandom(unsigned bound);
}  // namespace engine
