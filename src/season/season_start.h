#pragma once
// The season start, the title screen's button: its steps in the order
// they run.

#include <string>

namespace quindaro {

class Game;

// What the season start leaves to show: whether the career had ended, and
// the season's awards when they go to the player.
struct SeasonStart {
    bool careerEnded = false;
    bool awardToPlayer = false;
    std::string playerOfTheYear, champion, cupWinner;
};
// The steps below, in their order.
SeasonStart StartNewSeason(Game& g);

void ApplySeasonCompetition(Game& g);
void ResetSeasonStart(Game& g);
void FinishSeasonStart(Game& g);

}  // namespace quindaro
