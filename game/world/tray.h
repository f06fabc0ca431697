#pragma once
// A fast-food tray: carried on both hands, its object's "RightGrip" and "LeftGrip" children are where
// the hands hold it.
#include "engine/scene/behaviour.h"

class tray : public engine::Behaviour {};
