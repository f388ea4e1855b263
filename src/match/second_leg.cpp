// The second leg of a tie, played at once from the screen between the
// periods: the venue swapped, the substituted player's place decided again,
// his game counted, and the first match of a Champions-league group pairing
// booked.

#include "game/rules.h"
#include "match/match_engine.h"
#include "platform/error.h"
#include "platform/text.h"
#include "state/counted.h"
#include "state/counter_column.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/record.h"
#include "state/season_runs.h"

namespace quindaro {

using platform::roundHalfEven;

void MatchEngine::PlaySecondLeg()
{
    Whistle();
    r_.career.match->periodEnd = period::kFirstHalf;
    auto& venue = r_.career.sheet->venue;
    venue = venue == SheetVenue::Home ? SheetVenue::Away : SheetVenue::Home;
    // A new match: a player who came on in the first leg starts this one.
    r_.career.sheet->cameOnAt = 0;
    view_.MatchChanged();

    auto& lineUp = r_.career.sheet->lineUp;
    if (lineUp == LineUpStatus::Substituted) {
        auto& random = r_.random;
        random.randomize();
        lineUp = roundHalfEven(random.next()) == 1 ? LineUpStatus::LinedUp : LineUpStatus::OnTheBench;
        view_.MatchChanged();
    }
    if (lineUp == LineUpStatus::LinedUp) {
        const int kind = static_cast<int>(r_.career.week->kind);
        if (kind < kLeagueColumn || kind > kNationalColumn) {
            throw platform::GameError("Tipo de partido no válido para un partido de vuelta: " + std::to_string(kind));
        }
        auto& record = *r_.career.record;
        CountOn(record.games[static_cast<std::size_t>(kind)]);
        CountOn(record.careerGames[static_cast<std::size_t>(kind)]);
    }
    r_.career.match->chances = 0;

    auto& runs = *r_.career.runs;
    if (r_.career.week->kind == MatchKind::EuropeanCup && runs.european == EuropeanRun::ChampionsLeague) {
        runs.championsPointsShown = true;
        if (r_.career.sheet->round <= 3) {
            const long long d = r_.career.sheet->goalDifference();
            const int points = d > 0 ? 3 : d == 0 ? 1 : 0;
            CountOn(runs.championsPoints, points);
            r_.career.sheet->clearScore();
            view_.MatchChanged();
        }
    }

    // The match screen is shown once, before the kick-off; when PlayMinutes
    // returns, the screen in front (the chance screen, the screen between
    // the periods) stays in front.
    view_.ShowMatch(true);
    PlayMinutes();
}

}  // namespace quindaro
