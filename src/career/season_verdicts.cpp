#include "career/season_verdicts.h"

#include <algorithm>

#include "career/club_cup_places.h"
#include "career/season_calendar.h"
#include "game/career.h"
#include "game/stored_words.h"
#include "state/cups.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/season_runs.h"

namespace quindaro {

namespace {

bool Known(const std::string& name) { return !name.empty() && name != words::kNoValue; }

// Still in after winning every round is the cup won; out with every round
// but the last won, once the final is drawn, is the final lost.
CupVerdict CupVerdictOf(const Career& c)
{
    const int matchday = c.week->matchday;
    const int rounds = static_cast<int>(calendar::kCupDrawMatchdays.size());
    const int won = c.cups->cupTiesWon;
    if (matchday == 0) return CupVerdict::AsRun;
    if (c.runs->cup == CupRun::StillIn && won >= rounds) return CupVerdict::Won;
    const bool finalDrawn = calendar::ComeBy(calendar::kCupDrawMatchdays, matchday) == rounds;
    if (c.runs->cup == CupRun::Out && won == rounds - 1 && finalDrawn) return CupVerdict::FinalLost;
    return CupVerdict::AsRun;
}

// Every European tie played is the final played: still in, it was won.
EuropeanVerdict EuropeanVerdictOf(const Career& c)
{
    const SeasonRunsState& runs = *c.runs;
    const bool out = runs.european == EuropeanRun::NotQualified;
    if (InClubCupWeeks(c)) return EuropeanVerdict::ClubCup;
    if (c.week->matchday != 0 && c.cups->europeanTies >= static_cast<int>(calendar::kEuropeanMatchdays.size())) {
        return out ? EuropeanVerdict::FinalLost : EuropeanVerdict::Won;
    }
    // Out after playing a tie is out, not unqualified.
    if (out && AnyRivalMet(runs.europeanRivals)) return EuropeanVerdict::Out;
    return EuropeanVerdict::AsRun;
}

}  // namespace

SeasonVerdicts SeasonVerdictsOf(const Career& c) { return {CupVerdictOf(c), EuropeanVerdictOf(c)}; }

bool AnyRivalMet(const std::vector<std::string>& rivals) { return std::any_of(rivals.begin(), rivals.end(), Known); }

NextMatchVerdict NextMatchVerdictOf(const NextMatchState& next)
{
    const bool match = Known(next.opponent);
    return {match, match && !(next.kind == NextMatchKind::League && next.matchday.value_or(0) == 0)};
}

bool EuropeanFinal(int tie) { return tie == static_cast<int>(calendar::kEuropeanMatchdays.size()); }

int CupRoundsAfter(int round) { return static_cast<int>(calendar::kCupDrawMatchdays.size()) - round; }

}  // namespace quindaro
