// The international club cup's board: each of its matches as the board and
// the match screen show them, and its close back at the season's first week
// (its draw: inter_cup_test).

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "career/season_words.h"
#include "life/health_countdown.h"
#include "life/news_page_screen.h"
#include "match/full_time_fixture.h"
#include "platform/text.h"
#include "season/inter_cup_screen.h"
#include "season/inter_cup_setup.h"
#include "season/national_tournament_screen.h"
#include "season/season_break_screen.h"
#include "season/title_screen.h"
#include "season/tournament_draw.h"
#include "state/league.h"
#include "state/match_kind.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/season_runs.h"
#include "state/skill.h"
#include "state/tournaments.h"
#include "state/week_cycle.h"
#include "support/game_rig.h"
#include "support/match_parts.h"
#include "support/match_sheet.h"
#include "support/national_words.h"
#include "support/tournament_kept.h"
#include "top/career_setup.h"
#include "training/skills.h"
#include "training/training.h"

using quindaro::HealthWord;
using quindaro::HealthOfWord;
using quindaro::Health;

namespace {

struct InterCup {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    quindaro::InterCupScreen& cup = *g.interCupScreen;

    // Pools of 40 clubs: "U<x>" for the Copa Intertoto and "A<x>" for the
    // Copa Interamericana, strength 40 + x.
    explicit InterCup(const char* country = "Alemania", const char* club = "Club A")
    {
        rig.startTraining();
        auto& pools = *g.career.pools;
        pools.interCupClubs = {};
        pools.americanCupClubs = {};
        for (int x = 0; x < 40; ++x) {
            pools.interCupClubs.names.push_back("U" + std::to_string(x));
            pools.interCupClubs.strengths.push_back(40 + x);
            pools.americanCupClubs.names.push_back("A" + std::to_string(x));
            pools.americanCupClubs.strengths.push_back(40 + x);
        }
        g.career.league->country = country;
        g.career.nextMatch->ownSide = club;
        g.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(71);
        g.career.profile->name = "Nico";
        g.career.profile->club = club;
        testing_support::PlantSkill(g, 5, 80.7);
        testing_support::PlantSkillTotal(g, 301, {5});
    }
    // The draw with one uniform value per row.
    void setUp(std::vector<double> draws)
    {
        for (double d : draws) rig.platform.random.push({d});
        quindaro::DrawInterCup(g.career, g.random());
        quindaro::ShowInterCup(g);
    }
    std::vector<std::string> opponents()
    {
        std::vector<std::string> v;
        for (int row = 0; row <= 5; ++row) v.push_back(cup.opponents[row].caption());
        return v;
    }
};




TEST(InterCupSetup, FirstMatchAndThePlayersValues)
{
    InterCup t("Holanda", "Club A");
    t.setUp({0.5, 0, 0, 0, 0, 0});
    auto& cup = t.cup;
    EXPECT_EQ(cup.nation.caption(), "Club A");
    EXPECT_EQ(cup.sideStrength.caption(), "Fuerza: 71");
    EXPECT_EQ(cup.nextMatchNumber.caption(), "1");
    EXPECT_EQ(cup.nextOpponent.caption(), "U34");
    EXPECT_EQ(cup.nextOpponentStrength.caption(), "Fuerza: 74");
    EXPECT_EQ(cup.fitness.caption(), "80");
    EXPECT_EQ(cup.skillTotal.caption(), "301");
    EXPECT_EQ(cup.headline.caption(), "El Club A se prepara para el primer encuentro");
    EXPECT_EQ(cup.playerLine.caption(), "Nico está listo para el estreno.");
    EXPECT_TRUE(cup.isVisible());
    EXPECT_EQ(t.g.stage().activeForm(), &cup);
    // the screen as every cup starts
    EXPECT_TRUE(cup.fullTraining[0].value());
    EXPECT_FALSE(cup.lightTraining[1].value());
    for (int row = 3; row <= 5; ++row) EXPECT_FALSE(cup.ownSides[row].visible()) << row;
    EXPECT_EQ(cup.Label2[35].caption(), "Entrenamiento");
    EXPECT_EQ(cup.Label2[36].caption(), "Diario Gol");
    EXPECT_EQ(cup.Label1[5].caption(), "¿Entrenar a máxima intensidad?");
    EXPECT_EQ(cup.scores[0].caption(), "");  // no score before the row is played
    EXPECT_EQ(cup.Label2[2].caption(), "-");
}

// The cup screen with its rows drawn, before match `number`.
struct CupMatch : InterCup {
    testing_support::MatchParts m{g};

