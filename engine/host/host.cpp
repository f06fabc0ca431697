#include "engine/host/host.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace engine::host {

namespace {

bool launching = true;
std::vector<std::string> opened;

bool startsWith(const std::string& text, const char* prefix) {
  for (size_t i = 0; prefix[i]; ++i)
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// An address with a space or a control character in it is not one a browser should be handed.
bool plainAddress(const std::string& url) {
  if (!startsWith(url, "http://") && !startsWith(url, "https://")) return false;
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

}  // namespace

bool openUrl(const std::string& url) {
  if (!plainAddress(url)) {
    log::warn("host: refused to open \"" + url + "\": only plain http and https addresses are opened");
    return false;
  }
  opened.push_back(url);
  if (!launching) {
    log::info("host: open " + url + " (recorded, not launched)");
    return true;
  }
  std::string program = "xdg-open";
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ); error != 0) {
    log::warn("host: cannot start xdg-open for " + url);
    return false;
  }
  // The browser helper exits on its own; its exit is collected aside so it leaves no zombie process.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  log::info("host: open " + url);
  return true;
}

void setScreenOrientation(ScreenOrientation orientation) {
  const char* name = orientation == ScreenOrientation::LandscapeLeft ? "landscape-left" : "landscape-right";
  log::info(std::string("host: screen orientation ") + name + " asked for; a desktop screen does not turn");
}

void setLaunching(bool on) { launching = on; }

const std::vector<std::string>& openedUrls() { return opened; }

}  // namespace engine::host
