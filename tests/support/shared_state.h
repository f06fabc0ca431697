#pragma once
// What a game test can change that outlives a world: the director's statics (the person lists, the
// language, speeds and switches), the random generator, the settings and save stores, the touch
// field's reading and the record of sounds played. The game's test program resets it all at the start of every test.
#include <filesystem>

namespace test {

// Takes the values the program starts with; called once, before any test runs.
void rememberSharedState();
// Puts every shared value back to the program's first one, seeds the random generator with the test
// world's seed, and gives the test a fresh, empty settings and save store.
void resetSharedState();

// The folder of the current test's settings store.
std::filesystem::path storeDir();
// Drops both stores unsaved and reads them again from disk, as the next run of the program would.
void restartStores();

}  // namespace test
