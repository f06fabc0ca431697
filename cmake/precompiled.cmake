# The library headers nearly every file includes, compiled once a target instead of once a file: the
# standard headers, glm, and for the tests GoogleTest. Only headers from outside the project, so that a
# change to one of ours never rebuilds everything and every file still names what it includes.
set(WYRD_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <set>
    <string> <string_view> <utility> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(wyrd_precompile target)
  target_precompile_headers(${target} PRIVATE ${WYRD_PRECOMPILED_HEADERS})
endfunction()

function(wyrd_precompile_tests target)
  target_precompile_headers(${target} PRIVATE ${WYRD_PRECOMPILED_HEADERS} <gtest/gtest.h>)
endfunction()
