// The title screen: the other leagues' outcome rolled each time the page
// comes up, a country's panel behind its flag, its button starting the
// season (the rule: season_start_test) and the awards screen.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "career/league_files.h"
#include "season/board_verdict.h"
#include "season/career_end.h"
#include "frame/message_box.h"
#include "life/news_page_screen.h"
#include "season/awards_screen.h"
#include "season/season_break_screen.h"
#include "season/title_outcomes.h"
#include "season/title_screen.h"
#include "state/league.h"
#include "state/national_team.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/season.h"
#include "state/season_titles.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/game_rig.h"
#include "support/national_words.h"
#include "training/career_score_screen.h"
#include "season_end_rig.h"
#include "week/week_rig.h"

namespace {

using quindaro::TitleScreen;
constexpr int kNone = TitleScreen::kNoClub;

// The draws of one country, in the order the page asks for them:
// a and b first for every country, then the champion's and the cup
// winner's fresh draws (only below 50 and 90), then the relegation and
// the promotion draws, redraws included.
struct CountryDraws {
    double a = 0.9, b = 0.95;
    std::optional<double> champion, cupWinner;
    std::vector<double> relegation{0.85, 0.75, 0.65};
    std::vector<double> promotion{0.85, 0.75, 0.65};
};

std::vector<double> Script(const std::array<CountryDraws, 10>& c)
{
    std::vector<double> s;
    for (const auto& d : c) s.insert(s.end(), {d.a, d.b});
    for (const auto& d : c) if (d.champion) s.push_back(*d.champion);
    for (const auto& d : c) if (d.cupWinner) s.push_back(*d.cupWinner);
    for (const auto& d : c) s.insert(s.end(), d.relegation.begin(), d.relegation.end());
    for (const auto& d : c) s.insert(s.end(), d.promotion.begin(), d.promotion.end());
    return s;
}

struct Titles {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    TitleScreen& t = *g.titleScreen;

