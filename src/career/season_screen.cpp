#include "career/season_screen.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "career/career_choice.h"
#include "career/fixture_list_screen.h"
#include "career/league_files.h"
#include "career/list_rows.h"
#include "career/season_verdicts.h"
#include "career/season_words.h"
#include "frame/field_layout.h"
#include "frame/list_box_rows.h"
#include "frame/pictures.h"
#include "frame/shown_values.h"
#include "game/game.h"
#include "game/match_words.h"
#include "game/stored_words.h"
#include "platform/text.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/next_match.h"
#include "state/season_runs.h"
#include "state/world.h"

namespace quindaro {

using layout::frame;
using colors::kCaption;
using colors::kText;
using colors::kValueRed;
using layout::list;
using layout::text;

using platform::Align;
using platform::Font;

namespace {
constexpr const char* kRivalsHeading = "Rivales:";
// A cup's box once its final is played: won, or lost. The saved words stay
// «Sigue en competición», the European cup's name and «Eliminado».
constexpr const char* kCupWonShown = "Campeón";
constexpr const char* kFinalLostShown = "Subcampeón";

const char* CupShown(CupVerdict verdict, CupRun run)
{
    switch (verdict) {
    case CupVerdict::Won: return kCupWonShown;
    case CupVerdict::FinalLost: return kFinalLostShown;
    case CupVerdict::AsRun: break;
    }
    return CupRunWord(run);
}

std::string EuropeanShown(EuropeanVerdict verdict, EuropeanRun run, std::string_view leagueCountry)
{
    switch (verdict) {
    case EuropeanVerdict::ClubCup: return words::InterCupName(leagueCountry);
    case EuropeanVerdict::Won: return kCupWonShown;
    case EuropeanVerdict::FinalLost: return kFinalLostShown;
    case EuropeanVerdict::Out: return words::kOutOfCup;
    case EuropeanVerdict::AsRun: break;
    }
    return EuropeanRunWord(run);
}
}  // namespace

namespace {
// A cup's round as Spain's papers name it: counted from the start, by name
// from the last sixteen on.
std::string CupRoundName(int round)
{
    constexpr std::array<const char*, 4> kLastRounds = {"final", "semifinales", "cuartos de final", "octavos de final"};
    const int fromLast = CupRoundsAfter(round);
    if (fromLast >= 0 && fromLast < static_cast<int>(kLastRounds.size())) return kLastRounds[static_cast<std::size_t>(fromLast)];
    return platform::numText(round) + ".ª ronda";
}
}  // namespace

std::string MatchdayHeading(NextMatchKind competition, int round, std::string_view leagueCountry)
{
    switch (competition) {
    case NextMatchKind::League: return "Jornada " + platform::numText(round);
    case NextMatchKind::Cup:
        if (round <= 0) break;
        return "Copa: " + CupRoundName(round);
    case NextMatchKind::ChampionsLeague:
    case NextMatchKind::UefaCup: {
        const std::string name = KeptWordOf(competition);
        return EuropeanFinal(round) ? name + ": final" : name;
    }
    // A qualifier is kept as «Clasificación», which alone reads as a place
    // in a table: it shows as the match it is.
    case NextMatchKind::Qualifier: return kQualifierMatchShown;
    case NextMatchKind::InterCup: return words::InterCupName(leagueCountry);
    case NextMatchKind::International:
    case NextMatchKind::EuroCup:
    case NextMatchKind::WorldCup:
    case NextMatchKind::CopaAmerica: break;
    }
    return KeptWordOf(competition);
}

void ShowMatchday(platform::Label& heading, platform::Label& number, NextMatchKind competition, int round, bool none,
                  std::string_view leagueCountry)
{
    // The number is said within the heading; its own box shows nothing.
    number.setCaption(std::string());
    heading.setCaption(none ? std::string() : MatchdayHeading(competition, round, leagueCountry));
}

SeasonScreen::SeasonScreen(Game& g)
    : FramedScreen(g, "Form3"), List1(*this, "List1"), List2(*this, "List2"), List5(*this, "List5"),
      tableClubs(*this, "tabver"), tablePoints(*this, "punkteso"),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}), cupRun(*this, "wetpo"), europeanRun(*this, "wetin"),
      championsPoints(*this, "chpu"), championsPointsHeading(*this, "chpul"), cupRivals(*this, "pogegner", 7), europeanRivals(*this, "intgegner", 7),
      Label2(*this, "Label2"), Label3(*this, "Label3"), Picture1(*this, "Picture1"), Picture2(*this, "Picture2"),
      Command1(*this, "Command1"), Shape1(*this, "Shape1", 5), pointsHeading(*this, "pointsHeading")
{
    Command1.onClick = [this] { Command1_Click(); };
}

