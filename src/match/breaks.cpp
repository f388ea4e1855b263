// The break's button: play goes on from the screen between the periods,
// by the break's phase.

#include "frame/sound_service.h"
#include "game/game.h"
#include "match/match_engine.h"
#include "state/match.h"
#include "state/match_sheet.h"

namespace quindaro {

void MatchEngine::ContinueAfterBreak()
{
    // The break's message and the shoot-out's verdict go as play goes on.
    g_.career.match->breakMessage.clear();
    g_.career.match->shootOutVerdict.clear();
    view_.BreakChanged(false);
    // A count of 20 twips is neither a fresh match nor a break, so the next
    // run of the match keeps the period set here.
    SetMinuteTwips(bar::kResumePeriod);
    switch (g_.career.sheet->breakPhase) {
    case MatchSheetState::Break::ExtraTime: PlayExtraTime(); break;
    case MatchSheetState::Break::HalfTime: ResumeAfterHalfTime(); break;
    case MatchSheetState::Break::SecondLeg: PlaySecondLeg(); break;
    case MatchSheetState::Break::ShootOut: ApplyShootOut(); break;
    case MatchSheetState::Break::FinalPhase: ResumeFinalPhase(); break;
    }
}

void MatchEngine::Whistle() { RequestSound(g_, SoundCue::ShortWhistle); }

void MatchEngine::ResumeAfterHalfTime()
{
    Whistle();
    g_.career.match->periodEnd = period::kToMinute70;
    view_.ShowMatch(true);
    PlayMinutes();
}

void MatchEngine::ResumeFinalPhase()
{
    view_.ShowMatch(true);
    PlayMinutes();
}

void MatchEngine::PlayExtraTime()
{
    Whistle();
    g_.career.match->periodEnd = period::kExtraTime;
    g_.career.sheet->extraTime = true;
    view_.MatchChanged();
    g_.career.match->nextMinute = 1;
    view_.ShowMatch(true);
    PlayMinutes();
}

}  // namespace quindaro
