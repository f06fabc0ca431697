#pragma once
// animal: a pet or farm animal that follows, fetches and can be carried in the player's arms.
#include "engine/scene/behaviour.h"

class animal : public engine::Behaviour {};
