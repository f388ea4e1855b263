// The board at the season end: an unhappy board with the player at the
// bottom salary ends a full season's career, and gives one who played
// little a single second chance.

#include <string_view>

#include "frame/message_box.h"
#include "game/game.h"
#include "game/label_numbers.h"
#include "match/match_screen.h"
#include "season/career_end.h"
#include "season/season_break.h"
#include "season/season_turnover.h"
#include "season/break_texts.h"

namespace quindaro {

namespace {

// Both "not satisfied" verdicts begin with the words of the one without
// the salary cut, before its stop.
bool UnhappyBoard(std::string_view verdict)
{
    std::string_view unhappy = SeasonEndBoardVerdict().notSatisfied;
    unhappy.remove_suffix(1);
    return verdict.starts_with(unhappy);
}
// More games than this in one season, and the player is not good enough.
constexpr long long kMostGamesForAChance = 30;
constexpr int kRivalsPicture = 4;

void tell(Game& g, const BoardMessage& m) { ShowMessage(g, m.text, m.title, kRivalsPicture); }

long long seasonGames(Game& g)
{
    long long games = 0;
    for (const int c : g.career.record.games) games += c;
    return games;
}

}  // namespace

bool ApplyBoardVerdict(Game& g)
{
    auto& breakScreen = *g.saison;
    if (UnhappyBoard(breakScreen.fin.caption()) && g.career.cycle.salaryLevel == 0) {
        if (seasonGames(g) > kMostGamesForAChance || breakScreen.letztechance >= 1) {
            ClearSeasonGoalsAndGames(g);
            tell(g, kBoardEndBox);
            MarkCareerEnd(g, kBoardEndMessage);
            FinishAfterCareerEnd(g);
            return true;
        }
        tell(g, kSecondChanceBox);
        g.career.record.fans = 0;
        g.career.record.coach = 0;
        breakScreen.letztechance = 1;
    }
    breakScreen.fin.setCaption("");
    return false;
}

}  // namespace quindaro
