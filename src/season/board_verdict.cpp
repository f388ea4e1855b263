// The board at the season end: an unhappy board with the player at the
// bottom salary ends a full season's career, and gives one who played
// little a single second chance.

#include "season/board_verdict.h"

#include "frame/message_box.h"
#include "game/game.h"
#include "season/career_end.h"
#include "season/season_break.h"
#include "state/record.h"
#include "state/season.h"
#include "state/week_cycle.h"

namespace quindaro {

namespace {

// Both "not satisfied" verdicts: with the salary at the bottom or cut.
bool UnhappyBoard(BoardVerdictKind verdict)
{
    return verdict == BoardVerdictKind::NotSatisfied || verdict == BoardVerdictKind::Cut;
}
// More games than this in one season, and the player is not good enough.
constexpr long long kMostGamesForAChance = 30;

void tell(Game& g, const BoardMessage& m) { ShowMessage(g, m.text, m.title, MessagePicture::TwoPlayers); }

long long seasonGames(Game& g)
{
    long long games = 0;
    for (const int c : g.career.record->games) games += c;
    return games;
}

}  // namespace

bool ApplyBoardVerdict(Game& g)
{
    SeasonBreakState& state = *g.career.seasonBreak;
    if (UnhappyBoard(state.verdict) && g.career.cycle->salaryLevel == 0) {
        if (seasonGames(g) > kMostGamesForAChance || state.lastChance >= 1) {
            ClearSeasonGoalsAndGames(g);
            tell(g, kBoardEndBox);
            MarkCareerEnd(g, kBoardEndMessage);
            FinishAfterCareerEnd(g);
            return true;
        }
        tell(g, kSecondChanceBox);
        g.career.record->fans = 0;
        g.career.record->coach = 0;
        state.lastChance = 1;
    }
    state.verdict = BoardVerdictKind::None;
    g.seasonBreakScreen->ShowBoardVerdict();
    return false;
}

}  // namespace quindaro
