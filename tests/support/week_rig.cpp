// The week rig's steps that use the match screen, compiled once.

#include "state/cups.h"
#include "state/fixture.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/week_cycle.h"
#include "support/match_parts.h"
#include "week/week_rig.h"
#include "support/match_sheet.h"

namespace week_testing {

testing_support::MatchParts Career::match() { return testing_support::MatchParts(g); }

void Career::pushLeagueDraws(const std::vector<double>& pairDraws)
{
    // No draws are queued for a week that is not a league week, or for matchday 0.
    if (g.career.week->kind != quindaro::MatchKind::League || g.career.week->matchday == 0) return;
    // Every league week gets twelve kScorerStays draws, queued before the rival check.
    for (int i = 0; i < 12; ++i) rig.platform.random.push({kScorerStays});
    // No rival this week: no round is played.
    if (g.career.sheet->opponentStrength.known == quindaro::RecordStrength::Known::NotYet) return;
    // One draw is queued per remaining pairing. With last() == 17 that is 18/2 - 1 = 8 draws,
    // taken from pairDraws in order, with 0.0 for any that are missing.
    for (int i = 0; i < (last() + 1) / 2 - 1; ++i) {
        const auto at = static_cast<std::size_t>(i);
        rig.platform.random.push({at < pairDraws.size() ? pairDraws[at] : 0.0});
    }
}

void Career::pushQuietLifeDraws()
{
    // At matchday 0 of a season that starts with the club cup, no quiet-life draws are queued.
    if (g.career.week->matchday == 0 && g.career.cups->seasonStart == quindaro::CupsState::Start::ClubCup) return;
    const std::string& status = g.career.cycle->maritalStatus;
    // One extra draw is queued, but only for the marital statuses "-" and "Casado con".
    if (status == "-" || status == "Casado con") rig.platform.random.push({0.0});
    rig.platform.random.push({0.5, 0.0});
}

void Career::finishWeek(int own, int other, const std::vector<double>& pairDraws)
{
    auto m = match();
    testing_support::SetScore(g, own, other);
    m.ShowEndOfMatch();
    pushLeagueDraws(pairDraws);
    pushSchedulingDraws();
    pushQuietLifeDraws();
    // The score and the end of the match are set up and the draws queued before the button is
    // pressed, so the week that the click runs consumes them. The check below then needs the queue
    // to be empty.
    m.Command1.click();
    // The week drew exactly what the league's week needs.
    EXPECT_EQ(rig.platform.random.remaining(), 0u);
}

}  // namespace week_testing
