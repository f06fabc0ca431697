// The player's looks as the settings record keeps them: outline shading and the custom hair colour.
#include "engine/core/log.h"
#include "game/director/main.h"

void Main::setOutline() {
  // People are drawn with the plain shading whatever the setting says; the setting is logged once.
  engine::log::once("setOutline",
                    std::string("setOutline: outline shading not available, outline=") + (env1.outline ? "on" : "off"),
                    engine::log::Level::Info);
}

void Main::hairColorEditSetup() {
  if (env1.hairR == -1) return;
  colorRed = env1.hairR;
  colorGreen = env1.hairG;
  colorBlue = env1.hairB;
  ScolorRed = env1.ShairR;
  ScolorGreen = env1.ShairG;
  ScolorBlue = env1.ShairB;
}
