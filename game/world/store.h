#pragma once
// Store: marks a shop object. It carries nothing; the shop's goods are its `buy` spots.
#include "engine/scene/behaviour.h"

class Store : public engine::Behaviour {};
