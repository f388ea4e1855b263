#pragma once
// What the career set-up screen chose and the career goes on reading: the
// start skills, the league's club list and the flags (the league, the
// nation and the club are the career's, in its league state). The set-up screen itself sits above the
// subsystems; they read it as this.

#include <cstdint>
#include <string>

#include "platform/form.h"

namespace quindaro {

class CareerChoice : public platform::Form {
public:
    using Form::Form;

    // The career's start skills.
    std::int16_t startShotPower = 0, startSpeed = 0, startInstinct = 0, startCleverness = 0, startSetPieces = 0, startFitness = 0, startTotal = 0;

    // The league's clubs, as the set-up screen lists them.
    virtual platform::ComboBox& clubList() = 0;
    // The flag picture of nation or league country `number`; none for a
    // number outside the list.
    virtual std::string flag(int number) = 0;
};

}  // namespace quindaro
