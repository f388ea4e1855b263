#pragma once
// A career in one of the real leagues for a rule's test of the week, as
// week_testing::Career starts it (the league by its flag, the club by its
// row in the club choice), without the game; its weeks lived as that rig
// lives them: "JUEGO" by the week's rule, the match's final score, the
// next-week press by the week's rule (PlayWeek), the draws scripted alike.

#include <cstddef>
#include <string>
#include <vector>

#include "career/league_files.h"
#include "state/cups.h"
#include "support/rules_rig.h"

namespace quindaro {
struct WeekPlayed;  // week/weekly_cycle.h
}

namespace week_testing {

// A draw that leaves a computer scorer's goals as they are.
inline constexpr double kScorerStays = 0.7;
// A call-up draw that lowers the national-team level by one.
inline constexpr double kNotCalledUp = 0.9;

struct RuleCareer {
    testing_support::RulesRig rig;

    RuleCareer(int country, int club)
    {
        rig.startCareer("Nico", std::string(quindaro::kLeagueCountries.at(static_cast<std::size_t>(country)).text), club);
        // The league alone unless a test enters the cups.
        rig.career.cups->inCup = 0;
        rig.career.cups->inEurope = 0;
    }

    int last() const;
    // Season order row of the own club.
    int ownRow() const;

    // "JUEGO" after the week's training, as the bar's icon runs it: the
    // weeks out brought over, then the week prepared (the shares move:
    // four draws).
    void playWeek();

    // The league's draws of one press in a league week after matchday 0:
    // the scorers, then one result for each match of the round but the
    // player's (`pairDraws` in the round's order, 0 for the rest).
    void pushLeagueDraws(const std::vector<double>& pairDraws = {});

    // Draws of the week's cup, national and European scheduling, as
    // week_testing::Career scripts them: set by a test before the press;
    // when none are set, a national-team day draws the call-up and, for a
    // qualifier, the nation's points.
    std::vector<double> schedulingDraws;
    void pushSchedulingDraws();

    // The week's life events after the press (none when it opens the club
    // cup): no private news, no sport news, no finance news.
    void pushQuietLifeDraws();

    // The match ends own : other, the match over as the match screen
    // leaves it, and the next week is pressed; the week drew exactly what
    // the league's week needs.
    quindaro::WeekPlayed finishWeek(int own = 0, int other = 0, const std::vector<double>& pairDraws = {});
};

}  // namespace week_testing
