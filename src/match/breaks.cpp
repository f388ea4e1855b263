// The break's button: play goes on from the screen between the periods,
// by the break's phase.

#include "game/rules.h"
#include "game/sound_cue.h"
#include "match/match_engine.h"
#include "state/match.h"
#include "state/match_sheet.h"

namespace quindaro {

void MatchEngine::ContinueAfterBreak()
{
    // The break's message and the shoot-out's verdict go as play goes on.
    r_.career.match->breakMessage.clear();
    r_.career.match->shootOutVerdict.clear();
    view_.BreakChanged(false);
    // A count of 20 twips is neither a fresh match nor a break, so the next
    // run of the match keeps the period set here.
    SetMinuteTwips(bar::kResumePeriod);
    switch (r_.career.sheet->breakPhase) {
    case MatchSheetState::Break::ExtraTime: PlayExtraTime(); break;
    case MatchSheetState::Break::HalfTime: ResumeAfterHalfTime(); break;
    case MatchSheetState::Break::SecondLeg: PlaySecondLeg(); break;
    case MatchSheetState::Break::ShootOut: ApplyShootOut(); break;
    case MatchSheetState::Break::FinalPhase: ResumeFinalPhase(); break;
    }
}

void MatchEngine::Whistle() { r_.port.play(SoundCue::ShortWhistle); }

void MatchEngine::ResumeAfterHalfTime()
{
    Whistle();
    r_.career.match->periodEnd = period::kToMinute70;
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
    r_.career.match->periodEnd = period::kExtraTime;
    r_.career.sheet->extraTime = true;
    view_.MatchChanged();
    r_.career.match->nextMinute = 1;
    view_.ShowMatch(true);
    PlayMinutes();
}

}  // namespace quindaro