// «Rivales:» stands only over a list with a rival in it.
void SeasonScreen::ShowRivalHeadings(const SeasonRunsState& runs)
{
    const auto heading = [](platform::Label& over, const std::vector<std::string>& rivals) {
        over.setCaption(AnyRivalMet(rivals) ? kRivalsHeading : "");
    };
    heading(Label2, runs.cupRivals);
    heading(Label3, runs.europeanRivals);
}

void SeasonScreen::ShowNextMatch(const NextMatchState& next)
{
    // A week without a rival shows only that there is no match: no
    // competition, venue, side or strength.
    const NextMatchVerdict verdict = NextMatchVerdictOf(next);
    const bool noRival = !verdict.match;
    ShowMatchday(Label1[6], Label1[7], next.kind, next.matchday.value_or(0), !verdict.named, g_.career.league->country);
    Label1[9].setCaption(noRival ? words::kNoMatchThisWeek : VenueWord(next.venue));
    Label1[0].setCaption(noRival ? "" : words::kNextRivalHeading);
    Label1[2].setCaption(noRival ? "" : next.ownSide);
    // A strength shows under its side with its word; a rival not known yet
    // (kept as "-") shows as nothing.
    Label1[3].setCaption(noRival ? "" : StrengthShown(StrengthText(next.ownStrength)));
    Label1[8].setCaption(noRival ? "" : StrengthShown(StrengthText(next.opponentStrength)));
    Label1[4].setCaption(KnownOrBlank(next.opponent));
}

