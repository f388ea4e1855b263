#pragma once
// Where the player's health and cards are kept, as a match's injuries and
// cards write them. The private life screen keeps them and is built on this.

#include "platform/controls.h"
#include "platform/form.h"

namespace quindaro {

class HealthRecord {
public:
    virtual ~HealthRecord() = default;
    // (0) "sano", "lesionado" or "sancionado"; (1) weeks still out.
    virtual platform::ControlArray<platform::Label>& health() = 0;
    // Yellow cards collected in league matches.
    virtual platform::Label& cards() = 0;
};

}  // namespace quindaro
