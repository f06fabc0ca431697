#pragma once
// The device's pointers this frame: engine::Input's touches, which count the mouse's left button as
// one more finger.
#include <vector>

#include "engine/ui/pointer.h"

namespace engine::ui {

std::vector<PointerSample> devicePointers();

}  // namespace engine::ui
