#pragma once
// The season screen: next match, table, clubs by strength, cup and
// international status, as the career holds them.

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/framed_screen.h"

namespace quindaro {

enum class NextMatchKind : std::uint8_t;
struct NextMatchState;
struct SeasonRunsState;

class SeasonScreen : public FramedScreen {
public:
    explicit SeasonScreen(Game& g);

    // The clubs by strength and their strengths.
    platform::ListBox List1, List2;
    // The table: positions, clubs and points.
    platform::ListBox List5, tableClubs, tablePoints;

    // The next match's captions and fixed headings (there is no 12).
    platform::ControlArray<platform::Label> Label1;
    // Competition status of the player's club.
    platform::Label cupRun, europeanRun, championsPoints, championsPointsHeading;
    platform::ControlArray<platform::Label> cupRivals, europeanRivals;
    platform::Label Label2, Label3;  // "Rivales:", over the cup's and the European rivals
    platform::Image Picture1, Picture2;  // flag of the league country
    platform::CommandButton Command1;    // opens the fixture list
    platform::ControlArray<platform::Shape> Shape1;  // frames around the blocks
    platform::Label pointsHeading;                   // over the table's points

    void Command1_Click();

    // The league's clubs by strength, in the order the career keeps them
    // (the rule that opens the page sorts them), and its table.
    void ShowTable();
    // The career's cup and European runs, and its next match, into their
    // captions.
    void ShowRuns();
    void ShowNextMatch();

private:
    // The next match as `next` holds it; a week without a matchday or
    // without a rival shows no match.
    void ShowNextMatch(const NextMatchState& next);
    void ShowRivalHeadings(const SeasonRunsState& runs);

protected:
    void design() override;
    void Form_Activate() override;
};

// The heading of the next match (Form3.Label1(6) and (7), Form2.Label2(0)
// and (1)), its number said within it: a league match by its matchday,
// «Jornada 12»; a national cup tie by its round, «Copa: 2.ª ronda», «Copa:
// octavos de final» … «Copa: final»; a European final as «Liga de Campeones: final»;
// any other match by its name alone. A qualifier (`competition`) shows as
// «Partido de clasificación», the summer club cup by the name the league
// `leagueCountry` gives it.
std::string MatchdayHeading(NextMatchKind competition, int round, std::string_view leagueCountry);
// The heading into `heading`, the number's own box empty.
// Before the season's first matchday, or in a week off, a league week has
// no matchday to name (`none`, as the caller's state says): the heading
// shows nothing.
void ShowMatchday(platform::Label& heading, platform::Label& number, NextMatchKind competition, int round, bool none,
                  std::string_view leagueCountry);
inline constexpr const char* kQualifierMatchShown = "Partido de clasificación";

}  // namespace quindaro
