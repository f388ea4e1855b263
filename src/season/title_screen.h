#pragma once
// The title screen at the season end: champions, cup winners, promotion and
// relegation of every league.

#include <array>
#include <string>

#include "platform/form.h"
#include "state/season_titles.h"

namespace quindaro {

class Game;
struct SeasonStart;

class TitleScreen : public platform::Form {
public:
    explicit TitleScreen(Game& g);

    platform::CommandButton Command1;
    // 0..9 the league countries' flags; 10..21 the marks beside the promoted
    // and relegated clubs (10..12 promotedLines, 13..15 relegatedLines, 16..18 and 19..21 the
    // panel's Label1(2..4) and Label1(5..7))
    platform::ControlArray<platform::Image> Image1;

    // The season's titles of the player's league and the cups, as the
    // career holds them (g.career.titles).
    platform::Label leagueChampion, cupWinner, championsLeagueWinner, uefaCupWinner, playerOfTheYear, topScorer;
    platform::ControlArray<platform::Label> promotedLines, relegatedLines;  // the own league's (0..2)
    // The national tournament's name and winner, hidden until one ends.
    platform::Label tournamentName, tournamentWinner;
    platform::ControlArray<platform::Label> Label2;  // captions
    platform::ControlArray<platform::Label> Label1;  // one country's outcome (0..7)

    // The other leagues' outcome is drawn into the career's titles
    // (SeasonTitlesState::championRow ...) each time the page comes up.
    static constexpr int kNoClub = SeasonTitlesState::kNoClub;
    // The heading of the player of the year, also the awards screen's.
    static constexpr const char* kPlayerOfTheYearHeading = "Jugador del año";
    // What a title's row shows while nobody holds the title.
    static constexpr const char* kUndecided = "Por decidir";

    // The new season starts; then its awards or the career score page in
    // front, the title screen open beneath.
    void Command1_Click();
    // The career's titles, the button and the player's league in the panel.
    void ShowTitles();
    // Shows country `index`'s outcome in the panel; the player's league
    // shows its own titles. Any other element changes nothing.
    void Image1_Click(int index);

protected:
    void design() override;
    // Shows the titles, and writes nothing.
    void Form_Activate() override;
    void Form_KeyPress(int keyAscii) override;

private:
    // The player of the year sees his award; anyone else, and a career that
    // has ended, the career score page.
    void ShowSeasonAwards(const SeasonStart& start);
    // A title on the screen: its heading, the label under it and the
    // career's title that label shows for the player's league, or
    // kUndecided while it names nobody.
    struct TitleLine {
        platform::Label& heading;
        platform::Label& value;
        const char* text;
        std::string SeasonTitlesState::* title;
        bool inPanel;  // in the country panel under the flags, not on the left
        int x, y, width;  // the heading's place; the value stands under it
        double points;  // the value's size
    };
    std::array<TitleLine, 8> TitleLines();
    // The player's league's titles on the left or in the panel.
    void ShowOwnTitles(bool inPanel);
    // A title's holder, or kUndecided while it names nobody.
    static void ShowTitle(platform::Label& value, const std::string& holder);
    void ShowOwnLeague();
    // The clubs going up and down (each a club, a word of none or empty),
    // on the left and in the panel.
    void ShowOwnColumns(const std::array<std::string, 3>& promoted, const std::array<std::string, 3>& relegated);
    void ShowPanelColumns(const std::array<std::string, 3>& promoted, const std::array<std::string, 3>& relegated);
    // A column of three promoted or relegated lines: each club with its
    // mark; a league with none says so once, on its first line, and only
    // when it names no club; its other lines show nothing.
    static void ShowColumn(std::array<platform::Label*, 3> column, std::array<platform::Image*, 3> marks,
                           const std::array<std::string, 3>& lines);
    Game& g_;
};

// The title screen shows the career's titles (g.career.titles) again; the
// second also brings it in front.
void ShowSeasonTitles(Game& g);
void OpenTitleScreen(Game& g);
// An ended career on screen, after the turnover that ended it (which drew
// the other leagues' season for it): the score page with its end message
// and only its restart link, and the title page in front, its button
// reading "Terminar".
void ShowCareerEnd(Game& g);
// The quit question over the title page; when the game goes on, the page
// is back in front and the other leagues' season is drawn anew
// (StayOnTitlePage).
void AskToQuitOverTitlePage(Game& g);

}  // namespace quindaro
