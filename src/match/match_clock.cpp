// The match clock and the chance: the waits after a chance, its evaluation,
// the hand-over to the chance screen, and the resumption of play.

#include "chance/chance_engine.h"
#include "game/rules.h"
#include "game/sound_cue.h"
#include "match/match_engine.h"
#include "match/match_preparation.h"
#include "platform/text.h"
#include "state/match.h"
#include "state/match_sheet.h"

namespace quindaro {

using platform::floorInt;
using platform::roundHalfEven;

double MatchEngine::Now() const { return r_.clock.monotonic(); }

void MatchEngine::TickClock()
{
    using Clock = MatchState::Clock;
    auto& match = *r_.career.match;
    const double wait = r_.settings.waitAfterChance;
    switch (match.clock) {
    case Clock::ChanceMarked:
        match.clockMark = Now();
        match.clock = Clock::WaitingForChance;
        return;
    case Clock::WaitingForChance:
        if (Now() > match.clockMark + wait) {
            match.clock = Clock::Idle;
            DecideChance();
        }
        return;
    case Clock::ChanceClosed:
        CloseChance();
        match.clockMark = Now();
        match.clock = Clock::WaitingToResume;
        return;
    case Clock::WaitingToResume:
        if (Now() > match.clockMark + 1) {
            match.clock = Clock::Idle;
            ResumeAfterChance();
        }
        return;
    case Clock::Idle: break;
    }
    if (match.autoResume && static_cast<double>(roundHalfEven(Now() - match.clockMark)) >= wait) {
        match.chanceSide = MatchState::ChanceSide::None;
        match.autoResume = false;
        SetOutcome("");
        PlayMinutes();
    }
}

void MatchEngine::ResumeAfterChance()
{
    SetOutcome("");
    PlayMinutes();
}

// The chance's "Continuar" has brought the match back in front.
void MatchEngine::CloseChance()
{
    // Back from the chance, a club-cup match counts as the club cup's again.
    ChooseSeasonStart(r_.career);
    view_.MatchChanged();
}

void MatchEngine::DecideChance()
{
    r_.career.match->nextMinute = static_cast<std::int16_t>(r_.career.match->nextMinute + 1);
    view_.ChanceDecided();

    bool scene = false;
    if (!r_.career.match->opponentChance && r_.career.sheet->lineUp == LineUpStatus::LinedUp) {
        auto& random = r_.random;
        random.randomize();
        scene = floorInt(random.next() + 0.6) == 1;
    }
    if (!scene) {
        QuickResolution();
        return;
    }

    // The player's chance goes to the chance screen with a drawn situation;
    // its "Continuar" closes the chance (CloseChance).
    r_.career.match->chances = static_cast<std::int16_t>(r_.career.match->chances + 1);
    view_.ShowMatch(false);
    auto& random = r_.random;
    random.randomize();
    const int situation = static_cast<int>(roundHalfEven(random.next() * 22));
    ChanceView& chance = view_.Chance();
    chance.ShowChanceCount();
    ChanceEngine(r_, chance).EnterSituation(situation);
}

void MatchEngine::QuickResolution()
{
    auto& random = r_.random;
    random.randomize();
    if (floorInt(random.next() + 0.3) == 1) {
        if (r_.career.match->opponentChance) {
            ++r_.career.sheet->opponentGoals;
            SetOutcome("¡Gol!");
        } else {
            ++r_.career.sheet->ownGoals;
            SetOutcome("¡Gol!");
            r_.port.play(SoundCue::CrowdCheer);
        }
    } else {
        SetOutcome(kNoGoal);
    }
    r_.career.match->clockMark = Now();
    r_.career.match->autoResume = true;
}

}  // namespace quindaro
