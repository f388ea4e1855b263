// The match engine: kick-off, the minute loop with its incident and chance
// rolls, and the steps tried after the loop.

#include "frame/sound_service.h"
#include "game/game.h"
#include "match/between_periods_screen.h"
#include "match/match_screen.h"
#include "platform/text.h"

namespace quindaro {

using platform::floorInt;
using platform::val;

int LeagueHandicap(MatchKind kind, double ownStrength)
{
    const long long s = floorInt(ownStrength);
    if (kind != MatchKind::League || s < 58) return 0;
    return static_cast<int>(floorInt((s - 58) / 4.0) + 1);
}

bool OwnSideChance(double ownStrength, double opponentStrength, int homeBonus, int handicap, double r1, double r2)
{
    const double own = static_cast<double>(floorInt(ownStrength + homeBonus - handicap)) * (r2 + 0.5);
    const double opponent = static_cast<double>(floorInt(opponentStrength)) * (r1 + 0.5);
    return own - opponent > 0;
}

void MatchScreen::start_Click()
{
    int homeBonus = 0;
    KickOffStep(homeBonus);

    // Both bounds are taken once.
    const int first = g_.career.match.nextMinute;
    const int last = g_.career.match.periodEnd;
    for (int m = first; m <= last; ++m) {
        minuteLoopVar = m;
        if (RollIncident()) return;  // the chance screen has taken over
        if (RollChance()) {
            MarkChance(homeBonus);
            return;  // the match clock takes the chance on
        }
        g_.career.match.nextMinute = static_cast<std::int16_t>(m);
        Image8.setWidthTwips(g_.career.match.nextMinute * bar::kTwipsPerMinute);
    }
    minuteLoopVar = last + 1;
    DispatchAfterLoop();
}

void MatchScreen::KickOffStep(int& homeBonus)
{
    if (g_.career.match.kickoffDone < 1) {
        g_.career.nextMatch.ownSide = g_.career.profile.club;
        if (g_.soundOn()) {
            RequestSound(g_, 1);
            g_.career.match.kickoffDone = static_cast<std::int16_t>(g_.career.match.kickoffDone + 1);
        }
    }
    Command1.hide();
    weiter.hide();
    homeBonus = g_.career.sheet.venue == SheetVenue::Home ? 5 : 0;
    if (Image8.widthTwips() == bar::kFreshMatch) g_.career.match.periodEnd = 45;
    start.hide();
}

bool MatchScreen::RollChance()
{
    auto& random = g_.random();
    random.randomize();
    return floorInt(random.next() + 0.1) == 1;
}

void MatchScreen::MarkChance(int homeBonus)
{
    auto& random = g_.random();
    random.randomize();
    const MatchSheetState& sheet = g_.career.sheet;
    const double own = sheet.ownStrength.reckoned();
    const int handicap = LeagueHandicap(g_.career.week.kind, own);
    const double r1 = random.next();
    const double r2 = random.next();
    const bool ours = OwnSideChance(own, sheet.opponentStrength.reckoned(), homeBonus, handicap, r1, r2);
    cf.setCaption(ours ? sheet.ownSide : sheet.opponent);
    zeitgeht = clock_state::kChance;
    Image8.setWidthTwips(g_.career.match.nextMinute * bar::kTwipsPerMinute);
    opponentChance = ours ? 0 : 1;
}

void MatchScreen::DispatchAfterLoop()
{
    const bool extraTimeOver = g_.career.match.periodEnd == 30 && g_.career.sheet.extraTime;
    if (Image8.widthTwips() == bar::kHalfTime) {
        HalfTimeStep();
    } else if (g_.career.match.periodEnd == 70) {
        Minute70Step();
    } else if (extraTimeOver) {
        // A level score goes to the shoot-out from there.
        if (EndOfExtraTimeStep()) FullTimeStep();
    } else if (Image8.widthTwips() == bar::kFullTime) {
        FullTimeStep();
    }
}

void MatchScreen::ShowBetweenPeriods(MatchSheetState::Break phase)
{
    auto& hz = *g_.HZ;
    g_.career.sheet.breakPhase = phase;
    hz.ShowPhase();
    g_.career.week.wentToPenalties = false;
    const MatchSheetState& sheet = g_.career.sheet;
    hz.ShowScore(sheet.ownSide, sheet.opponent, platform::numText(sheet.ownGoals),
                 platform::numText(sheet.opponentGoals), sheet.venue == SheetVenue::Away);
    hz.show();
}

}  // namespace quindaro
