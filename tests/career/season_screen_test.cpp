#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "career/fixture_list_screen.h"
#include "career/league.h"
#include "career/league_rig.h"
#include "career/season_screen.h"
#include "career/season_words.h"
#include "frame/pictures.h"
#include "frame/screen_frame.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season_runs.h"
#include "state/world.h"

using career_testing::LeagueRig;

namespace {

void fillStrengthOrder(quindaro::Game& g, const std::vector<int>& strengths)
{
    auto& clubs = g.career.leagueTable->byStrength;
    clubs = {};
    for (std::size_t i = 0; i < strengths.size(); ++i) {
        clubs.names.push_back("Club " + std::to_string(i));
        clubs.strengths.push_back(strengths[i]);
    }
}

}  // namespace

TEST(SeasonScreen, SortsTheClubsByStrengthKeepingEveryEntry)
{
    struct Case {
        int lastTeamIndex;
        std::vector<int> strengths;
        std::vector<int> order;  // old index of each new entry
    } cases[] = {
        // equal strengths keep their order
        {5, {60, 80, 70, 80, 75, 77}, {1, 3, 5, 4, 2, 0}},
        // drifted past 0..200: nothing is lost
        {5, {199, 250, -3, 0, 201, -3}, {1, 4, 0, 3, 2, 5}},
        // only the league's entries move
        {3, {10, 20, 30, 40, 90, 95}, {3, 2, 1, 0, 4, 5}},
    };
    for (const auto& c : cases) {
        LeagueRig r;
        auto& g = r.g();
        g.career.world->lastClubRow = static_cast<std::int16_t>(c.lastTeamIndex);
        fillStrengthOrder(g, c.strengths);
        for (int pass = 0; pass < 2; ++pass) {  // a second sort changes nothing
            quindaro::SortClubsByStrength(g.career);
            const auto& clubs = g.career.leagueTable->byStrength;
            ASSERT_EQ(clubs.names.size(), c.order.size());
            ASSERT_EQ(clubs.strengths.size(), c.order.size());
            for (std::size_t i = 0; i < c.order.size(); ++i) {
                const auto old = std::size_t(c.order[i]);
                EXPECT_EQ(clubs.names[i], "Club " + std::to_string(old)) << c.strengths[0] << " " << i;
                EXPECT_EQ(clubs.strengths[i], c.strengths[old]) << c.strengths[0] << " " << i;
            }
        }
    }
}

// Coming up, the page shows the clubs in the order the career keeps: the
// rule that opens it sorts them (week/pages_opened), the showing changes
// nothing of the career.
TEST(SeasonScreen, ActivationCopiesHeaderSetsFlagsAndShowsTheOrderKept)
{
    LeagueRig r;
    auto& g = r.g();
    quindaro::LoadLeague(g.rules(), "España");
    g.career.league->country = "España";
    g.career.league->nation = 12;
    g.career.profile->club = "Mi Club";
    g.career.profile->name = "Tomás Ferro";
    auto& s = *g.seasonScreen;
    auto& clubs = g.career.leagueTable->byStrength;
    clubs.strengths.at(19) = 150;  // the weakest club drifted to the top
    const quindaro::Career before = g.career;

    s.show();
    EXPECT_EQ(g.stage().activeForm(), &s);
    EXPECT_EQ(s.screenFrame().playerClub.caption(), "Mi Club");
    EXPECT_EQ(s.screenFrame().playerName.caption(), "Tomás Ferro");
    EXPECT_EQ(s.screenFrame().nationFlag.picture(), "flag12.png");
    EXPECT_EQ(s.Picture1.picture(), "flag02.png");
    EXPECT_EQ(s.Picture2.picture(), "flag02.png");
    EXPECT_EQ(s.List1.items(), clubs.names);
    EXPECT_EQ(s.List2.list(19), "150");
    EXPECT_EQ(s.List1.listCount(), 20);
    EXPECT_EQ(s.tableClubs.items(), g.career.leagueTable->tableClubs);
    EXPECT_TRUE(g.career == before);

    // a country text outside the ten leaves the league flags alone
    g.career.league->country = "España";
    s.hide();
    s.show();
    EXPECT_EQ(s.Picture1.picture(), "flag02.png");
    EXPECT_EQ(s.screenFrame().nationFlag.picture(), "flag12.png");
}

