#pragma once
// What the subsystems read of the career set-up screen: its flag pictures
// (the league, the nation and the club are the career's, in its league
// state; the choice itself is g.setup's). The set-up screen itself sits
// above the subsystems; they read it as this.

#include <string>

#include "platform/form.h"

namespace quindaro {

class CareerChoice : public platform::Form {
public:
    using Form::Form;

    // The flag picture of nation or league country `number`; none for a
    // number outside the list.
    virtual std::string flag(int number) = 0;
};

}  // namespace quindaro