    // Ten leagues whose clubs are named "<country> <row>", the player in
    // `country`, and his league's titles on the screen.
    explicit Titles(const char* country = "Alemania")
    {
        rig.titleRollsOnScript();
        g.career.league->country = country;
        for (std::size_t i = 0; i < 10; ++i) {
            auto& league = g.career.world->leagues[i];
            league.name = std::string(quindaro::kLeagueCountries[i].text);
            for (std::size_t row = 0; row < league.teams.size(); ++row) {
                league.teams[row] = league.name + " " + std::to_string(row);
            }
        }
        auto& titles = *g.career.titles;
        titles.champion = "Campeón propio";
        titles.cupWinner = "Copa propia";
        for (std::size_t k = 0; k < 3; ++k) {
            titles.promoted[k] = "Sube " + std::to_string(k);
            titles.relegated[k] = "Baja " + std::to_string(k);
        }
    }
    void push(const std::array<CountryDraws, 10>& c)
    {
        for (double d : Script(c)) rig.platform.random.push({d});
    }
    // The title page comes up with the draws of `c`.
    void show(const std::array<CountryDraws, 10>& c = {})
    {
        push(c);
        quindaro::OpenTitleScreen(g);
        quindaro::DrawOtherLeaguesSeason(g.rules());
    }
    std::vector<std::string> panel()
    {
        std::vector<std::string> p;
        for (int k = 0; k < 8; ++k) p.push_back(t.Label1[k].caption());
        return p;
    }
    std::vector<std::string> ownLeague()
    {
        return {"Campeón propio", "Copa propia", "Sube 0", "Sube 1", "Sube 2", "Baja 0", "Baja 1", "Baja 2"};
    }
};

TEST(TitleScreen, BringingThePageUpRollsEveryLeaguesOutcome)
{
    Titles w;
    std::array<CountryDraws, 10> c{};
    // the champion's ladder: 50 and above is row 0, then by a fresh draw
    const double championA[10] = {0.5, 0.49, 0.49, 0.49, 0.49, 0.49, 0.49, 0.49, 0.49, 0.0};
    const double championR[10] = {0, 0.6, 0.59, 0.4, 0.3, 0.2, 0.19, 0.0, 0.99, 0.35};
    const int champion[10] = {0, 1, 2, 2, 3, 4, 5, 5, 1, 3};
    // the cup winner's ladder: 90 and above is row 0
    const double cupB[10] = {0.9, 0.89, 0.89, 0.89, 0.89, 0.89, 0.89, 0.89, 0.89, 0.89};
    const double cupR[10] = {0, 0.8, 0.79, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.09};
    const int cupWinner[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (std::size_t i = 0; i < 10; ++i) {
        c[i].a = championA[i];
        c[i].b = cupB[i];
        if (i > 0) c[i].champion = championR[i];
        if (i > 0) c[i].cupWinner = cupR[i];
    }
    // Alemania: a repeated row is drawn again until it differs
    c[0].relegation = {0.85, 0.9, 0.75, 0.8, 0.75, 0.05};
    c[0].promotion = {0.8, 0.95, 0.7, 0.0};
    // Inglaterra: leagues of 20 move both ladders down by two
    c[1].relegation = {0.5, 0.4, 0.3};
    c[1].promotion = {0.8, 0.7, 0.6};
    // Austria: one club each way, the relegated row moved up by eight
    c[6].relegation = {0.15, 0.25, 0.35};
    c[6].promotion = {0.05, 0.5, 0.6};
    // Suiza: the lowest rows of both ladders
    c[7].relegation = {0.0, 0.8, 0.7};
    c[7].promotion = {0.9, 0.0, 0.1};
    const int reseeds = w.rig.platform.random.randomizeCalls;
    w.show(c);
    EXPECT_EQ(w.rig.platform.random.remaining(), 0u);
    EXPECT_EQ(w.rig.platform.random.randomizeCalls - reseeds, static_cast<int>(Script(c).size()))
        << "a reseed before each draw";

    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(w.g.career.titles->championRow[i], champion[i]) << i;
        EXPECT_EQ(w.g.career.titles->cupWinnerRow[i], cupWinner[i]) << i;
    }
    struct Rows {
        std::size_t country;
        std::array<int, 3> relegated, promoted;
    };
    const Rows rows[] = {
        {0, {17, 16, 9}, {18, 19, 26}},
        {1, {16, 15, 14}, {20, 21, 22}},
        {2, {19, 18, 17}, {20, 21, 22}},  // Francia
        {3, {19, 18, 17}, {20, 21, 22}},  // España
        {4, {17, 16, 15}, {18, 19, 20}},  // Italia
        {6, {2, kNone, kNone}, {18, kNone, kNone}},
        {7, {1, kNone, kNone}, {10, kNone, kNone}},
        {8, {kNone, kNone, kNone}, {kNone, kNone, kNone}},  // USA
        {9, {17, 16, 15}, {18, 19, 20}},  // Argentina
    };
    for (const auto& r : rows) {
        const auto i = r.country;
        EXPECT_EQ((std::array<int, 3>{w.g.career.titles->relegatedRow1[i], w.g.career.titles->relegatedRow2[i], w.g.career.titles->relegatedRow3[i]}), r.relegated)
            << i;
        EXPECT_EQ((std::array<int, 3>{w.g.career.titles->promotedRow1[i], w.g.career.titles->promotedRow2[i], w.g.career.titles->promotedRow3[i]}), r.promoted) << i;
    }
    // nothing shows of the roll: the panel holds the player's league
    EXPECT_EQ(w.panel(), w.ownLeague());
}

// The other leagues' season is a rule of its own: drawn with no title
// screen loaded, it takes the same draws in the same order.
TEST(OtherLeaguesSeason, DrawnWithoutTheTitleScreen)
{
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    rig.titleRollsOnScript();
    std::array<CountryDraws, 10> c{};
    c[3].a = 0.2;
    c[3].champion = 0.45;  // España: row 2
    c[5].b = 0.5;
    c[5].cupWinner = 0.65;  // Holanda: row 3
    c[6].relegation = {0.15, 0.25, 0.35};  // Austria: one club each way
    for (double d : Script(c)) rig.platform.random.push({d});
    quindaro::DrawOtherLeaguesSeason(g.rules());
    EXPECT_EQ(rig.platform.random.remaining(), 0u);
    const auto& titles = *g.career.titles;
    EXPECT_EQ(titles.championRow[3], 2);
    EXPECT_EQ(titles.championRow[0], 0);
    EXPECT_EQ(titles.cupWinnerRow[5], 3);
    EXPECT_EQ(titles.cupWinnerRow[3], 0);
    EXPECT_EQ((std::array<int, 3>{titles.relegatedRow1[6], titles.relegatedRow2[6], titles.relegatedRow3[6]}),
              (std::array<int, 3>{2, kNone, kNone}));
    EXPECT_EQ((std::array<int, 3>{titles.promotedRow1[8], titles.promotedRow2[8], titles.promotedRow3[8]}),
              (std::array<int, 3>{kNone, kNone, kNone}));
    EXPECT_FALSE(g.titleScreen.object().isLoaded());
}

TEST(TitleScreen, AFlagShowsItsCountrysOutcome)
{
    Titles w;
    std::array<CountryDraws, 10> c{};
    c[8].a = 0.1;
    c[8].champion = 0.65;  // row 1
    c[6].b = 0.5;
    c[6].cupWinner = 0.75;  // row 2
    c[6].relegation = {0.45, 0.25, 0.35};  // 13 - 8
    c[6].promotion = {0.35, 0.5, 0.6};  // 23 - 8
    w.show(c);

    struct Case {
        int flag;
        std::vector<std::string> panel;
    };
    // A column that names no club says so once, on its first line.
    const char* up = "Liga sin ascensos";
    const char* down = "Liga sin descensos";
    const Case cases[] = {
        {8, {"USA 1", "USA 0", up, "", "", down, "", ""}},
        {6, {"Austria 0", "Austria 2", "Austria 15", "", "", "Austria 5", "", ""}},
        {3, {"España 0", "España 0", "España 20", "España 21", "España 22", "España 19", "España 18", "España 17"}},
        {0, w.ownLeague()},  // the player's league shows its own titles
    };
    for (const auto& k : cases) {
        w.t.Image1[k.flag].click();
        EXPECT_EQ(w.panel(), k.panel) << k.flag;
        // an arrow stands only beside a club: Label1(2..7) carry marks 16..21
        for (int line = 2; line <= 7; ++line) {
            const std::string& text = k.panel[static_cast<std::size_t>(line)];
            EXPECT_EQ(w.t.Image1[14 + line].visible(), !text.empty() && text != up && text != down)
                << k.flag << " " << line;
        }
    }
    // the marks and anything outside the flags change nothing
    w.t.Image1[3].click();
    const auto before = w.panel();
    for (int mark = 10; mark <= 21; ++mark) w.t.Image1[mark].click();
    w.t.Image1_Click(-1);
    w.t.Image1_Click(22);
    EXPECT_EQ(w.panel(), before);
    EXPECT_TRUE(w.rig.platform.sound.played.empty());
}

// A column of promoted or relegated clubs that names no club says once
// that the league has none: the lines under it show nothing.
TEST(TitleScreen, AColumnWithoutClubsSaysSoOnce)
{
    Titles w;
    std::array<CountryDraws, 10> c{};
    c[6].relegation = {0.45, 0.25, 0.35};
    c[6].promotion = {0.35, 0.5, 0.6};
    w.show(c);
    const std::string up = "ningún equipo ascendido", down = "ningún equipo descendido";
    const std::string upShown = "Liga sin ascensos", downShown = "Liga sin descensos";
    auto shown = [](std::initializer_list<const platform::Label*> lines) {
        std::vector<std::string> s;
        for (const platform::Label* l : lines) s.push_back(l->shownText());
        return s;
    };
    auto& t = w.t;
    const struct {
        int flag;  // -1: the player's league without moves, on the left and in the panel
        std::vector<std::string> promoted, relegated;
    } cases[] = {
        {8, {upShown, "", ""}, {downShown, "", ""}},         // USA: a closed league
        {6, {"Austria 15", "", ""}, {"Austria 5", "", ""}},  // one club each way
        {3, {"España 20", "España 21", "España 22"}, {"España 19", "España 18", "España 17"}},
        {-1, {upShown, "", ""}, {downShown, "", ""}},
    };
    for (const auto& k : cases) {
        if (k.flag >= 0) {
            t.Image1[k.flag].click();
        } else {
            w.g.career.titles->promoted.fill(up);
            w.g.career.titles->relegated.fill(down);
            t.ShowTitles();
            EXPECT_EQ(shown({&t.promotedLines[0], &t.promotedLines[1], &t.promotedLines[2]}), k.promoted);
            EXPECT_EQ(shown({&t.relegatedLines[0], &t.relegatedLines[1], &t.relegatedLines[2]}), k.relegated);
        }
        EXPECT_EQ(shown({&t.Label1[2], &t.Label1[3], &t.Label1[4]}), k.promoted) << k.flag;
        EXPECT_EQ(shown({&t.Label1[5], &t.Label1[6], &t.Label1[7]}), k.relegated) << k.flag;
    }
}

// The screen first opened on a season's end already decided: every club
// going up or down carries its mark from the first showing.
TEST(TitleScreen, MarksStandBesideTheClubsOnTheFirstShowing)
{
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    g.career.titles->promoted = {"UD Marisal", "Real Almadrén", "CD Riosol"};
    g.career.titles->relegated = {"CF Benialmar", "SD Castromar", "Real Peñafría"};
    TitleScreen& t = *g.titleScreen;  // its first load shows these titles
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(t.Image1[10 + k].visible()) << k;
        EXPECT_TRUE(t.Image1[13 + k].visible()) << k;
    }
}