TEST(SeasonScreen, FixtureButtonOpensListAndReturnRunsActivation)
{
    LeagueRig r;
    auto& g = r.g();
    quindaro::LoadLeague(g.rules(), "Austria");
    g.career.profile->club = g.career.leagueTable->seasonOrder.names.at(0);
    auto& s = *g.seasonScreen;
    s.show();
    s.Command1.click();
    auto& list = g.fixtureListScreen.object();
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(g.stage().activeForm(), &list);
    EXPECT_TRUE(s.isVisible());

    g.career.leagueTable->byStrength.strengths.at(9) = 199;  // changed while the list is up
    const auto order = g.career.leagueTable->byStrength.names;
    list.Command1.click();
    EXPECT_FALSE(list.isLoaded());
    EXPECT_EQ(g.stage().activeForm(), &s);
    // shown again as it stands: in its row, the career's order kept
    EXPECT_EQ(s.List2.list(9), "199");
    EXPECT_EQ(g.career.leagueTable->byStrength.names, order);
}

TEST(SeasonScreen, DesignState)
{
    LeagueRig r;
    auto& s = *r.g().seasonScreen;
    // A fresh career's table: 18 rows of points, no club yet.
    const auto& table = *r.g().career.leagueTable;
    EXPECT_EQ(table.points, std::vector<int>(18, 0));
    EXPECT_EQ(table.tablePoints, std::vector<int>(18, 0));
    s.ShowTable();
    EXPECT_EQ(s.tablePoints.items(), std::vector<std::string>(18, "0"));
    EXPECT_EQ(s.cupRun.caption(), "Sigue en competición");
    EXPECT_EQ(s.europeanRun.caption(), "No clasificado");
    EXPECT_FALSE(s.championsPoints.visible());
    EXPECT_FALSE(s.championsPointsHeading.visible());
    EXPECT_FALSE(s.cupRivals[6].visible());
    EXPECT_TRUE(s.europeanRivals[6].visible());
    EXPECT_FALSE(s.Label1.exists(12));
    // No rival yet: the next match's box says only that there is no match.
    const std::pair<int, const char*> captions[] = {
        {0, ""}, {1, "Clasificación"}, {2, ""}, {3, ""}, {4, ""},
        {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, "No hay partido esta semana"}, {10, "Fuerza"}, {11, "Copa"},
        {13, "Internacional"}};
    for (const auto& [i, text] : captions) {
        EXPECT_EQ(s.Label1[i].caption(), text) << i;
        EXPECT_EQ(s.Label1[i].shownText(), text) << i;
    }
    // «Rivales:» only over a list with a rival in it
    EXPECT_EQ(s.Label2.shownText(), "");
    EXPECT_EQ(s.Label3.shownText(), "");
    auto& rivals = r.g().career.runs->cupRivals;
    rivals[0] = "Real Oviedo";
    s.ShowRuns();
    EXPECT_EQ(s.Label2.shownText(), "Rivales:");
    EXPECT_EQ(s.Label3.shownText(), "");
    rivals[0] = "-";
    s.ShowRuns();
    EXPECT_EQ(s.Label2.shownText(), "");
    EXPECT_EQ(s.Label2.caption(), "");
    r.g().career.nextMatch->opponent = "Real Oviedo";
    r.g().career.nextMatch->matchday = 12;
    s.ShowNextMatch();
    EXPECT_EQ(s.Label1[6].shownText(), "Jornada 12");
    EXPECT_EQ(s.Label1[7].shownText(), "");
    EXPECT_EQ(s.Command1.caption(), "Ver el calendario");
    EXPECT_TRUE(s.tableClubs.visible());
    EXPECT_TRUE(s.List5.visible());
}

