#pragma once
// Labels the scene editor shows for fields; nothing reads them while the game runs.
#include <string>
#include <utility>

#include "engine/scene/behaviour.h"

struct RenameAttribute {
  explicit RenameAttribute(std::string label) : name(std::move(label)) {}
  std::string name;
};

struct EnumAttirbute {
  explicit EnumAttirbute(std::string label) : name(std::move(label)) {}
  std::string name;
};

// An editor helper with no behaviour of its own.
class ChineseEnumTool : public engine::Behaviour {};
