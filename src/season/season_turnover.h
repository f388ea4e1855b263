#pragma once
// The season end, the break screen's button at the season's end: its
// steps run in order, each declared in the header of its own topic.

namespace quindaro {

struct Rules;

// What the season end changed that the screens show: the board's verdict
// spent, the trained skills lost to the years; and whether the career
// ended on the way (then the season end stops there).
struct SeasonClosed {
    bool careerEnded = false;
    bool boardVerdictSpent = false;
    bool skillsWeakened = false;
    // The summer's national tournament drawn (EnterNationalTournament); when
    // none, the other leagues' season was drawn for the title page.
    bool nationalTournament = false;
};
// The season end's steps up to the new season's number, then the summer:
// the national tournament or the other leagues' season drawn.
SeasonClosed CloseSeason(Rules& r);

}  // namespace quindaro
