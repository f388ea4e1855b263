// The board at the season end: an unhappy board with the player at the
// bottom salary ends a full season's career, and gives one who played
// little a single second chance.

#include "season/board_verdict.h"

#include "game/message_picture.h"
#include "game/rules.h"
#include "season/career_end.h"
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

void tell(Rules& r, const BoardMessage& m) { r.port.tell(m.text, m.title, MessagePicture::TwoPlayers); }

long long seasonGames(const Career& career)
{
    long long games = 0;
    for (const int c : career.record->games) games += c;
    return games;
}

}  // namespace

bool ApplyBoardVerdict(Rules& r)
{
    SeasonBreakState& state = *r.career.seasonBreak;
    if (UnhappyBoard(state.verdict) && r.career.cycle->salaryLevel == 0) {
        if (seasonGames(r.career) > kMostGamesForAChance || state.lastChance >= 1) {
            ClearSeasonGoalsAndGames(r.career);
            tell(r, kBoardEndBox);
            MarkCareerEnd(r.career, kBoardEndMessage);
            FinishAfterCareerEnd(r);
            return true;
        }
        tell(r, kSecondChanceBox);
        r.career.record->fans = 0;
        r.career.record->coach = 0;
        state.lastChance = 1;
    }
    state.verdict = BoardVerdictKind::None;
    return false;
}

}  // namespace quindaro
