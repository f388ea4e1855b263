/*
 * Binds MatchParts' references to the match screen's controls and forwards its calls to the
 * screen, so only this file sees the screen's class. The public constructor takes the screen
 * through g.matchScreen's dereference, loaded first as its header states, while AsItIs takes
 * object() as it stands.
 */
#include "support/match_parts.h"

#include "state/match.h"

#include "game/game.h"
#include "game/match_words.h"
#include "match/match_screen.h"
#include "platform/text.h"
#include "state/match_sheet.h"
#include "support/match_sheet.h"

namespace testing_support {

MatchParts::MatchParts(quindaro::Game& g) : MatchParts(g, *g.matchScreen) {}

MatchParts MatchParts::AsItIs(quindaro::Game& g) { return MatchParts(g, g.matchScreen.object()); }

// SheetWords is built from the career before the control references; every reference points into
// m, so it is valid only while that screen object lives.
MatchParts::MatchParts(quindaro::Game& g, quindaro::MatchScreen& m)
    : SheetWords(g.career), form(m), Label2(m.Label2), ownScore(m.ownScore), opponentScore(m.opponentScore), lineUpStatus(m.lineUpStatus), chanceSide(m.chanceSide), chanceOutcome(m.chanceOutcome), Image8(m.Image8),
      Image1(m.Image1), start(m.start), Command1(m.Command1), decideButton(m.decideButton), resumeButton(m.resumeButton), Timer1(m.Timer1),
      g_(g), m_(m)
{
}

platform::Image& MatchParts::MoodImage(int k) const { return m_.MoodImage(k); }
void MatchParts::start_Click() const { m_.start_Click(); }
void MatchParts::Command1_Click() const { m_.Command1_Click(); }
void MatchParts::ShowEndOfMatch() const
{
    // Sets the state the engine leaves at the final whistle, no chance side and the next week
    // offered. It then has the screen redraw from that state through MatchChanged.
    auto& match = *g_.career.match;
    match.chanceSide = quindaro::MatchState::ChanceSide::None;
    match.nextWeekOffered = true;
    m_.MatchChanged();
}
void MatchParts::ShowSeasonStart() const { m_.ShowSeasonStart(); }

}  // namespace testing_support