TEST(TitleScreen, FlagsCarryTheirCountrysName)
{
    Titles w;
    w.show();
    // As the player reads them, the set-up's names: the league of the
    // United States is stored as «USA».
    const char* const names[10] = {"Alemania", "Inglaterra", "Francia", "España", "Italia",
                                   "Holanda",  "Austria",    "Suiza",   "Estados Unidos", "Argentina"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w.t.Image1[i].toolTip(), names[i]);
        EXPECT_FALSE(w.t.Image1[i].picture().empty());
    }
    for (int i = 10; i <= 21; ++i) EXPECT_FALSE(w.t.Image1[i].picture().empty()) << i;
    // the player's league: a mark beside each club, none beside a line naming none
    w.g.career.titles->promoted[1] = "ningún equipo ascendido";
    w.g.career.titles->relegated[2] = "ningún equipo descendido";
    w.t.ShowTitles();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(w.t.Image1[10 + k].visible(), k != 1) << k;
        EXPECT_EQ(w.t.Image1[13 + k].visible(), k != 2) << k;
    }
    EXPECT_EQ(w.t.Command1.caption(), "Empezar la temporada");
    EXPECT_EQ(w.t.tournamentName.caption(), "Campeón del mundo");
    EXPECT_FALSE(w.t.tournamentName.visible());
    EXPECT_FALSE(w.t.tournamentWinner.visible());
}

