/*
 * Resolves an axis name to its row in a constant table, which says where the value comes from and
 * which two keys push it either way. The mouse rows have no keys.
 */
#include "engine/input/named_axes.h"

#include <string>

#include "engine/core/log.h"

namespace engine::input {
namespace {

constexpr NamedAxis kAxes[] = {
    {"Horizontal", AxisSource::Pad, "d", "a"},
    {"Vertical", AxisSource::Pad, "w", "s"},
    {"Horizontal2", AxisSource::Pad, "right", "left"},
    {"Vertical2", AxisSource::Pad, "up", "down"},
    {"Horizontal3", AxisSource::Pad, "right", "left"},
    {"Vertical4", AxisSource::Pad, "up", "down"},
    {"Mouse X", AxisSource::MouseX, {}, {}},
    {"Mouse Y", AxisSource::MouseY, {}, {}},
    {"Mouse ScrollWheel", AxisSource::ScrollWheel, {}, {}},
};

}  // namespace

// Rows live as long as the program, so callers may keep the pointer.
const NamedAxis* findAxis(std::string_view name) {
  for (const auto& a : kAxes)
    if (a.name == name) return &a;
  log::once("input.axis." + std::string(name), "input: no axis is named '" + std::string(name) + "'");
  return nullptr;
}

}  // namespace engine::input
