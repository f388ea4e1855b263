#pragma once
// Numbers held in captions, read the game's way.

#include "platform/controls.h"
#include "platform/text.h"

namespace quindaro {

inline double valueOf(const platform::Label& l) { return platform::val(l.caption()); }
inline long long floorOf(const platform::Label& l) { return platform::floorInt(valueOf(l)); }

}  // namespace quindaro
