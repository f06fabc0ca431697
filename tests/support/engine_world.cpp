#include "tests/support/engine_world.h"
