// Every screen state the game's own tests reach, drawn by the real host and
// looked at as a player would: captions whole, controls seen and
// clickable, text readable, nothing past its panel or the stage. The game
// runs on the test host; the Qt host only draws it.

#include <gtest/gtest.h>

#include "platform/text.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/league_files.h"
#include "chance/chance_fixture.h"
#include "frame/message_box.h"
#include "career/national_team_screen.h"
#include "life/casino_screen.h"
#include "life/news_page_screen.h"
#include "life/press_screen.h"
#include "life/private_life.h"
#include "life/private_life_screen.h"
#include "life/share_depot_screen.h"
#include "life/tv_studio_screen.h"
#include "match/between_periods_screen.h"
#include "match/full_time_fixture.h"
#include "state/counter_column.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season.h"
#include "state/tournaments.h"
#include "support/match_parts.h"
#include "platform/names.h"
#include "qt/layout_walk.h"
#include "season/inter_cup_screen.h"
#include "season/national_tournament_screen.h"
#include "season/title_screen.h"
#include "state/world.h"
#include "support/data_names.h"
#include "support/game_rig.h"
#include "support/shown_texts.h"
#include "support/soak_player.h"
#include "top/main_window.h"
#include "training/career_score_screen.h"
#include "training/shot_practice_screen.h"
#include "week/match_sentences.h"
#include "support/match_sheet.h"
#include "support/tournament_kept.h"