    explicit CupMatch(int number = 1)
    {
        setUp({0, 0, 0, 0, 0, 0});
        testing_support::Kept(g.career, cup).nextMatch = number;
        g.career.record->coach = 10;
        testing_support::PlantTrainedTotal(g, 300);
        quindaro::Training(g.career).gain = 0;
        for (int c = 0; c < 4; ++c) {
            g.career.record->games[c] = 0;
            g.career.record->careerGames[c] = 4;
        }
        g.career.life->health = Health::Fit;
        g.career.life->weeksOut = 0;
        g.career.cycle->weeksOut = 0;
        g.career.nationalTeam->squadLevel = 0;
        m.Command1.show();
    }
    void next() { cup.Command1.click(); }
};

TEST(InterCupMatch, LineUpByTheSelectionScore)
{
    const struct {
        const char* coachRating;
        const char* total;
        int trainingGain;
        const char* status;
    } cases[] = {
        {"-3", "500", 2, "titular"},      // -2 + 5 + 2 = 5
        {"-3", "400", 2, "en el banquillo"},   // 4
        {"0", "100", 0, "en el banquillo"},    // 1
        {"1", "99", 0, "en la tribuna"},   // 0
        {"-20", "900", 0, "en la tribuna"},  // -10 + 9
        {"20", "0", -3, "titular"},       // 10 - 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.coachRating) + " " + c.total + " " + std::to_string(c.trainingGain));
        CupMatch t;
        t.g.career.record->coach = static_cast<int>(platform::val(c.coachRating));
        testing_support::PlantTrainedTotal(t.g, std::stoi(c.total));
        quindaro::Training(t.g.career).gain = static_cast<std::int16_t>(c.trainingGain);
        t.g.career.sheet->cameOnAt = 70;  // he came on late in the last match
        t.next();
        EXPECT_EQ(t.m.lineUpStatus.caption(), c.status);
        EXPECT_EQ(t.m.lineUpStatus.shownText(), c.status);  // as a starter, not since minute 70
        const bool played = std::string(c.status) == "titular";
        EXPECT_EQ(std::to_string(t.g.career.record->games[2]), played ? "1" : "0");
        EXPECT_EQ(std::to_string(t.g.career.record->careerGames[2]), played ? "5" : "4");
        EXPECT_EQ(std::to_string(t.g.career.record->games[0]), "0");
    }
}

TEST(InterCupMatch, InjuryAndSuspensionCountDown)
{
    const struct {
        const char* health;
        const char* weeks;
        const char* status;
        const char* healthAfter;
        const char* weeksAfter;
    } cases[] = {
        {"lesionado", "3", "lesionado", "lesionado", "2"},
        {"lesionado", "1", "lesionado", "sano", "0"},  // healed, still misses this match
        {"sancionado", "2", "sancionado", "sancionado", "1"},
        {"sancionado", "1", "sancionado", "sano", "0"},
        {"lesionado", "0", "lesionado", "sano", "0"},
        {"sancionado", "-1", "sancionado", "sano", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.health) + " " + c.weeks);
        CupMatch t;
        t.g.career.life->health = HealthOfWord(c.health).value();
        t.g.career.life->weeksOut = static_cast<std::int16_t>(std::stoi(c.weeks));
        t.g.career.cycle->weeksOut = static_cast<std::int16_t>(std::stoi(c.weeks));
        t.next();  // a score of 5: he would play
        EXPECT_EQ(t.m.lineUpStatus.caption(), c.status);
        EXPECT_EQ(HealthWord(t.g.career.life->health), c.healthAfter);
        EXPECT_EQ(std::to_string(t.g.career.life->weeksOut), c.weeksAfter);
        EXPECT_EQ(t.g.career.cycle->weeksOut, std::stoi(c.weeksAfter));
        // a match he misses is no game of his
        EXPECT_EQ(std::to_string(t.g.career.record->games[2]), "0");
        EXPECT_EQ(std::to_string(t.g.career.record->careerGames[2]), "4");
    }
}

