// The game's test program: every test starts from the shared state the program starts with, whatever
// the tests before it in the process changed.
#include "tests/support/run_tests.h"
#include "tests/support/shared_state.h"

int main(int argc, char** argv) {
  test::rememberSharedState();
  return test::runTests(argc, argv, test::resetSharedState);
}
