// Least bodies of the ghosts' side of the online mode, until the ghosts are built.
#include "game/director/main.h"

void Main::webPosSendNow(const std::string&) {}
void Main::createGhosts() {}
