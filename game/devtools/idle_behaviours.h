#pragma once
// Behaviours the demo scenes carry that do nothing of their own.
#include "engine/scene/behaviour.h"

class Viewportnavigation : public engine::Behaviour {};
class paintTest : public engine::Behaviour {};
class dummy : public engine::Behaviour {};
