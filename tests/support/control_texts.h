#pragma once
// What a control shows the player in words.

#include <string>
#include <vector>

#include "platform/controls.h"

namespace testing_support {

// Its caption, or its list's entries (and a combo box's typed text).
std::vector<std::string> TextsOf(const platform::Control& c);

}  // namespace testing_support