// No framed row stands empty: each title keeps its heading, and a title
// nobody holds says so.
TEST(TitleScreen, ATitleNobodyHoldsSaysItIsUndecided)
{
    using quindaro::SeasonTitlesState;
    using platform::Label;
    struct Line {
        std::string SeasonTitlesState::* title;
        int heading;  // Label2(heading)
        Label& (*value)(TitleScreen&);
    };
    const Line lines[] = {
        {&SeasonTitlesState::champion, 1, [](TitleScreen& t) -> Label& { return t.leagueChampion; }},
        {&SeasonTitlesState::cupWinner, 2, [](TitleScreen& t) -> Label& { return t.cupWinner; }},
        {&SeasonTitlesState::championsLeague, 6, [](TitleScreen& t) -> Label& { return t.championsLeagueWinner; }},
        {&SeasonTitlesState::uefaCup, 4, [](TitleScreen& t) -> Label& { return t.uefaCupWinner; }},
        {&SeasonTitlesState::playerOfTheYear, 8, [](TitleScreen& t) -> Label& { return t.playerOfTheYear; }},
        {&SeasonTitlesState::topScorer, 10, [](TitleScreen& t) -> Label& { return t.topScorer; }},
        // the panel under the flags, with the player's league
        {&SeasonTitlesState::champion, 0, [](TitleScreen& t) -> Label& { return t.Label1[0]; }},
        {&SeasonTitlesState::cupWinner, 3, [](TitleScreen& t) -> Label& { return t.Label1[1]; }},
    };
    Titles w;
    w.show();
    auto& titles = *w.g.career.titles;
    for (const Line& missing : lines) {
        for (const Line& l : lines) titles.*l.title = "Club " + std::to_string(l.heading);
        titles.*missing.title = "";
        w.t.ShowTitles();
        for (const Line& l : lines) {
            const std::string& title = titles.*l.title;
            EXPECT_TRUE(w.t.Label2[l.heading].visible()) << missing.heading << " empty, heading " << l.heading;
            EXPECT_EQ(l.value(w.t).caption(), title.empty() ? "Por decidir" : title) << l.heading;
            EXPECT_EQ(l.value(w.t).shownText(), title.empty() ? "Por decidir" : title) << l.heading;
        }
    }
    // the panel shows another league's champion and cup winner, and the
    // player's league undecided again
    titles.champion = "";
    titles.cupWinner = "";
    w.t.ShowTitles();
    w.t.Image1[3].click();
    EXPECT_EQ(w.t.Label1[0].shownText(), w.t.Label1[0].caption());
    EXPECT_NE(w.t.Label1[0].caption(), "");
    EXPECT_EQ(w.t.Label1[1].shownText(), w.t.Label1[1].caption());
    w.t.Image1[0].click();
    EXPECT_EQ(w.t.Label1[0].shownText(), "Por decidir");
    EXPECT_EQ(w.t.Label1[1].shownText(), "Por decidir");
    EXPECT_TRUE(w.t.Label2[0].visible());
    EXPECT_TRUE(w.t.Label2[3].visible());
}