// The league's match is kept as Spain counts it and shown in one text,
// «Jornada 36»; a cup tie by its round, «Copa: 2.ª ronda», or its final; a
// European tie by its name, its final said; every other match by its own
// name, a qualifier as «Partido de clasificación», the summer club cup as
// its league names it. No number stands in a box of its own. Before the
// season's first matchday, in a week off or in a week without a rival
// there is no matchday to name: nothing shows.
TEST(SeasonScreen, TheLeaguesMatchShowsAsTheMatchday)
{
    LeagueRig r;
    auto& heading = r.g().seasonScreen->Label1[6];
    auto& number = r.g().seasonScreen->Label1[7];
    const struct {
        const char* rival;
        const char* kind;
        const char* matchday;
        const char* heading;
        const char* number;
    } cases[] = {{"Celta", "Jornada", "36", "Jornada 36", ""},
                 {"Celta", "Jornada", "0", "", ""},
                 {"Celta", "Jornada", "libre", "", ""},
                 {"-", "Jornada", "36", "", ""},
                 {"Celta", "Partido de copa", "0", "Partido de copa", ""},
                 {"Celta", "Partido de copa", "2", "Copa: 2.ª ronda", ""},
                 {"Celta", "Partido de copa", "6", "Copa: final", ""},
                 {"", "Partido de copa", "2", "", ""},
                 {"Ajax", "Liga de Campeones", "3", "Liga de Campeones", ""},
                 {"Ajax", "Liga de Campeones", "7", "Liga de Campeones: final", ""},
                 {"Italia", "Clasificación", "2", "Partido de clasificación", ""},
                 {"-", "Clasificación", "2", "", ""},
                 {"Celta", "Jornada", "1", "Jornada 1", ""}};
    auto& next = *r.g().career.nextMatch;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rival) + ": " + c.kind + " " + c.matchday);
        next.opponent = c.rival;
        next.kind = quindaro::NextMatchKindOf(c.kind);
        next.matchday = quindaro::MatchdayOf(c.matchday);
        r.g().seasonScreen->ShowNextMatch();
        EXPECT_EQ(heading.caption(), c.heading);
        EXPECT_EQ(heading.shownText(), c.heading);
        EXPECT_EQ(number.shownText(), c.number);
    }
    // The summer club cup by the name its league gives it, as on the match header.
    for (const auto& [country, name] : {std::pair{"Argentina", "Copa Interamericana"}, std::pair{"España", "Copa Intertoto"}}) {
        r.g().career.league->country = country;
        next.opponent = "Boca";
        next.kind = quindaro::NextMatchKind::InterCup;
        next.matchday = 1;
        r.g().seasonScreen->ShowNextMatch();
        EXPECT_EQ(heading.shownText(), name) << country;
    }
}

