#pragma once
// The test programs' entry: every process keeps what its tests write, the settings store included, in a
// scratch folder of its own (test::scratchDir()), and may run a step before every test.

namespace test {

// Runs the tests named on the command line; `beforeEachTest`, when given, runs at the start of each.
int runTests(int argc, char** argv, void (*beforeEachTest)() = nullptr);

}  // namespace test
