#pragma once
// Whether the machine is connected to a network: any interface that is up, running and holds an
// address other than loopback counts. The frame loop asks every frame, so the answer is cached and a
// background thread refreshes it at most every kRefreshSeconds; asking never waits for the check.
// Until the first check has ended the answer is "not reachable".
#include <optional>

namespace engine {

inline constexpr int kRefreshSeconds = 5;

bool networkReachable();

// The check itself, as the refresh runs it: it reads the interface list and sends nothing.
bool anyInterfaceConnected();

// For tests and tools, never the frame loop: waits until a refresh under way has ended.
void waitNetworkRefresh();

// For tests: the answer pinned to true or false, or the machine's own again with std::nullopt.
void pinNetworkReachable(std::optional<bool> answer);

}  // namespace engine