// The cup and European runs are the career's; the screen shows them when it
// comes up, the points with their heading only in the Champions League. A
// club out of its European cup after playing it is «Eliminado», one that
// never played it «No clasificado»; a cup whose final is played is
// «Campeón» or «Subcampeón»; saved games keep the run's word. Each state is
// this season's: before its first week the cups' wins and ties are still
// last season's and its cups are not won yet, and in the weeks of the summer
// club cup the club plays that cup, from the week that offers it, before
// that week is prepared too.
TEST(SeasonScreen, ShowsTheCareersRuns)
{
    using quindaro::CupRun;
    using quindaro::EuropeanRun;
    using Start = quindaro::CupsState::Start;
    const struct {
        EuropeanRun european;
        CupRun cup;
        int cupTiesWon;
        int matchday;
        Start seasonStart;
        int points;
        bool pointsShown;
        const char *europeanRun, *cupRun;
        const char* europeanRival;  // the last rival of the European list, "-" for none
        const char* europeanRunShown;
        bool clubCupPlace = false;  // eighth in the last table: a place in the summer club cup
        int europeanTies = 0;       // European ties played this season
    } cases[] = {
        {EuropeanRun::ChampionsLeague, CupRun::StillIn, 5, 20, Start::NextWeek, 7, true, "Liga de Campeones",
         "Sigue en competición", "Ajax", "Liga de Campeones"},
        // every round won, the final too
        {EuropeanRun::ChampionsLeague, CupRun::StillIn, 6, 30, Start::NextWeek, 7, true, "Liga de Campeones", "Campeón",
         "Ajax", "Liga de Campeones"},
        // the next season's first matchday not played yet: last season's final won
        {EuropeanRun::UefaCup, CupRun::StillIn, 6, 0, Start::NextWeek, 0, false, "Copa UEFA", "Sigue en competición", "-",
         "Copa UEFA"},
        {EuropeanRun::UefaCup, CupRun::Out, 0, 20, Start::NextWeek, 0, false, "Copa UEFA", "Eliminado", "Ajax",
         "Copa UEFA"},
        {EuropeanRun::NotQualified, CupRun::Out, 5, 20, Start::NextWeek, 4, true, "No clasificado", "Eliminado", "Ajax",
         "Eliminado"},
        {EuropeanRun::NotQualified, CupRun::Out, 0, 20, Start::NextWeek, 0, false, "No clasificado", "Eliminado", "-",
         "No clasificado"},
        // the week that offers the summer club cup, and the weeks it is played in
        {EuropeanRun::NotQualified, CupRun::StillIn, 6, 0, Start::ClubCup, 0, false, "No clasificado",
         "Sigue en competición", "-", "Copa Intertoto"},
        // the week that will offer it, not prepared yet; a club without a place
        {EuropeanRun::NotQualified, CupRun::StillIn, 6, 0, Start::NextWeek, 0, false, "No clasificado",
         "Sigue en competición", "-", "Copa Intertoto", true},
        {EuropeanRun::NotQualified, CupRun::StillIn, 6, 0, Start::NextWeek, 0, false, "No clasificado",
         "Sigue en competición", "-", "No clasificado"},
        // a place in the table, but the season under way
        {EuropeanRun::NotQualified, CupRun::Out, 0, 20, Start::NextWeek, 0, false, "No clasificado", "Eliminado", "-",
         "No clasificado", true},
        // out of the summer cup, the season starts without a European place
        {EuropeanRun::NotQualified, CupRun::StillIn, 0, 0, Start::AfterClubCup, 0, false, "No clasificado",
         "Sigue en competición", "-", "No clasificado", true},
        // the finals played: the European one won and the cup's lost, and the
        // other way round; a club out in the cup's semi-final
        {EuropeanRun::ChampionsLeague, CupRun::Out, 5, 32, Start::NextWeek, 9, true, "Liga de Campeones", "Subcampeón",
         "Ajax", "Campeón", false, 7},
        {EuropeanRun::UefaCup, CupRun::Out, 4, 32, Start::NextWeek, 0, false, "Copa UEFA", "Eliminado", "Ajax", "Campeón",
         false, 7},
        {EuropeanRun::NotQualified, CupRun::StillIn, 6, 32, Start::NextWeek, 0, false, "No clasificado", "Campeón", "Ajax",
         "Subcampeón", false, 7},
        // the next season's first matchday not played yet: last season's finals
        {EuropeanRun::UefaCup, CupRun::Out, 5, 0, Start::NextWeek, 0, false, "Copa UEFA", "Eliminado", "Ajax",
         "Copa UEFA", false, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.europeanRunShown) + ", " + c.cupRun + " at matchday " + std::to_string(c.matchday));
        LeagueRig r;
        auto& g = r.g();
        g.career.league->country = "España";
        auto& runs = *g.career.runs;
        runs.european = c.european;
        runs.cup = c.cup;
        g.career.cups->cupTiesWon = static_cast<std::int16_t>(c.cupTiesWon);
        g.career.cups->europeanTies = static_cast<std::int16_t>(c.europeanTies);
        g.career.cups->seasonStart = c.seasonStart;
        g.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        runs.championsPoints = c.points;
        runs.championsPointsShown = c.pointsShown;
        runs.cupRivals[1] = "Real Oviedo";
        runs.europeanRivals[6] = c.europeanRival;
        const auto& table = g.career.leagueTable->tableClubs;
        g.career.nextMatch->ownSide = c.clubCupPlace ? table.at(7) : table.at(0);
        auto& s = *g.seasonScreen;
        s.show();
        EXPECT_EQ(quindaro::EuropeanRunWord(runs.european), std::string(c.europeanRun));
        EXPECT_EQ(s.europeanRun.caption(), c.europeanRunShown);
        EXPECT_EQ(s.europeanRun.shownText(), c.europeanRunShown);
        EXPECT_EQ(s.cupRun.caption(), c.cupRun);
        EXPECT_EQ(s.championsPoints.caption(), std::to_string(c.points));
        EXPECT_EQ(s.championsPoints.visible(), c.pointsShown);
        EXPECT_EQ(s.championsPointsHeading.visible(), c.pointsShown);
        EXPECT_EQ(s.cupRivals[1].caption(), "Real Oviedo");
        EXPECT_EQ(s.cupRivals[0].shownText(), "");
        // A rival not known yet shows as nothing.
        EXPECT_EQ(s.europeanRivals[6].caption(), std::string(c.europeanRival) == "-" ? "" : c.europeanRival);
        EXPECT_EQ(s.Label2.shownText(), "Rivales:");
    }
    // The leagues of the Americas play their summer cup by its own name.
    LeagueRig r;
    auto& g = r.g();
    g.career.league->country = "USA";
    g.career.cups->seasonStart = Start::ClubCup;
    g.seasonScreen->show();
    EXPECT_EQ(g.seasonScreen->europeanRun.shownText(), "Copa Interamericana");
}

