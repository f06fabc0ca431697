// The game's test program: every test starts from the shared state the program starts with, whatever
// the tests before it in the process changed. Nearly every test builds the same world, so the process
// keeps its nav mesh tiles and copies them into each later world built from the same colliders.
#include "engine/nav/nav_mesh.h"
#include "tests/support/run_tests.h"
#include "tests/support/shared_state.h"

int main(int argc, char** argv) {
  engine::NavMesh::reuseTiles(true);
  test::rememberSharedState();
  return test::runTests(argc, argv, test::resetSharedState);
}