// The charge comes off the skills as they stand, not off the figures the
// screen showed at the cup's start: what a goal or a match changed since
// counts, and the board shows what is left, charged or not.
TEST(InterCupMatch, TrainingCostsInTheNationalSquad)
{
    const struct {
        int kader;
        bool full;
        const char* fitness;
        const char* fitAfter;
        const char* totAfter;
    } cases[] = {
        {2, true, "10", "5", "295"},
        {2, false, "10", "8", "298"},
        {4, true, "60.5", "55", "295"},
        {2, true, "9", "9", "300"},
        {1, true, "50", "50", "300"},
        {0, false, "50", "50", "300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kader) + (c.full ? " Si " : " No ") + c.fitness);
        CupMatch t;
        t.cup.fitness.setCaption("77");  // the figures of the cup's start
        t.cup.skillTotal.setCaption("333");
        testing_support::PlantSkill(t.g, 5, c.fitness);
        testing_support::PlantSkillTotal(t.g, 300, {5});
        t.g.career.nationalTeam->squadLevel = static_cast<std::int16_t>(c.kader);
        if (!c.full) t.cup.lightTraining[1].setValue(true);
        EXPECT_EQ(t.cup.fullTraining[0].value(), c.full);
        t.next();
        EXPECT_EQ(t.cup.fitness.caption(), c.fitAfter);
        EXPECT_EQ(t.cup.skillTotal.caption(), c.totAfter);
        EXPECT_EQ(testing_support::SkillText(t.g, 5), c.fitAfter);
        EXPECT_EQ(testing_support::SkillText(t.g, 6), c.totAfter);
    }
}

// A chance missed in a cup match costs a skill point and the total with it,
// and the fitness falls: the board shows the skills as they stand when it
// comes up again, or is loaded afresh as after a saved game.
TEST(InterCupMatch, TheBoardShowsTheSkillsAsTheyStand)
{
    for (const bool afresh : {false, true}) {
        SCOPED_TRACE(afresh ? "loaded afresh" : "shown again");
        CupMatch t;
        ASSERT_EQ(t.cup.skillTotal.caption(), "301");
        t.g.matchForm().show();
        quindaro::AddToSkill(t.g.career, quindaro::Skill::Instinct, -1);
        quindaro::AddToSkill(t.g.career, quindaro::Skill::Fitness, -3);
        if (afresh) t.cup.unload();
        t.cup.show();
        EXPECT_EQ(t.cup.skillTotal.caption(), "297");
        EXPECT_EQ(t.cup.fitness.caption(), "77");
    }
}

TEST(InterCupMatch, TheMatchScreenTakesTheRow)
{
    CupMatch t(4);  // the quarter-final, row 3
    testing_support::Kept(t.g.career, t.cup).name = "Copa Interamericana";
    testing_support::SetCompetition(t.g, "Jornada");
    t.m.start.hide();
    t.m.hide();
    t.next();
    auto& m = t.m;
    // The round is said in the heading of a match that has one; the
    // strengths with their word.
    const char* header[7] = {"Copa Intertoto", "", "Club A", "U4", "Campo neutral", "Fuerza: 71", "Fuerza: 44"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(m.Label2[i].caption(), header[i]) << i;
    EXPECT_EQ(m.sheetRound(), "4");
    EXPECT_EQ(t.g.career.week->kind, quindaro::MatchKind::ClubCup);
    EXPECT_EQ(t.g.career.match->periodEnd, 45);
    EXPECT_EQ(t.g.career.week->matchday, 0);
    EXPECT_TRUE(m.start.visible());
    EXPECT_FALSE(m.Command1.visible());
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(t.g.stage().activeForm(), &m.form);
    EXPECT_TRUE(t.cup.isVisible());
    EXPECT_EQ(t.cup.nextMatchNumber.caption(), "5");
}

// The cup over after match `played`, the final (row 5) in it when reached.
struct CupEnd : CupMatch {
    CupEnd(const char* country, bool finalReached, const char* own, const char* opponent) : CupMatch(7)
    {
        g.career.league->country = country;
        g.career.runs->european = quindaro::EuropeanRun::ChampionsLeague;
        auto& kept = testing_support::Kept(g.career, cup);
        kept.rowsShown = finalReached ? 6 : 5;  // else out in the semi-final
        if (*own != '\0') kept.rows[5].score = quindaro::TournamentState::Score{std::stoi(own), std::stoi(opponent)};
        kept.rows[0].score = quindaro::TournamentState::Score{2, 1};
        kept.over = true;
        kept.winner = "Club A";
        cup.ShowStanding();
        testing_support::Kept(g.career, cup).points = 7;
        testing_support::Kept(g.career, cup).playerGoals = 3;
        g.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(99);  // a national match's strength
        g.career.nextMatch->ownSide = "Selección";
        g.career.week->matchday = 0;
        m.Command1.hide();
        testing_support::SetCompetition(g, "Copa Intertoto");
        m.hide();
    }
};

TEST(InterCupEnd, TheFinalDecidesTheEuropeanPlace)
{
    const struct {
        const char* country;
        bool finalReached;
        const char* own;
        const char* opponent;
        const char* wetin;
    } cases[] = {
        {"Alemania", true, "3", "2", "Copa UEFA"},
        {"Suiza", true, "1", "0", "Copa UEFA"},
        {"Italia", true, "10", "9", "Copa UEFA"},  // goals compare as numbers
        {"Italia", true, "9", "10", "Liga de Campeones"},
        {"España", true, "0", "2", "Liga de Campeones"},
        {"Alemania", false, "", "", "Liga de Campeones"},  // out before the final
        {"USA", true, "2", "1", "No clasificado"},
        {"Argentina", true, "5", "4", "No clasificado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.own + ":" + c.opponent);
        CupEnd t(c.country, c.finalReached, c.own, c.opponent);
        t.next();
        EXPECT_EQ(std::string(quindaro::EuropeanRunWord(t.g.career.runs->european)), c.wetin);
    }
}

TEST(InterCupEnd, BackToTheSeasonsFirstWeek)
{
    CupEnd t("Alemania", true, "3", "2");
    t.g.career.nationalTeam->goesOn = 0;
    t.g.career.sheet->opponent = "U36";  // the cup's last match
    t.g.career.sheet->round = 3;
    t.next();
    auto& g = t.g;
    auto& news = *g.newsPage;
    EXPECT_EQ(news.headline.caption(), "¡Comienza la nueva temporada!");
    EXPECT_EQ(news.Label2[0].caption(), "Diario Gol");
    EXPECT_EQ(news.lead.caption(), "Nico afronta con ilusión el nuevo curso.");
    EXPECT_EQ(news.secondLead.caption(), "");
    EXPECT_EQ(g.career.nextMatch->ownSide, "Club A");
    EXPECT_EQ(g.career.nextMatch->ownStrength.reckoned(), 71);
    auto& m = t.m;
    EXPECT_EQ(g.career.week->matchday, 0);
    EXPECT_EQ(m.sheetCompetition(), "Jornada");
    // no match on the sheet until the first week: not the cup's last rival
    EXPECT_EQ(g.career.sheet->round, 0);
    EXPECT_EQ(m.Label2[4].shownText(), "No hay partido esta semana");
    EXPECT_EQ(g.career.nationalTeam->goesOn, 1);  // the next tournament starts with the club in it
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(m.Command1.visible());
    // the match screen's activation turns "2" into the next week
    EXPECT_EQ(g.stage().activeForm(), &m.form);
    EXPECT_EQ(m.Command1.caption(), "Pasar a la semana siguiente");

    // the cup screen is gone; its next use starts from the design state
    auto& cup = t.cup;
    EXPECT_FALSE(cup.isLoaded());
    EXPECT_FALSE(cup.isVisible());
    EXPECT_EQ(cup.tournamentName.caption(), "");
    EXPECT_EQ(cup.nextMatchNumber.caption(), "1");
    EXPECT_EQ(cup.points.caption(), "0");
    EXPECT_EQ(cup.playerGoals.caption(), "0");
    EXPECT_EQ(cup.Command1.caption(), "Ir al siguiente partido");
    EXPECT_FALSE(cup.winner.visible());
    EXPECT_FALSE(cup.winnerCaption[7].visible());
    // the next cup's training is asked for again, on its panel
    const platform::Control* const training[] = {&cup.trainingPanel, &cup.Shape3[1], &cup.Label1[5], &cup.fullTraining[0],
                                                 &cup.lightTraining[1]};
    for (const platform::Control* c : training) EXPECT_TRUE(c->drawn()) << c->fullName();
    for (int row = 0; row <= 5; ++row) {
        EXPECT_EQ(cup.scores[row].caption(), "") << row;
        EXPECT_EQ(cup.ownSides[row].visible(), row < 3) << row;
    }
}

}  // namespace

