// The engine's and the program's test programs: nothing outlives a test there but what its fixture keeps.
#include "tests/support/run_tests.h"

int main(int argc, char** argv) { return test::runTests(argc, argv); }
