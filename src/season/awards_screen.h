#pragma once
// The awards of the season: the player of the year beside the league
// champion and the cup winner.

#include <string>

#include "platform/form.h"

namespace quindaro {

class Game;

class AwardsScreen : public platform::Form {
public:
    explicit AwardsScreen(Game& g);

    // 5 the title, 1 the player of the year, 2 the champion, 3 the cup
    // winner, 4 "1"
    platform::Label Label1, Label2, Label3, Label4, Label5;
    platform::Label championTitle, cupTitle;  // what 2 and 3 won, over their names
    platform::Image Image1;            // the award
    platform::CommandButton Command1;  // "Continuar"

    // The season's awards: the player of the year, the league champion and
    // the cup winner ("" for a title nobody won).
    void ShowAwards(const std::string& playerOfTheYear, const std::string& champion, const std::string& cupWinner);
    // On to the news page; the awards stay beneath it.
    void Command1_Click();

protected:
    void design() override;

private:
    Game& g_;
};

}  // namespace quindaro