// The next match is the career's; the screen shows it when it comes up, a
// strength or a rival not known yet as nothing. A week without a rival
// shows only that there is no match: neither the own side nor its strength.
TEST(SeasonScreen, ShowsTheCareersNextMatch)
{
    using quindaro::NextMatchKind;
    using quindaro::RecordStrength;
    using quindaro::Venue;
    const struct {
        quindaro::NextMatchState next;
        const char *ownSide, *kind, *matchday, *venue, *ownStrength, *opponentStrength;
    } cases[] = {
        {{"Real Oviedo", RecordStrength::Of(71), "Ajax", RecordStrength::Of(88), NextMatchKind::UefaCup, 3, Venue::Away},
         "Real Oviedo", "Copa UEFA", "", "Partido fuera de casa", "Fuerza: 71", "Fuerza: 88"},
        {{"Real Oviedo", RecordStrength::Of(71), "Celta", RecordStrength::Of(60), NextMatchKind::League, 12, Venue::Home},
         "Real Oviedo", "Jornada 12", "", "Partido en casa", "Fuerza: 71", "Fuerza: 60"},
        {{"España", {RecordStrength::Known::Blank, 0}, "Italia", {}, NextMatchKind::WorldCup, std::nullopt,
          Venue::WorldCupStadium},
         "España", "Partido del Mundial", "", "Estadio del Mundial", "", ""},
        {{}, "", "", "", "No hay partido esta semana", "", ""},  // no matchday: neither heading nor number
        // a week off in the season: the club and its strength stay in the record
        {{"Real Oviedo", RecordStrength::Of(71), "-", RecordStrength::Of(60), NextMatchKind::League, 12, Venue::Home},
         "", "", "", "No hay partido esta semana", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next.ownSide + ": " + c.venue);
        LeagueRig r;
        auto& g = r.g();
        *g.career.nextMatch = c.next;
        auto& s = *g.seasonScreen;
        s.show();
        EXPECT_EQ(s.Label1[2].shownText(), c.ownSide);
        EXPECT_EQ(s.Label1[3].shownText(), c.ownStrength);
        EXPECT_EQ(s.Label1[4].shownText(), c.next.opponent == "-" ? "" : c.next.opponent);
        EXPECT_EQ(s.Label1[6].shownText(), c.kind);
        EXPECT_EQ(s.Label1[7].shownText(), c.matchday);
        EXPECT_EQ(s.Label1[8].shownText(), c.opponentStrength);
        EXPECT_EQ(s.Label1[9].shownText(), c.venue);
    }
}

// What the season screen shows of a league its rules loaded: the table's
// rows as the league has clubs, and nothing of the next match the loader
// does not write.
namespace {

TEST(LeagueShown, ALeagueLoadedLeavesTheSeasonScreenAlone)
{
    LeagueRig r;
    auto& g = r.g();
    auto& s = *g.seasonScreen;
    quindaro::LoadLeague(g.rules(), "Alemania");
    EXPECT_EQ(s.Label1[4].caption(), "");
}

// A later season's league and a move abroad: the table numbers every club.
TEST(LeagueShown, TheTableListsEveryClubOfTheLeagueLoaded)
{
    struct Case {
        const char* from;  // "": the league loaded in a later season, no move
        const char* to;
        int n;
    } cases[] = {{"", "Inglaterra", 19}, {"Alemania", "Austria", 9}, {"Austria", "Inglaterra", 19}, {"Holanda", "España", 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        LeagueRig r;
        auto& g = r.g();
        if (*c.from) {
            quindaro::LoadWorldLeagues(g.rules());
            quindaro::LoadLeague(g.rules(), c.from);
        }
        g.career.profile->name = "Tomás Ferro";
        g.career.record->season = 2;
        if (*c.from) {
            quindaro::ReloadLeague(g.rules(), c.to);
        } else {
            quindaro::LoadLeague(g.rules(), c.to);
        }
        auto& s = *g.seasonScreen;
        s.ShowTable();
        ASSERT_EQ(s.List5.listCount(), c.n + 1);
        EXPECT_EQ(s.List5.list(0), "1");
        EXPECT_EQ(s.List5.list(c.n), std::to_string(c.n + 1));
    }
}

}  // namespace
