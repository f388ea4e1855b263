#pragma once
// The career score page: the score with its parts, the verdict and the clubs
// the player has played for, as Career::score holds them.

#include <string>
#include <string_view>

#include "frame/framed_screen.h"

namespace quindaro {

class CareerScoreScreen : public FramedScreen {
public:
    explicit CareerScoreScreen(Game& g);

    // Score parts: wife, children, fortune, goals by competition column.
    platform::Label wifeScore, childrenScore, fortuneScore;
    platform::ControlArray<platform::Label> goalScores;
    // Titles: element 0 the points, element 1 the number of titles.
    platform::ControlArray<platform::Label> worldCupTitles, continentalTitles, championsLeagueTitles, uefaCupTitles, leagueTitles, cupTitles, topScorerTitles, playerOfTheYearTitles;
    platform::Label titleCount, titlePoints;  // the headings of those two columns
    platform::Label score;   // the career score
    platform::Label clubs;   // the clubs of the career as the player reads them: "A, B y C"
    platform::Label Label10; // restart link after a career end
    // Fixed captions; (20) the verdict.
    platform::ControlArray<platform::Label> Label1;
    platform::Label careerEndMessage;  // the end-of-career message
    // The best-of table (Career::bestOf): row r is (2r) name and (2r + 1)
    // score; (20) and (21) are not used.
    platform::ControlArray<platform::Label> Label2;
    platform::CommandButton Command1;  // "Entrar en la lista de los mejores"

    // The score, its parts, the titles, the verdict, the best-of entry and
    // the clubs from the state.
    // After a career end (its message on the page) the navigation is also
    // locked: only the restart link leads on.
    void ShowScore();
    // Locks the navigation; a page loaded anew has it open again.
    void ShowOnlyRestartLink();
    void Label10_Click();  // new game
    void Command1_Click();  // enter the career into the best-of table

protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    // «Entrar en la lista» with a score that beats no row: the score and
    // the tenth row's, in a message.
    void TellBestOfOutOfReach();
};

// The clubs of a career as kept ("* A * B * "), as a sentence lists them.
std::string ClubsSaid(std::string_view kept);

}  // namespace quindaro