// The quit question over the page, by Esc or by the window's close button:
// when the game goes on the page is back with the other leagues' season
// drawn anew and the player's league in the panel. Asked over another
// screen, it leaves the page beneath as it was.
TEST(TitleScreen, TheQuitQuestionClosedRollsAgainAndShowsThePlayersLeague)
{
    const struct {
        const char* way;
        void (*ask)(quindaro::Game&);
        bool overThePage;
    } ways[] = {
        {"Esc", [](quindaro::Game& g) { g.titleScreen->keyPress(27); }, true},
        {"the window's close button", [](quindaro::Game& g) { g.stage().requestClose(); }, true},
        {"the close button over the awards",
         [](quindaro::Game& g) {
             g.awardsScreen->show();
             g.stage().requestClose();
         },
         false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        Titles w("USA");
        w.show();
        w.t.Image1[4].click();
        EXPECT_EQ(w.t.Label1[0].caption(), "Italia 0");

        std::array<CountryDraws, 10> again{};
        again[4].a = 0.2;
        again[4].champion = 0.45;  // row 2
        if (way.overThePage) w.push(again);
        way.ask(w.g);
        ASSERT_EQ(w.rig.messages.size(), 1u);
        EXPECT_TRUE(w.rig.messages[0].quitButtons);
        EXPECT_EQ(w.rig.platform.random.remaining(), 0u);
        if (!way.overThePage) {
            EXPECT_EQ(w.g.stage().activeForm(), &w.g.awardsScreen.object());
            EXPECT_EQ(w.g.career.titles->championRow[4], 0);
            EXPECT_EQ(w.t.Label1[0].caption(), "Italia 0");
            continue;
        }
        EXPECT_EQ(w.g.stage().activeForm(), &w.t);
        EXPECT_EQ(w.panel(), w.ownLeague());
        EXPECT_EQ(w.g.career.titles->championRow[4], 2);
        w.t.Image1[4].click();
        EXPECT_EQ(w.t.Label1[0].caption(), "Italia 2");
    }
}

// Only the ways up to the page draw: shown again, or back from a box that
// is not the quit question, it shows the career's titles and writes
// nothing into the career.
TEST(TitleScreen, ItsActivationWritesNothing)
{
    Titles w;
    w.show();
    w.t.Image1[4].click();
    w.g.career.titles->champion = "Otro campeón";
    const quindaro::Career before = w.g.career;
    const struct {
        const char* way;
        void (*run)(quindaro::Game&);
    } ways[] = {
        {"shown again over another screen",
         [](quindaro::Game& g) {
             g.awardsScreen->show();
             g.titleScreen->show();
         }},
        {"a message box closed over it",
         [](quindaro::Game& g) { quindaro::ShowMessage(g, "Texto", "Título", quindaro::MessagePicture::ThreePlayers); }},
        {"a screen over it gone in one press", [](quindaro::Game& g) {
             g.awardsScreen->show();
             g.stage().dispatch([&] { g.awardsScreen->hide(); });
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        w.t.Image1[4].click();
        const int reseeds = w.rig.platform.random.randomizeCalls;
        way.run(w.g);  // no draw pushed: one would run the script out
        EXPECT_EQ(w.g.stage().activeForm(), &w.t);
        EXPECT_TRUE(w.g.career == before);
        EXPECT_EQ(w.rig.platform.random.randomizeCalls, reseeds);
        EXPECT_EQ(w.t.leagueChampion.caption(), "Otro campeón");
        EXPECT_EQ(w.panel()[0], "Otro campeón");  // the player's league in the panel again
    }
}

// A title's name stands only over a club that won it, also when the
// awards are shown again in a later season.
TEST(AwardsScreen, ATitleNobodyWonHasNoHeading)
{
    testing_support::GameRig rig;
    auto& awards = *rig.g().awardsScreen;
    struct Case {
        const char* champion;
        const char* cupWinner;
    };
    for (const Case c : {Case{"Campeón FC", "Copa FC"}, Case{"Campeón FC", ""}, Case{"", "Copa FC"}, Case{"", ""}}) {
        SCOPED_TRACE(std::string(c.champion) + "/" + c.cupWinner);
        awards.ShowAwards("Nico", c.champion, c.cupWinner);
        EXPECT_EQ(awards.Label5.caption(), "Jugador del año");
        EXPECT_EQ(awards.Label1.caption(), "Nico");
        EXPECT_EQ(awards.Label2.caption(), c.champion);
        EXPECT_EQ(awards.Label3.caption(), c.cupWinner);
        EXPECT_EQ(awards.championTitle.visible(), *c.champion != 0);
        EXPECT_EQ(awards.cupTitle.visible(), *c.cupWinner != 0);
    }
}

TEST(AwardsScreen, ContinueShowsTheNewsPageAndStays)
{
    testing_support::GameRig rig;
    auto& g = rig.g();
    auto& awards = *g.awardsScreen;
    EXPECT_EQ(awards.Label4.caption(), "1");
    EXPECT_EQ(awards.Command1.caption(), "Continuar");
    EXPECT_FALSE(awards.Image1.picture().empty());
    awards.show();
    awards.keyPress(27);  // no quit question here
    EXPECT_TRUE(rig.messages.empty());
    awards.Command1.click();
    EXPECT_TRUE(g.newsPage.object().isVisible());
    EXPECT_EQ(g.stage().activeForm(), &g.newsPage.object());
    EXPECT_TRUE(awards.isVisible());
}

// A career at its season end on the title screen, the titles decided.
struct StartRig {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    StartRig()
    {
        rig.startCareer("Nico");
        rig.startTraining();
        auto& titles = *g.career.titles;
        titles.careerEnded = false;
        titles.startOpen = true;
        titles.playerOfTheYear = "Otro Goleador";
        titles.champion = "Campeón FC";
        titles.cupWinner = "Copa FC";
        titles.championsLeague = "Campeón de Europa";
        titles.uefaCup = "Ganador UEFA";
        g.titleScreen->show();
    }
    void press() { g.titleScreen->Command1.click(); }
};

// The press clears the break screen's offer and the tournament's titles,
// and the score page comes up with its navigation open.
TEST(SeasonStart, ThePressClearsTheOfferAndTheTournamentShown)
{
    StartRig t;
    auto& g = t.g;
    auto& breakScreen = *g.seasonBreakScreen;
    g.career.seasonBreak->hasOffer = true;
    g.career.seasonBreak->offerClub = "oferta";
    breakScreen.ShowTransferOffer();
    breakScreen.transferNews[0].setCaption("oferta");
    g.career.titles->tournamentShown = true;

    t.press();

    for (int k = 0; k <= 3; ++k) EXPECT_EQ(breakScreen.transferNews[k].caption(), "") << k;
    EXPECT_FALSE(g.titleScreen->tournamentWinner.visible());
    EXPECT_FALSE(g.titleScreen->tournamentName.visible());
    EXPECT_EQ(g.stage().zOrder().back(), &g.careerScoreScreen.object());
    for (int k = 0; k <= 9; ++k) EXPECT_TRUE(testing_support::NavIcon(*g.careerScoreScreen, k).enabled()) << k;
}

TEST(SeasonStart, AwardsForThePlayerOfTheYearElseTheScorePage)
{
    for (bool playerOfTheYear : {true, false}) {
        SCOPED_TRACE(playerOfTheYear);
        StartRig t;
        auto& g = t.g;
        g.career.seasonBreak->newClub = "Club Nuevo";
        if (playerOfTheYear) g.career.titles->playerOfTheYear = "Nico";
        t.press();
        auto& awards = g.awardsScreen.object();
        auto& score = g.careerScoreScreen.object();
        auto* top = g.stage().zOrder().back();
        EXPECT_EQ(top, playerOfTheYear ? static_cast<platform::Form*>(&awards) : &score);
        if (playerOfTheYear) {
            EXPECT_EQ(awards.Label5.caption(), "Jugador del año");
            EXPECT_EQ(awards.Label1.caption(), "Nico");
            EXPECT_EQ(awards.Label2.caption(), "Campeón FC");
            EXPECT_EQ(awards.Label3.caption(), "Copa FC");
            // each club under the title it won
            EXPECT_TRUE(awards.championTitle.visible() && awards.championTitle.caption() == "Campeón de liga");
            EXPECT_TRUE(awards.cupTitle.visible() && awards.cupTitle.caption() == "Campeón de copa");
            EXPECT_FALSE(score.isVisible());
        } else {
            EXPECT_FALSE(awards.isVisible());
        }
        // the title screen stays beneath, its button used for this season
        EXPECT_TRUE(g.titleScreen.object().isVisible());
        EXPECT_FALSE(g.titleScreen->Command1.enabled());
        EXPECT_EQ(g.titleScreen->Command1.caption(), "Empezar la temporada");
        EXPECT_EQ(g.career.titles->cupWinner, "");
        EXPECT_EQ(g.career.seasonBreak->newClub, "");
    }
}

TEST(SeasonStart, ASecondPressDoesNothing)
{
    StartRig t;
    auto& g = t.g;
    t.press();
    g.careerScoreScreen->hide();
    g.career.life->yellowCards = 2;
    g.career.week->matchday = 1;
    t.press();
    EXPECT_EQ(g.career.life->yellowCards, 2);
    EXPECT_EQ(g.career.week->matchday, 1);
    EXPECT_FALSE(g.careerScoreScreen.object().isVisible());
}

// After a career end the season start still runs, but leads only to the
// score page with its navigation locked, even for the player of the year.
TEST(SeasonStart, AfterACareerEndOnlyTheScorePageWithTheRestartLink)
{
    StartRig t;
    auto& g = t.g;
    g.career.titles->careerEnded = true;
    g.career.titles->playerOfTheYear = "Nico";
    g.career.record->season = 5;  // not advanced by the ending season
    g.career.world->americanNation = 0;
    t.press();
    EXPECT_EQ(g.stage().zOrder().back(), &g.careerScoreScreen.object());
    EXPECT_FALSE(g.awardsScreen.object().isVisible());
    for (int k = 0; k <= 9; ++k) EXPECT_FALSE(testing_support::NavIcon(*g.careerScoreScreen, k).enabled()) << k;
    EXPECT_EQ(g.titleScreen->Command1.caption(), "Empezar la temporada");
    EXPECT_EQ(g.career.titles->cupWinner, "");
    EXPECT_EQ(testing_support::Said(g.career.nationalTeam->competition), "Clasificación para la Eurocopa");
}

// --- a career's end on screen -------------------------------------------------

using season_testing::ExpectCareerEnded;
using season_testing::ExpectCareerGoesOn;
using season_testing::inOnePress;
using week_testing::Career;

// The board's verdict spent as the season end applies it (its rule:
// career_end_test): a career that goes on shows no verdict on the break
// screen.
TEST(SeasonBreakScreen, ASpentVerdictShowsNothing)
{
    const struct {
        const char* name;
        quindaro::BoardVerdictKind verdict;
        int salaryLevel;
    } cases[] = {
        {"a weak season", quindaro::BoardVerdictKind::Weak, 0},
        {"the second chance", quindaro::BoardVerdictKind::NotSatisfied, 0},
        {"cut to level 1", quindaro::BoardVerdictKind::Cut, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Career t(0, 0);
        auto& g = t.g;
        g.career.seasonBreak->verdict = c.verdict;
        g.career.cycle->salaryLevel = static_cast<std::int16_t>(c.salaryLevel);
        g.career.seasonBreak->lastChance = 0;
        for (int col = 0; col <= 3; ++col) g.career.record->games[col] = 5;
        g.seasonBreakScreen->boardVerdict.setCaption("Veredicto");
        ASSERT_FALSE(quindaro::ApplyBoardVerdict(g.rules()));
        g.seasonBreakScreen->ShowBoardVerdict();
        EXPECT_EQ(g.seasonBreakScreen->boardVerdict.caption(), "");
    }
}

TEST(CareerEnd, TheScorePageLeadsOnlyToANewGame)
{
    Career t(0, 0);
    auto& g = t.g;
    inOnePress(g, [&] {
        quindaro::MarkCareerEnd(g.career, quindaro::kRetirementEndMessage);
        quindaro::ShowCareerEnd(g);
    });
    ExpectCareerEnded(g, std::string(quindaro::kRetirementEndMessage));
    EXPECT_EQ(g.stage().zOrder().back(), &g.titleScreen.object());

    auto& score = *g.careerScoreScreen;
    score.show();
    testing_support::NavIcon(score, 8).click();  // "JUEGO" leads nowhere now
    EXPECT_EQ(g.stage().zOrder().back(), &score);
    EXPECT_FALSE(g.matchFormObject().isVisible());
    score.Label10.click();
    EXPECT_TRUE(g.careerSetup.object().isVisible());
    EXPECT_EQ(g.stage().zOrder().back(), &g.careerSetup.object());
    // A new game starts from the design state: no end message, bar enabled.
    ExpectCareerGoesOn(g);
}

// Ending a career is a rule over the career alone: the screens come up when
// the press that ended it shows the end, once the turnover has stopped.
TEST(CareerEnd, TheRuleShowsNothingTheEndIsShownAfter)
{
    Career t(0, 0);
    auto& g = t.g;
    const auto before = g.stage().zOrder();
    const bool titleLoaded = g.titleScreen.object().isLoaded();
    const bool scoreLoaded = g.careerScoreScreen.object().isLoaded();
    inOnePress(g, [&] { quindaro::MarkCareerEnd(g.career, quindaro::kBoardEndMessage); });
    EXPECT_TRUE(g.career.titles->careerEnded);
    EXPECT_EQ(g.stage().zOrder(), before);
    EXPECT_EQ(g.titleScreen.object().isLoaded(), titleLoaded);
    EXPECT_EQ(g.careerScoreScreen.object().isLoaded(), scoreLoaded);

    inOnePress(g, [&] { quindaro::ShowCareerEnd(g); });
    ExpectCareerEnded(g, std::string(quindaro::kBoardEndMessage));
    EXPECT_EQ(g.stage().zOrder().back(), &g.titleScreen.object());
}

// The lock follows the career's end, not the page that was up when it came:
// a page loaded anew, or one that was never loaded, locks its icons as it
// comes up; a career that goes on leaves them open.
TEST(CareerEnd, TheScorePageLocksItsIconsWhenItComesUp)
{
    for (const bool loadedBefore : {false, true}) {
        SCOPED_TRACE(loadedBefore ? "loaded before the end" : "loaded anew after it");
        Career t(0, 0);
        auto& g = t.g;
        auto& score = g.careerScoreScreen.object();
        score.ensureLoaded();
        inOnePress(g, [&] {
            quindaro::MarkCareerEnd(g.career, quindaro::kRelegationEndMessage);
            quindaro::ShowCareerEnd(g);
        });
        if (!loadedBefore) score.unload();
        inOnePress(g, [&] { score.show(); });
        EXPECT_EQ(g.stage().zOrder().back(), &score);
        for (int i = 0; i <= 9; ++i) EXPECT_FALSE(testing_support::NavIcon(score, i).enabled()) << "icon " << i;
        EXPECT_TRUE(score.Label10.visible());
    }
    Career t(0, 0);
    auto& g = t.g;
    auto& score = g.careerScoreScreen.object();
    inOnePress(g, [&] { score.show(); });
    for (int i = 0; i <= 9; ++i) EXPECT_TRUE(testing_support::NavIcon(score, i).enabled()) << "icon " << i;
}

}  // namespace
