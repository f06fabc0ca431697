#pragma once
// The services of the application that hosts the game on a device: opening an address in the
// platform's browser and turning the screen. On a desktop the browser is xdg-open and the screen does
// not turn. Test programs switch launching off: the addresses are recorded instead of opened.
#include <string>
#include <vector>

namespace engine::host {

// Opens an http or https address in the platform's browser, never through a shell. False (and a log
// line) for any other address, or when the browser cannot be started.
bool openUrl(const std::string& url);

enum class ScreenOrientation { LandscapeLeft, LandscapeRight };

// A phone turns its screen; a desktop has nothing to turn and only logs the request.
void setScreenOrientation(ScreenOrientation orientation);

// While launching is off, accepted addresses are only recorded.
void setLaunching(bool on);
// Every address accepted since the program started, in order.
const std::vector<std::string>& openedUrls();

}  // namespace engine::host
