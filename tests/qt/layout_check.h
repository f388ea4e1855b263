#pragma once
// What a player can read and reach on the screens the Qt host shows: every
// caption whole in the font it is drawn with and clear of every other
// caption's lines, every control (a disabled one too) seen and taking the
// click at its middle, text readable on what is drawn beneath it, nothing
// sticking out of the panel it stands on or past the stage, and no panel
// left empty.

#include <string>
#include <vector>

#include "platform/qt/qt_host.h"

namespace layout_check {

struct Fault {
    std::string screen;   // the form's name
    std::string control;  // its full name, "" for the screen itself
    std::string caption;  // or the picture's file
    std::string problem;  // what is wrong, the same each time it shows
    std::string detail;   // sizes and places
    std::string text() const;
};

// Every fault on the shown screens. The host's widgets must be up to date
// (sync()).
std::vector<Fault> Check(platform::qt::QtHost& host);

}  // namespace layout_check
