#pragma once

#include "engine/event.hpp"

namespace Game {

class CaseData;

// What a case calls when its mover has reached the target: one slot, set by the line carrying it.
using CaseFinished = engine::Delegate<CaseData&>;

}  // namespace Game