void SeasonScreen::design()
{
    designFrame(std::string(pic::kSeasonBack.file));

    // next match, upper left
    frame(Shape1[0], 10, 162, 318, 386);
    // The competition has the width its longest name needs («Partido de la
    // Eurocopa»); the matchday or round keeps two figures' room.
    // The next match's captions come from ShowNextMatch.
    text(Label1[6], 24, 176, 250, 26, "", 14.25, kCaption);
    text(Label1[7], 276, 176, 38, 26, "", 14.25, kCaption, Align::Right);
    text(Label1[9], 24, 208, 290, 20, "", 9.75, kText);
    text(Label1[2], 24, 262, 290, 44, "", 12, kValueRed);
    text(Label1[3], 24, 306, 290, 20, "", 9.75, kText);
    // The mark between the own side and the next rival shows nothing.
    text(Label1[5], 24, 326, 290, 28, "", 14.25, kCaption, Align::Center);
    text(Label1[0], 24, 380, 290, 20, "", 9.75, kText);
    text(Label1[4], 24, 408, 290, 44, "", 12, kValueRed);
    text(Label1[8], 24, 452, 290, 20, "", 9.75, kText);

    // table, upper middle
    frame(Shape1[1], 336, 162, 344, 386);
    text(Label1[1], 350, 174, 200, 26, words::kTableHeading, 14.25, kCaption);
    Picture1.move(626, 170, 40, 30);
    // The points column has its heading; the rows stand level with the
    // strength order's.
    text(pointsHeading, 626, 206, 44, 18, "Pts", 9, kCaption);
    list(List5, 348, 226, 36, 312);
    list(tableClubs, 386, 226, 236, 312);
    list(tablePoints, 624, 226, 46, 312);

    // strength order, upper right
    frame(Shape1[2], 688, 162, 326, 386);
    text(Label1[10], 702, 174, 200, 26, "Fuerza", 14.25, kCaption);
    Picture2.move(962, 170, 40, 30);
    list(List1, 700, 226, 246, 312);
    list(List2, 948, 226, 56, 312);

    // national cup and international competition, lower left
    frame(Shape1[3], 10, 556, 530, 182);
    text(Label1[11], 24, 562, 240, 22, "Copa", 12, kCaption);
    text(cupRun, 24, 586, 240, 18, words::kStillInCup, 9, kValueRed);
    text(Label2, 24, 606, 240, 16, "", 8.25, kText);
    cupRivals.forEach([](int k, platform::Label& l) { text(l, 24, 624 + 16 * k, 240, 16, "", 8.25, kText); });
    cupRivals[6].hide();
    ShowNextMatch(NextMatchState{});
    text(Label1[13], 284, 562, 240, 22, "Internacional", 12, kCaption);
    text(europeanRun, 284, 586, 152, 18, words::kNoEuropeanCup, 9, kValueRed);
    text(championsPointsHeading, 438, 586, 56, 18, "Puntos:", 9, kText);
    text(championsPoints, 494, 586, 36, 18, "0", 9, kValueRed, Align::Right);
    championsPointsHeading.hide();
    championsPoints.hide();
    text(Label3, 284, 606, 240, 16, "", 8.25, kText);
    europeanRivals.forEach([](int k, platform::Label& l) { text(l, 284, 624 + 16 * k, 240, 16, "", 8.25, kText); });
    ShowRivalHeadings(SeasonRunsState{});

    // the fixture list's button, lower middle
    frame(Shape1[4], 548, 556, 240, 76);
    Command1.move(560, 572, 216, 44);
    Command1.setCaption("Ver el calendario");
    Command1.setFont(Font{"Arial", 9.75, true});
}

void SeasonScreen::Form_Activate()
{
    ShowHeader();

    auto& setup = g_.careerChoice();
    const int country = LeagueCountryIndex(g_.career.league->country);
    if (country >= 0) {
        const std::string flag = setup.flag(kLeagueCountries[static_cast<std::size_t>(country)].flag);
        Picture1.setPicture(flag);
        Picture2.setPicture(flag);
    }

    ShowTable();
    ShowRuns();
    ShowNextMatch();
}

void SeasonScreen::ShowTable()
{
    const LeagueTableState& table = *g_.career.leagueTable;
    ShowRows(List1, table.byStrength.names);
    ShowRows(List2, table.byStrength.strengths);
    ShowRows(tableClubs, table.tableClubs);
    ShowRows(tablePoints, table.tablePoints);
    List5.clear();
    for (int i = 1; i <= g_.career.world->lastClubRow + 1; ++i) List5.addItem(platform::numText(i));
}

void SeasonScreen::ShowNextMatch() { ShowNextMatch(*g_.career.nextMatch); }

void SeasonScreen::ShowRuns()
{
    const SeasonRunsState& runs = *g_.career.runs;
    const SeasonVerdicts verdicts = SeasonVerdictsOf(g_.career);
    europeanRun.setCaption(EuropeanShown(verdicts.european, runs.european, g_.career.league->country));
    cupRun.setCaption(CupShown(verdicts.cup, runs.cup));
    championsPoints.setCaption(platform::numText(runs.championsPoints));
    championsPoints.setVisible(runs.championsPointsShown);
    championsPointsHeading.setVisible(runs.championsPointsShown);
    for (int k = 0; k < SeasonRunsState::kRivals; ++k) {
        // A cup opponent not known yet is kept as "-" and shows as nothing.
        cupRivals[k].setCaption(KnownOrBlank(RowAt(runs.cupRivals, k, "rivales de copa")));
        europeanRivals[k].setCaption(KnownOrBlank(RowAt(runs.europeanRivals, k, "rivales europeos")));
    }
    ShowRivalHeadings(runs);
}

void SeasonScreen::Command1_Click() { g_.fixtureListScreen->show(); }

}  // namespace quindaro