namespace {

using layout_walk::Walk;

// The screen states the screens' own tests reach and a season does not:
// every screen shown, the studio's questions and wall, the press reports,
// shot practice's results, the longest headlines, both tournament boards
// played out, the title screen without moves, the quit question on every
// screen and the message box's pictures.
// Every box on the way is looked at as it comes up.
using Look = std::function<void(const std::string&)>;
struct ScreenState {
    const char* name;
    std::function<void(testing_support::GameRig&, const Look&)> reach;
};

void EveryScreen(testing_support::GameRig& rig, const Look& look)
{
    testing_support::ShowEveryScreen(
        rig.g(), [](const std::function<void()>& step) { step(); }, [&](platform::Form& form) { look(form.name()); });
}

void Studio(testing_support::GameRig& rig, const Look& look)
{
    auto& g = rig.g();
    g.career.record->press = 20;
    g.career.record->goals[quindaro::kLeagueColumn] = 12;
    g.pressScreen->show();
    g.pressScreen->Command1[5].setEnabled(true);
    g.pressScreen->Command1[5].click();
    auto& s = *g.tvStudioScreen;
    for (int answer = 0; answer < 3; ++answer) {
        look("question " + std::to_string(answer + 1));
        s.Command1[answer % 2].click();
    }
    // Three shots at the lower target, then three at the upper one.
    for (int shot = 0; shot < 6; ++shot) {
        look("the wall, shot " + std::to_string(shot + 1));
        platform::Image& aim = s.Image1[shot < 3 ? 1 : 0];
        aim.mouseDown(platform::MouseButton::Left, 0, 5, 5);
        rig.platform.clock.advance(shot < 3 ? 0.25 : 0.4);
        aim.mouseUp(platform::MouseButton::Left, 0, 5, 5);
    }
    EXPECT_EQ(s.attempts.caption(), "6");
    EXPECT_TRUE(s.Command1[2].visible() && s.Command1[2].enabled());
    look("the wall done");
}

void PressReports(testing_support::GameRig& rig, const Look& look)
{
    auto& press = *rig.g().pressScreen;
    press.show();
    for (int k = 0; k <= 4; ++k) {
        press.Command1[k].setEnabled(true);
        press.Command1[k].click();
        look("press button " + std::to_string(k));
    }
}

void ShotPractice(testing_support::GameRig& rig, const Look& look)
{
    rig.startTraining();
    auto& tor = *rig.g().shotPracticeScreen;
    tor.show();
    for (double seconds : {0.25, 0.6, 0.1}) {
        tor.Image1[0].mouseDown(platform::MouseButton::Left, 0, 5, 5);
        rig.platform.clock.advance(seconds);
        look("target held");
        tor.Image1[0].mouseUp(platform::MouseButton::Left, 0, 5, 5);
        look("shot held " + std::to_string(seconds) + " s");
    }
}

// The club names of the ten leagues, the longest first.
std::vector<std::string> LongestNames(quindaro::Game& g)
{
    std::vector<std::string> names;
    for (const auto& country : quindaro::kLeagueCountries) {
        const auto file = quindaro::ReadLeagueFile(g.rules(), country.leagueFile);
        for (int k = 0; k < quindaro::kWorldLeagueClubs && k < file.pairs; ++k) names.push_back(file.names[std::size_t(k)]);
    }
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return names;
}

// The two longest club names of the ten leagues, in the longest headlines
// and on the match's screens.
void LongestHeadlines(testing_support::GameRig& rig, const Look& look)
{
    auto& g = rig.g();
    const std::vector<std::string> names = LongestNames(g);
    ASSERT_GE(names.size(), 2u);
    auto& news = *g.newsPage;
    news.show();
    const std::vector<std::string> sides{names[0], names[1], "12 : 10"};
    for (const std::string& text : shown_texts::HeadlineTexts()) {
        const std::string headline = platform::filledNames(text, sides);
        news.headline.setCaption(headline);
        look("headline " + headline);
    }
    news.hide();
    // The two clubs on the match screen's board and on the half-time card.
    const struct {
        platform::Form* screen;
        platform::Label *own, *other;
        const char* name;
    } boards[] = {
        {&g.matchFormObject(), &testing_support::MatchParts(g).Label2[2], &testing_support::MatchParts(g).Label2[3], "the match board"},
        {&g.betweenPeriodsScreen.object(), &g.betweenPeriodsScreen->sides[0], &g.betweenPeriodsScreen->sides[1], "the half-time card"},
    };
    for (const auto& b : boards) {
        b.screen->show();
        b.own->setCaption(names[0]);
        b.other->setCaption(names[1]);
        look(b.name);
        b.screen->hide();
    }
}

// Both tournament boards played to the end between the longest names, the
// nations' on the national one and the clubs' on the club cup, each row
// with the widest score.
void TournamentBoards(testing_support::GameRig& rig, const Look& look)
{
    auto& g = rig.g();
    const auto nationSet = testing_support::DataFileNames().nations;
    std::vector<std::string> nations(nationSet.begin(), nationSet.end());
    std::sort(nations.begin(), nations.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    const std::vector<std::string> clubs = LongestNames(g);
    ASSERT_GE(nations.size(), 2u);
    ASSERT_GE(clubs.size(), 2u);
    const struct {
        quindaro::TournamentScreen* board;
        const std::vector<std::string>& names;
        const char* name;
        platform::NameKind kind;
    } boards[] = {{&*g.nationalTournamentScreen, nations, "Eurocopa", platform::NameKind::Country},
                  {&*g.interCupScreen, clubs, "Copa Intertoto", platform::NameKind::Club}};
    for (const auto& [board, names, name, kind] : boards) {
        quindaro::TournamentState& kept = testing_support::Kept(g.career, *board);
        kept.name = name;
        kept.side = names[0];
        kept.sideStrength = quindaro::RecordStrength::Of(71);
        // a knock-out row decided on penalties says so beside its score
        for (int i = 0; i <= board->finalRow(); ++i) {
            const bool knockOut = i >= quindaro::kFirstKnockOutRow;
            testing_support::KeptRow(g.career, *board, i) = {names[0], names[1], 99,
                                                             quindaro::TournamentState::Score{10, knockOut ? 11 : 10, knockOut}};
        }
        kept.rowsShown = board->finalRow() + 1;
        kept.over = true;
        kept.winner = names[1];
        const std::string sides[] = {names[0], names[1]};
        kept.headline = platform::filledNames("{el} cae en los penaltis ante {el} y queda fuera", sides, kind);
        board->ShowStanding();
        board->show();
        look(board->name());
        board->hide();
    }
}

// The best-of table as wide as its reader takes it: the longest name the
// set-up lets a player type, each score a minus and eighteen digits.
void WidestBestOf(testing_support::GameRig& rig, const Look& look)
{
    auto& g = rig.g();
    auto& lines = g.career.bestOf->lines;
    lines.clear();
    for (int r = 0; r < 10; ++r) lines.insert(lines.end(), {"Nico Alcázar de la Fuente", "-999999999999999999"});
    auto& page = *g.careerScoreScreen;
    page.show();
    page.ShowScore();
    look("the best-of table");
    page.hide();
}

void TitleWithoutMoves(testing_support::GameRig& rig, const Look& look)
{
    auto& titles = *rig.g().career.titles;
    titles.relegated.fill("ningún equipo descendido");
    titles.promoted.fill("ningún equipo ascendido");
    rig.g().titleScreen->show();
    look("no moves");
}

// The national page from a qualification's verdict through the
// tournament's season: the box under the next match with a friendly, the
// points and the tournament ahead, each tournament and verdict, the points
// a load does not keep, and a season with no tournament ahead.
void NationalSeasons(testing_support::GameRig& rig, const Look& look)
{
    auto& g = rig.g();
    auto& national = *g.career.nationalTeam;
    auto& page = *g.nationalTeamScreen;
    page.show();
    const struct {
        quindaro::NationalCompetition competition;
        quindaro::Qualification verdict;
        std::optional<int> endedPoints;
        bool friendly;
        const char* name;
    } states[] = {
        {quindaro::NationalCompetition::EuroCup, quindaro::Qualification::Qualified, 12, true, "the Eurocopa with a friendly"},
        {quindaro::NationalCompetition::CopaAmerica, quindaro::Qualification::NotQualified, 4, false, "no Copa América"},
        {quindaro::NationalCompetition::WorldCup, quindaro::Qualification::Qualified, std::nullopt, false, "the Mundial after a load"},
        {quindaro::NationalCompetition::WorldCup, quindaro::Qualification::Pending, std::nullopt, false, "the Mundial over"},
        {quindaro::NationalCompetition::CopaAmericaQualifying, quindaro::Qualification::NotQualified, std::nullopt, true,
         "the Copa América's qualification judged"},
    };
    for (const auto& s : states) {
        national.competition = s.competition;
        national.qualification = s.verdict;
        national.endedQualifierPoints = s.endedPoints;
        national.qualifierPoints = 7;
        g.career.week->matchday = s.endedPoints ? 0 : 36;
        national.match = s.friendly ? quindaro::NationalMatch::Friendly : quindaro::NationalMatch::None;
        national.opponent = s.friendly ? "San Cristóbal y Nieves" : "-";
        national.opponentStrength = s.friendly ? "63" : "-";
        page.ShowNationalTeam();
        look(s.name);
    }
}

void QuitQuestions(testing_support::GameRig& rig, const Look& look)
{
    rig.startTraining();
    for (platform::Form* f : rig.g().stage().forms()) {
        if (f->name() == "Form17" || f->name() == "sound") continue;
        f->show();
        f->keyPress(27);  // the box is looked at as it comes up
        look(f->name() + " after the question");
        f->hide();
    }
}

void MessageBoxPictures(testing_support::GameRig& rig, const Look& look)
{
    quindaro::MessageBox& box = *rig.g().messageBox;
    platform::Image* pictures[] = {&box.Image1, &box.Image2, &box.Image3, &box.Image4, &box.Image5,
                                   &box.Image6, &box.Image7, &box.Image8, &box.Image9};
    for (int k = 0; k < 9; ++k) {
        box.Label1.setCaption("Entrenamiento pendiente");
        box.Label2.setCaption("Primero tienes que hacer el entrenamiento de la semana.");
        for (auto* p : pictures) p->hide();
        pictures[k]->show();
        box.show();
        look("picture " + std::to_string(k + 1));
        box.unload();
    }
}

// The new game's question over the main window, then the set-up's
// question on skill points left, over the set-up.
void SetupQuestion(testing_support::GameRig& rig, const Look& look)
{
    auto& g = rig.g();
    g.mainWindow->show();
    rig.platform.host.pushResponder([&look](platform::Form& box) {
        look("the new game's question");
        dynamic_cast<quindaro::MessageBox&>(box).Label4.click();  // «Empezar»
    });
    g.mainWindow->newGameEntry.click();
    g.careerSetup->Text1.setText("Ramón");
    g.careerSetup->Label1.click();  // the box is looked at as it comes up
}

// Each help topic of the main window in the message box.
void HelpTopics(testing_support::GameRig& rig, const Look&)
{
    auto& main = *rig.g().mainWindow;
    main.show();
    for (platform::Label& entry : main.helpEntries) {
        entry.click();  // the box is looked at as it comes up
    }
}

// Private life married, with a happy partner: every row of the private
// card filled.
void PrivateLifeMarried(testing_support::GameRig& rig, const Look&)
{
    auto& life = *rig.g().privateLifeScreen;
    auto& state = *rig.g().career.life;
    state.married = true;
    state.partner = "Lucía";
    state.satisfaction = 5;
    quindaro::SetPartnerMood(state);
    life.show();
}

// The depot's, the casino's and the shop's refusals, the longest of each
// kind, with the screen beneath.
void Refusals(testing_support::GameRig& rig, const Look&)
{
    auto& g = rig.g();
    auto& life = *g.privateLifeScreen;
    testing_support::PlantMoney(g, {.bank = 1000.5});
    life.show();
    life.Command2.click();
    auto& depot = *g.shareDepotScreen;
    for (const char* typed : {"", "0", "1000000", "3000000"}) {
        depot.Text1[3].setText(typed);
        depot.Command1[3].click();  // each box is looked at as it comes up
    }
    depot.Text1[3].setText("1000000");
    depot.Command2[3].click();
    depot.Command3.click();
    life.Command1[8].click();  // the castle
    life.Command1[0].click();
    auto& casino = *g.casinoScreen;
    for (const char* typed : {"x", "0", "100001", "5000"}) {
        casino.Text1.setText(typed);
        casino.Image1[0].click();
    }
}

}  // namespace

namespace layout_walk {

// A season end and the next season's start in leagues of 10, 18 and 20
// clubs, looked at before every action of the player.
void SeasonTurn(Walk& walk, const League& league)
{
    reliability::SoakPlayer player(league.seed, league.country, -1);
    auto& g = player.g();
    ASSERT_EQ(g.career.world->lastClubRow + 1, league.clubs);
    auto drawn = walk.draw(g.stage());
    player.onAction = [&](const std::string& action) {
        walk.look(*drawn, std::to_string(league.clubs) + " clubs, season " + std::to_string(player.season()) +
                              ", before \"" + action + "\"");
    };
    bool started = false;
    player.onSeasonStart = [&] { started = true; };
    EXPECT_TRUE(player.playUntil([&] { return started; }, 60000)) << player.lastActions();
    walk.look(*drawn, std::to_string(league.clubs) + " clubs, the new season");
}

// Every situation of a chance, each answer of its pair (the chip and the
// normal shot of a goal kick) and each answer of the pair that follows a
// good run (alone before the keeper), then a shot and its outcome.
void EveryChance(Walk& walk)
{
    using namespace chance_testing;
    for (int row = 0; row <= 22; ++row) {
        for (int answer : {0, 1}) {
            for (int then : {0, 1}) {
                Chance t;
                t.rig.platform.random.cycleAfterScript = true;
                auto drawn = walk.draw(t.g.stage());
                const std::string where = "chance row " + std::to_string(row) + ", answer " + std::to_string(answer);
                t.open(row);
                walk.look(*drawn, where);
                auto& cs = t.cs;
                const auto choose = [&](int k) {
                    for (auto* pair : {&cs.soloPair, &cs.counterPair, &cs.highBallPair, &cs.wingPair, &cs.offsidePair,
                                       &cs.quickFreeKickPair, &cs.keeperPair}) {
                        if ((*pair)[k].visible()) {
                            (*pair)[k].click();
                            return true;
                        }
                    }
                    return false;
                };
                choose(answer);
                if (cs.Option1[answer].visible()) cs.Option1[answer].setValue(true);
                if (cs.Check1.visible() && answer == 1) cs.Check1.setValue(1);
                if (cs.Check2.visible() && answer == 1) cs.Check2.setValue(1);
                walk.look(*drawn, where + ", answered");
                const bool followed = choose(then);
                if (followed) walk.look(*drawn, where + ", then " + std::to_string(then));
                if (cs.Image16[5].visible() && cs.Image16[5].enabled()) {
                    t.shoot(answer == 0 ? 5 : 0, 0.25, {answer == 0 ? 0.9 : 0.1});
                    walk.look(*drawn, where + ", shot");
                }
                if (!followed) break;  // no second pair: the other answer to it is the same walk
            }
        }
    }
}

// Half-time with the fans' demand and either answer of the coach, minute
// 70 bringing the player on, both verdicts of a shoot-out, and the match
// screen after a shoot-out and after extra time.
void BreakCards(Walk& walk)
{
    using namespace match_testing;
    struct Break {
        const char* where;
        int minute;
        const char* own;
        std::initializer_list<double> draws;
    };
    const Break breaks[] = {
        {"half-time, the coach ignores the fans", 45, "1", {0.5, 0.5}},
        {"half-time, the coach follows the fans", 45, "1", {0.5, 0.51}},
        {"minute 70, behind: on the pitch", 70, "0", {}},
    };
    for (const auto& b : breaks) {
        Ending t;
        auto drawn = walk.draw(t.g.stage());
        t.g.career.match->kickoffDone = 1;
        t.g.career.match->nextMinute = static_cast<std::int16_t>(b.minute);
        t.g.career.match->periodEnd = static_cast<std::int16_t>(b.minute);
        t.g.career.match->minuteTwips = 20;
        t.score(b.own, "0");
        testing_support::SetLineUp(t.g, "en el banquillo");
        t.g.career.record->fans = 9;
        t.quiet(1);
        t.draws(b.draws);
        t.m.start_Click();
        ASSERT_TRUE(t.inFront(t.hz)) << b.where;
        ASSERT_FALSE(t.hz.Label1.caption().empty()) << b.where;
        walk.look(*drawn, b.where);
    }
    for (double winner : {0.0, 0.9}) {
        Ending t;
        auto drawn = walk.draw(t.g.stage());
        t.g.career.week->kind = quindaro::MatchKind::Cup;
        t.playLastMinuteOfExtraTime("1", "1", {0.99, winner});
        ASSERT_TRUE(t.hz.Label3.visible());
        walk.look(*drawn, "shoot-out: " + t.hz.Label3.caption());
        // the match screen after it, its scale at the end of extra time
        t.hz.Command1.click();
        ASSERT_TRUE(t.inFront(t.m.form));
        walk.look(*drawn, "after the shoot-out: " + t.m.Label2[13].caption());
    }
    // A tie decided in extra time, its last line telling so.
    Ending t;
    auto drawn = walk.draw(t.g.stage());
    t.g.career.week->kind = quindaro::MatchKind::Cup;
    t.playLastMinuteOfExtraTime("2", "1");
    ASSERT_TRUE(t.inFront(t.m.form));
    walk.look(*drawn, "after extra time: " + t.m.Label2[13].caption());
}

// Every screen state above, each in a fresh career.
void ScreenStates(Walk& walk)
{
    const ScreenState states[] = {
        {"every screen", EveryScreen},
        {"the studio", Studio},
        {"the press", PressReports},
        {"shot practice", ShotPractice},
        {"the news page", LongestHeadlines},
        {"the tournament boards", TournamentBoards},
        {"the title screen", TitleWithoutMoves},
        {"the best-of table", WidestBestOf},
        {"the national page", NationalSeasons},
        {"the quit question", QuitQuestions},
        {"the message box", MessageBoxPictures},
        {"the help topics", HelpTopics},
        {"the set-up's question", SetupQuestion},
        {"the refusals", Refusals},
        {"private life, married", PrivateLifeMarried},
    };
    for (const auto& state : states) {
        testing_support::GameRig rig;
        rig.platform.random.cycleAfterScript = true;
        rig.startCareer();
        auto drawn = walk.draw(rig.g().stage());
        const std::string name = state.name;
        auto answer = rig.platform.host.defaultResponder;
        rig.platform.host.defaultResponder = [&, answer](platform::Form& box) {
            walk.look(*drawn, name + ", a box");
            answer(box);
        };
        state.reach(rig, [&](const std::string& what) { walk.look(*drawn, name + ": " + what); });
        walk.look(*drawn, name);
    }
}

}  // namespace layout_walk

namespace {

using layout_walk::Walk;

// Every check of the screens on one walk, each state looked at once: the
// layout, and the words of the shown screens (no placeholder, one address,
// the spelling, the counts, the scores). Each failure names its kind of check.
class Tour {
public:
    Tour()
    {
        for (auto& check : words_) walk.checks.push_back(check.get());
    }
    void expectClean()
    {
        walk.expectClean();
        for (auto& check : words_) check->expectClean();
    }
    Walk walk;

private:
    std::unique_ptr<layout_walk::TourCheck> words_[5] = {layout_walk::PlaceholderCheck(), layout_walk::AddressCheck(),
                                                         layout_walk::SpellingCheck(), layout_walk::CountCheck(),
                                                         layout_walk::ScoreCheck()};
};

class SeasonTour : public testing::TestWithParam<layout_walk::League> {};

TEST_P(SeasonTour, EveryActionOfASeasonTurn)
{
    Tour tour;
    layout_walk::SeasonTurn(tour.walk, GetParam());
    tour.expectClean();
}

INSTANTIATE_TEST_SUITE_P(Leagues, SeasonTour, testing::ValuesIn(layout_walk::kLeagues),
                         [](const auto& info) { return layout_walk::Named(info.param); });

TEST(ChanceTour, EverySituationAndAnswer)
{
    Tour tour;
    layout_walk::EveryChance(tour.walk);
    tour.expectClean();
}

// The card between the periods as the match leaves it.
TEST(BreakCardTour, MessagesAndShootOutVerdicts)
{
    Tour tour;
    layout_walk::BreakCards(tour.walk);
    tour.expectClean();
}

TEST(ScreenTour, EveryScreenStateTheScreenTestsReach)
{
    Tour tour;
    layout_walk::ScreenStates(tour.walk);
    tour.expectClean();
}

}  // namespace
