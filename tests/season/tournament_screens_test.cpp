// The tournament screens as the match engine finds them, their button, and
// the season turnover's resets of the match screen; the international club
// cup's screen, each of its matches and its close (its draw:
// inter_cup_test); the national tournament a season end opens over the
// title screen, its matches and its end (its draw and line-up rules:
// national_tournament_test). A match booked into either board as the
// board and the match screen show it (its rules: tournament_booking_test).

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "career/season_words.h"
#include "life/health_countdown.h"
#include "life/news_page_screen.h"
#include "match/booking_cases.h"
#include "match/full_time_fixture.h"
#include "match/tournament_booking.h"
#include "platform/error.h"
#include "platform/text.h"
#include "season/inter_cup_screen.h"
#include "season/inter_cup_setup.h"
#include "season/national_tournament.h"
#include "season/national_tournament_screen.h"
#include "season/national_tournament_setup.h"
#include "season/season_break_screen.h"
#include "season/title_screen.h"
#include "season/tournament_draw.h"
#include "season/tournament_presses.h"
#include "season/tournament_selection.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/skill.h"
#include "state/tournaments.h"
#include "state/week_cycle.h"
#include "state/world.h"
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

TEST(TournamentScreens, DesignState)
{
    testing_support::GameRig rig;
    auto& g = rig.g();
    struct Screen {
        quindaro::TournamentScreen& screen;
        int finalRow;
        std::vector<const char*> rounds;
    };
    const Screen screens[] = {
        {*g.nationalTournamentScreen, 6, {"Octavos de final", "Cuartos de final", "Semifinales", "Final"}},
        {*g.interCupScreen, 5, {"Cuartos de final", "Semifinales", "Final"}},
    };
    for (const auto& s : screens) {
        auto& t = s.screen;
        EXPECT_EQ(t.finalRow(), s.finalRow);
        EXPECT_EQ(t.nextMatchNumber.caption(), "1");
        EXPECT_EQ(t.points.caption(), "0");
        EXPECT_EQ(t.playerGoals.caption(), "0");
        EXPECT_EQ(t.tournamentName.caption(), "");
        EXPECT_EQ(t.Command1.caption(), "Ir al siguiente partido");
        EXPECT_EQ(t.winnerCaption[7].caption(), "Ganador:");
        EXPECT_FALSE(t.winnerCaption[7].visible());
        EXPECT_FALSE(t.winner.visible());
        for (int i = 0; i <= s.finalRow; ++i) {
            EXPECT_EQ(t.ownSides[i].visible(), i < 3) << t.name() << " row " << i;
            EXPECT_FALSE(t.opponentStrengths[i].visible());
            EXPECT_EQ(t.scores[i].caption(), "");
        }
        for (int i = 3; i <= s.finalRow; ++i) {
            EXPECT_EQ(t.roundCaptions[i].caption(), s.rounds[static_cast<std::size_t>(i - 3)]);
            EXPECT_FALSE(t.roundCaptions[i].visible());
            EXPECT_EQ(t.sideDashes[i].caption(), "-");
        }
        EXPECT_FALSE(t.roundCaptions.exists(2));
        EXPECT_FALSE(t.ownSides.exists(s.finalRow + 1));
        EXPECT_THROW(t.opponents[s.finalRow + 1], platform::GameError);
    }
}

// A played row's score reads «2-1» in one cell, the own side's goals
// first; a row not played shows nothing, no lone mark, also once the
// tournament is closed.
TEST(TournamentScreens, APlayedRowsScoreIsOneText)
{
    testing_support::GameRig rig;
    auto& g = rig.g();
    const struct {
        quindaro::TournamentState::Score score;
        const char* shown;
    } scores[] = {{{2, 1}, "2-1"}, {{0, 0}, "0-0"}, {{10, 9}, "10-9"}, {{1, 3}, "1-3"}};
    quindaro::TournamentScreen* screens[] = {&*g.nationalTournamentScreen, &*g.interCupScreen};
    for (quindaro::TournamentScreen* screen : screens) {
        auto& t = *screen;
        for (int i = 0; i <= t.finalRow(); ++i) {
            SCOPED_TRACE(t.scores[i].fullName());
            for (const auto& s : scores) {
                testing_support::KeptRow(g.career, t, i).score = s.score;
                t.ShowStanding();
                EXPECT_EQ(t.scores[i].caption(), s.shown);
            }
            quindaro::CloseTournamentStanding(testing_support::Kept(g.career, t));
            t.ShowStanding();
            EXPECT_EQ(t.scores[i].caption(), "");
        }
    }
}

// Before the draw the board names no side: no «Fuerza: 0» and no lone «-»
// in a group row; a drawn side and row bring them.
TEST(TournamentScreens, BeforeTheDrawNoStrengthNorDashStands)
{
    testing_support::GameRig rig;
    auto& g = rig.g();
    const struct {
        quindaro::TournamentScreen& screen;
        platform::ControlArray<platform::Label>& groupDashes;
    } screens[] = {{*g.nationalTournamentScreen, g.nationalTournamentScreen->Label5}, {*g.interCupScreen, g.interCupScreen->Label2}};
    for (const auto& s : screens) {
        auto& t = s.screen;
        SCOPED_TRACE(t.name());
        t.ShowStanding();
        EXPECT_FALSE(t.sideStrength.visible());
        for (int i = 0; i < quindaro::TournamentScreen::kFirstKnockOutRow; ++i) EXPECT_FALSE(s.groupDashes[i].visible());

        testing_support::Kept(g.career, t).side = "Alemania";
        testing_support::Kept(g.career, t).sideStrength = quindaro::RecordStrength::Of(68);
        testing_support::KeptRow(g.career, t, 1).side = "Alemania";
        testing_support::KeptRow(g.career, t, 1).opponent = "Austria";
        t.ShowStanding();
        EXPECT_TRUE(t.sideStrength.visible());
        EXPECT_FALSE(s.groupDashes[0].visible());
        EXPECT_TRUE(s.groupDashes[1].visible());
    }
}

// --- the national tournament ---------------------------------------------------


using quindaro::NationalTournamentStatus;

using quindaro::TournamentSelectionScore;

// A game at the season end: the title screen open, the nation qualified.
struct SeasonEnd {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    quindaro::NationalTournamentScreen& wm = g.nationalTournamentScreen.object();

    SeasonEnd()
    {
        rig.startTraining();
        g.careerSetup->hide();
        g.career.profile->name = "Nico";
        g.career.profile->club = "Club A";
        g.career.nationalTeam->nation = "Patria";
        g.career.nationalTeam->strength = 71;
        g.career.league->nation = 5;  // the nation's flag
        g.career.nationalTeam->qualification = testing_support::QualificationNamed("conseguida");
        g.career.record->season = 3;
        g.career.nationalTeam->squadLevel = 3;
        g.titleScreen->show();
    }
    // Seven draws, each the first position of its pot.
    void lowestDraws() { rig.platform.random.push({0, 0, 0, 0, 0, 0, 0}); }
    bool inFront(const platform::Form& f) { return g.stage().activeForm() == &f; }
};

TEST(NationalTournamentSetup, TheSeasonNumberAndQualificationChooseTheTournament)
{
    const struct {
        const char* qualification;
        const char* season;
        int american;
        const char* tournament;  // "" for none
    } cases[] = {
        {"conseguida", "3", 0, "Eurocopa"},
        {"conseguida", "23", 0, "Eurocopa"},
        {"conseguida", "7", 1, "Copa América"},
        {"conseguida", "9", 0, "Mundial"},
        {"conseguida", "9", 1, "Mundial"},
        {"conseguida", "25", 0, "Mundial"},
        {"conseguida", "4", 0, ""},
        {"conseguida", "26", 0, ""},
        {"conseguida", "27", 0, ""},
        {"conseguida", "1", 0, ""},
        {"no conseguida", "3", 0, ""},
        {"*", "5", 0, ""},
    };
    for (const auto& c : cases) {
        SeasonEnd t;
        auto& g = t.g;
        g.career.world->americanNation = static_cast<std::int16_t>(c.american);
        g.career.nationalTeam->qualification = testing_support::QualificationNamed(c.qualification);
        g.career.record->season = static_cast<int>(platform::val(c.season));
        const bool plays = *c.tournament != '\0';
        if (plays) t.lowestDraws();  // no tournament draws nothing
        quindaro::ShowSummer(g, quindaro::EnterNationalTournament(g.rules()));
        const std::string at = std::string(c.qualification) + " before season " + c.season;
        EXPECT_EQ(t.wm.tournamentName.caption(), c.tournament) << at;
        EXPECT_EQ(t.wm.isVisible(), plays) << at;
        EXPECT_TRUE(g.titleScreen.object().isVisible()) << at;
        EXPECT_TRUE(t.inFront(plays ? static_cast<platform::Form&>(t.wm) : g.titleScreen.object())) << at;
        EXPECT_EQ(testing_support::Said(g.career.nationalTeam->qualification), c.qualification) << at;
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u) << at;
        if (!plays) continue;
        // Row 0 from its pool's first position of the group's first pot.
        const auto& pools = *g.career.pools;
        const std::string tournament = c.tournament;
        const auto& pool = tournament == "Copa América" ? pools.americanNations
                           : tournament == "Mundial"    ? pools.worldNations
                                                        : pools.europeanNations;
        const std::size_t first = tournament == "Mundial" ? 30 : 20;
        EXPECT_EQ(t.wm.opponents[0].caption(), pool.names.at(first)) << at;
        EXPECT_EQ(t.wm.opponentStrengths[0].caption(), platform::numText(pool.strengths.at(first))) << at;
    }
}


TEST(NationalTournamentSetup, FillsTheScreenForTheFirstMatch)
{
    for (int kader : {2, 1}) {
        SeasonEnd t;
        auto& g = t.g;
        g.career.nationalTeam->squadLevel = static_cast<std::int16_t>(kader);
        testing_support::PlantSkill(g, 5, 55);
        testing_support::PlantSkillTotal(g, 412, {5});
        t.lowestDraws();
        quindaro::ShowSummer(g, quindaro::EnterNationalTournament(g.rules()));
        auto& wm = t.wm;
        EXPECT_EQ(wm.Picture1.picture(), g.careerSetup->flag(5));
        EXPECT_FALSE(wm.Picture1.picture().empty());
        EXPECT_EQ(wm.nation.caption(), "Patria");
        EXPECT_EQ(wm.sideStrength.caption(), "Fuerza: 71");
        for (int r = 0; r < 7; ++r) EXPECT_EQ(wm.ownSides[r].caption(), "Patria");
        EXPECT_EQ(wm.nextMatchNumber.caption(), "1");
        EXPECT_EQ(wm.nextOpponent.caption(), wm.opponents[0].caption());
        EXPECT_EQ(wm.nextOpponentStrength.caption(), "Fuerza: " + wm.opponentStrengths[0].caption());
        EXPECT_EQ(wm.fitness.caption(), "55");
        EXPECT_EQ(wm.skillTotal.caption(), "412");
        EXPECT_EQ(wm.headline.caption(), "Patria se prepara para el primer encuentro");
        EXPECT_EQ(wm.playerLine.caption(), kader == 2 ? "Nico está en la convocatoria." : "Nico no está en la convocatoria.");
        EXPECT_EQ(wm.Command1.caption(), "Ir al siguiente partido");
    }
}




// A tournament set up and shown, before the first press.
struct RunningTournament : SeasonEnd {
    RunningTournament()
    {
        g.career.record->nationalCoach = 16;  // 8 + total/100 + dif: plays
        testing_support::PlantTrained(g, 5, 60);
        testing_support::PlantTrainedTotal(g, 250, {5});
        quindaro::Training(g.career).gain = 0;
        testing_support::PlantSkill(g, 5, 60);
        testing_support::PlantSkillTotal(g, 400, {5});
        lowestDraws();
        quindaro::ShowSummer(g, quindaro::EnterNationalTournament(g.rules()));
    }
    testing_support::MatchParts m{g};
};

TEST(TournamentMatch, LineupAndWeeksOut)
{
    const struct {
        const char* what;
        const char* health;
        const char* weeks;
        int ausf;
        const char* status;  // the match's line-up status
        const char* healthAfter;
        const char* weeksAfter;
        int ausfAfter;
        const char* games;  // national-team games this season and career
    } cases[] = {
        {"fit", "sano", "0", 0, "titular", "sano", "0", 0, "1"},
        {"injured for three", "lesionado", "3", 3, "lesionado", "lesionado", "2", 2, "0"},
        {"last week of an injury", "lesionado", "1", 1, "lesionado", "sano", "0", 0, "0"},
        {"suspended for one", "sancionado", "1", 1, "sancionado", "sano", "0", 0, "0"},
        {"suspended for two", "sancionado", "2", 2, "sancionado", "sancionado", "1", 1, "0"},
        // weeks already run out: the countdown ends it at once
        {"injured at 0 weeks", "lesionado", "0", 0, "lesionado", "sano", "0", 0, "0"},
        {"out of step copies", "lesionado", "1", 4, "lesionado", "sano", "0", 0, "0"},
    };
    for (const auto& c : cases) {
        RunningTournament t;
        auto& life = *t.g.career.life;
        life.health = HealthOfWord(c.health).value();
        life.weeksOut = static_cast<std::int16_t>(std::stoi(c.weeks));
        t.g.career.cycle->weeksOut = static_cast<std::int16_t>(c.ausf);
        t.g.career.record->games[3] = 0;
        t.g.career.record->careerGames[3] = 0;
        t.g.career.sheet->cameOnAt = 45;  // he came on at half-time of the last match
        t.wm.Command1.click();
        EXPECT_EQ(t.m.lineUpStatus.caption(), c.status) << c.what;
        EXPECT_EQ(t.m.lineUpStatus.shownText(), c.status) << c.what;  // as a starter, not since the break
        EXPECT_EQ(HealthWord(life.health), c.healthAfter) << c.what;
        EXPECT_EQ(std::to_string(life.weeksOut), c.weeksAfter) << c.what;
        EXPECT_EQ(t.g.career.cycle->weeksOut, c.ausfAfter) << c.what;
        EXPECT_EQ(std::to_string(t.g.career.record->games[3]), c.games) << c.what;
        EXPECT_EQ(std::to_string(t.g.career.record->careerGames[3]), c.games) << c.what;
    }
}

TEST(TournamentMatch, TrainingCost)
{
    const struct {
        const char* what;
        int kader;
        bool full;
        const char* fitness;
        const char* fitnessAfter;
        const char* totalAfter;  // from 400
    } cases[] = {
        {"full action", 2, true, "10", "5", "395"},
        {"light", 2, false, "10", "8", "398"},
        {"too tired", 2, true, "9", "9", "400"},
        {"not in the squad", 1, true, "60", "60", "400"},
    };
    for (const auto& c : cases) {
        RunningTournament t;
        const auto& training = quindaro::Training(t.g.career);
        t.g.career.nationalTeam->squadLevel = static_cast<std::int16_t>(c.kader);
        testing_support::PlantSkill(t.g, 5, c.fitness);
        testing_support::PlantSkillTotal(t.g, 400, {5});
        testing_support::PlantTrained(t.g, 5, std::stoi(c.fitness));
        testing_support::PlantTrainedTotal(t.g, 400, {5});
        if (!c.full) t.wm.lightTraining.setValue(true);
        EXPECT_NE(t.wm.fullTraining[0].value(), t.wm.lightTraining.value());
        t.wm.Command1.click();
        EXPECT_EQ(testing_support::SkillText(t.g, 5), c.fitnessAfter) << c.what;
        EXPECT_EQ(testing_support::SkillText(t.g, 6), c.totalAfter) << c.what;
        // The week's commit of the trained skills keeps the cost.
        EXPECT_EQ(std::to_string(training.trained[5]), c.fitnessAfter) << c.what;
        EXPECT_EQ(std::to_string(training.trainedTotal()), c.totalAfter) << c.what;
        if (c.fitness != std::string(c.fitnessAfter)) {
            EXPECT_EQ(t.wm.fitness.caption(), c.fitnessAfter) << c.what;
            EXPECT_EQ(t.wm.skillTotal.caption(), c.totalAfter) << c.what;
        }
    }
}

TEST(TournamentMatch, ASkillWonInAMatchStaysInTheTotal)
{
    RunningTournament t;
    t.wm.Command1.click();  // 60 / 400 -> 55 / 395
    EXPECT_EQ(testing_support::SkillText(t.g, 6), "395");
    // A chance in the match raised a skill: the total follows.
    testing_support::PlantSkill(t.g, 2, std::stoi(testing_support::SkillText(t.g, 2)) + 3);
    EXPECT_EQ(testing_support::SkillText(t.g, 6), "398");
    t.wm.show();
    t.wm.Command1.click();
    EXPECT_EQ(testing_support::SkillText(t.g, 5), "50");
    EXPECT_EQ(testing_support::SkillText(t.g, 6), "393");
    EXPECT_EQ(t.wm.fitness.caption(), "50");
    EXPECT_EQ(t.wm.skillTotal.caption(), "393");
}

TEST(TournamentMatch, HeaderAndMatchNumber)
{
    const struct {
        const char* tournament;
        const char* title;
        const char* venue;
    } cases[] = {
        {"Eurocopa", "Partido de la Eurocopa", "Estadio de la Eurocopa"},
        {"Copa América", "Partido de la Copa América", "Estadio de la Copa América"},
        {"Mundial", "Partido del Mundial", "Estadio del Mundial"},
    };
    for (const auto& c : cases) {
        RunningTournament t;
        auto& wm = t.wm;
        testing_support::Kept(t.g.career, wm).name = c.tournament;
        t.g.newsPage->show();
        for (int r = 0; r < 7; ++r) {
            testing_support::KeptRow(t.g.career, wm, r).opponent = "Rival" + std::to_string(r);
            testing_support::KeptRow(t.g.career, wm, r).opponentStrength = 60 + r;
        }
        for (int n = 1; n <= 7; ++n) {
            wm.show();
            wm.Command1.click();
            EXPECT_EQ(t.m.Label2[0].caption(), c.title);
            EXPECT_EQ(t.m.Label2[4].caption(), c.venue);
            EXPECT_EQ(t.m.sheetRound(), std::to_string(n));
            EXPECT_EQ(t.m.Label2[2].caption(), "Patria");
            EXPECT_EQ(t.m.Label2[3].caption(), "Rival" + std::to_string(n - 1));
            EXPECT_EQ(t.m.Label2[5].caption(), "Fuerza: 71");
            EXPECT_EQ(t.m.Label2[6].caption(), "Fuerza: " + std::to_string(59 + n));
            EXPECT_EQ(wm.nextMatchNumber.caption(), std::to_string(n + 1));
        }
        EXPECT_EQ(t.g.career.week->kind, quindaro::MatchKind::NationalTeam);
        EXPECT_EQ(t.g.career.match->periodEnd, 45);
        EXPECT_FALSE(t.m.Command1.visible());
        EXPECT_TRUE(t.m.start.visible());
        EXPECT_TRUE(t.m.isVisible());
        EXPECT_FALSE(wm.isVisible());
        EXPECT_FALSE(t.g.newsPage.object().isVisible());
        EXPECT_TRUE(t.inFront(t.m.form));
    }
}

// The tournament over: the match engine has set the closing caption and the winner.
struct FinishedTournament : RunningTournament {
    void finish(const std::string& tournament, const std::string& winner)
    {
        quindaro::TournamentState& kept = testing_support::Kept(g.career, wm);
        kept.name = tournament;
        for (int r = 0; r < 7; ++r) testing_support::KeptRow(g.career, wm, r).score = quindaro::TournamentState::Score{1, 0};
        kept.rowsShown = 7;
        kept.points = 7;
        kept.playerGoals = 4;
        kept.nextMatch = 8;
        kept.winner = winner;
        kept.over = true;
        wm.ShowStanding();
        g.career.nationalTeam->goesOn = 0;
        m.Command1.hide();
        testing_support::SetCompetition(g, "Partido del Mundial");
        testing_support::SetRound(g, 7);
        testing_support::SetVenue(g, "Estadio del Mundial");
        g.career.seasonBreak->ownStrength = quindaro::RecordStrength::Of(58);
        g.career.nextMatch->ownSide = "Patria";
        g.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(71);
        g.career.nationalTeam->opponent = "Rival";
        g.career.nationalTeam->opponentStrength = "60";
        g.career.record->goals[3] = 4;
        g.career.record->careerGoals[3] = 9;
        g.career.record->games[3] = 7;
        g.career.record->careerGames[3] = 20;
        wm.show();
    }
};

TEST(TournamentEnd, TitleOnlyForAWinInTheSquad)
{
    const struct {
        const char* tournament;
        const char* winner;
        int kader;
        const char* euro;  // count, points
        const char* euroPoints;
        const char* world;
        const char* worldPoints;
        const char* heading;  // on the title screen
    } cases[] = {
        {"Eurocopa", "Patria", 2, "1", "40", "0", "0", "Campeón de la Eurocopa"},
        {"Mundial", "Patria", 4, "0", "0", "1", "60", "Campeón del mundo"},
        {"Copa América", "Patria", 2, "1", "40", "0", "0", "Campeón de la Copa América"},
        {"Mundial", "Patria", 1, "0", "0", "0", "0", "Campeón del mundo"},
        {"Eurocopa", "Rival6", 3, "0", "0", "0", "0", "Campeón de la Eurocopa"},
    };
    for (const auto& c : cases) {
        FinishedTournament t;
        t.g.career.nationalTeam->squadLevel = static_cast<std::int16_t>(c.kader);
        t.finish(c.tournament, c.winner);
        t.wm.Command1.click();
        const auto& score = *t.g.career.score;
        constexpr auto kEuro = static_cast<std::size_t>(quindaro::Trophy::ContinentalCup);
        constexpr auto kWorld = static_cast<std::size_t>(quindaro::Trophy::WorldCup);
        const std::string at = std::string(c.tournament) + " won by " + c.winner;
        EXPECT_EQ(platform::numText(score.trophyCount[kEuro]), c.euro) << at;
        EXPECT_EQ(platform::numText(score.trophyPoints[kEuro]), c.euroPoints) << at;
        EXPECT_EQ(platform::numText(score.trophyCount[kWorld]), c.world) << at;
        EXPECT_EQ(platform::numText(score.trophyPoints[kWorld]), c.worldPoints) << at;
        // The title screen names the winner either way.
        EXPECT_EQ(t.g.titleScreen->tournamentWinner.caption(), c.winner) << at;
        EXPECT_EQ(t.g.titleScreen->tournamentName.caption(), c.heading) << at;
        EXPECT_TRUE(t.g.titleScreen->tournamentWinner.visible()) << at;
        EXPECT_TRUE(t.g.titleScreen->tournamentName.visible()) << at;
    }
}

TEST(TournamentEnd, ResetsAndHandsBackToTheTitleScreen)
{
    FinishedTournament t;
    t.finish("Mundial", "Rival6");
    const std::size_t before = t.rig.platform.random.remaining();
    t.rig.rollTitles();  // the title page brought up draws the other leagues' season
    t.g.career.titles->championRow.fill(-1);
    t.wm.Command1.click();
    auto& g = t.g;
    auto& wm = t.wm;
    EXPECT_EQ(t.rig.platform.random.remaining(), before);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(g.career.titles->championRow[i], 0) << i;
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(wm.scores[r].caption(), "") << r;
        EXPECT_EQ(wm.ownSides[r].visible(), r < 3) << r;
        EXPECT_EQ(wm.opponents[r].visible(), r < 3) << r;
        EXPECT_EQ(wm.scores[r].visible(), r < 3) << r;
    }
    for (int r = 3; r < 7; ++r) {
        EXPECT_FALSE(wm.roundCaptions[r].visible()) << r;
        EXPECT_FALSE(wm.sideDashes[r].visible()) << r;
    }
    EXPECT_EQ(std::to_string(g.career.record->goals[3]), "0");
    EXPECT_EQ(std::to_string(g.career.record->games[3]), "0");
    EXPECT_EQ(std::to_string(g.career.record->careerGoals[3]), "9");
    EXPECT_EQ(std::to_string(g.career.record->careerGames[3]), "20");
    EXPECT_EQ(wm.Command1.caption(), "Ir al siguiente partido");
    EXPECT_EQ(g.career.news->headline, "¡Comienza la nueva temporada!");
    EXPECT_EQ(g.career.news->paper, "Diario Gol");
    EXPECT_EQ(g.career.news->lead, "Nico afronta con ilusión el nuevo curso.");
    EXPECT_EQ(g.career.news->lead2, "");
    EXPECT_EQ(g.career.nationalTeam->opponent.value_or(""), "-");
    EXPECT_EQ(g.career.nationalTeam->opponentStrength, "-");
    EXPECT_EQ(testing_support::Said(g.career.nationalTeam->qualification), "*");
    EXPECT_EQ(g.career.nextMatch->ownSide, "Club A");
    EXPECT_EQ(g.career.nextMatch->ownStrength.reckoned(), 58);
    EXPECT_TRUE(t.m.Command1.visible());
    EXPECT_EQ(t.g.career.nationalTeam->goesOn, 1);
    EXPECT_EQ(t.m.sheetCompetition(), "Jornada");
    EXPECT_EQ(t.m.sheetRound(), "0");
    EXPECT_EQ(t.m.Label2[4].caption(), "No hay partido esta semana");
    EXPECT_EQ(wm.tournamentName.caption(), "");
    EXPECT_EQ(wm.nextMatchNumber.caption(), "1");
    EXPECT_EQ(wm.winner.caption(), "");
    EXPECT_FALSE(wm.winner.visible());
    EXPECT_FALSE(wm.winnerCaption[7].visible());
    EXPECT_EQ(wm.playerGoals.caption(), "0");
    EXPECT_EQ(wm.points.caption(), "0");
    EXPECT_TRUE(g.titleScreen.object().isVisible());
    EXPECT_TRUE(t.inFront(g.titleScreen.object()));

    // The next tournament starts clean.
    g.career.nationalTeam->qualification = testing_support::QualificationNamed("conseguida");
    g.career.record->season = 5;
    t.lowestDraws();
    quindaro::ShowSummer(g, quindaro::EnterNationalTournament(g.rules()));
    EXPECT_EQ(wm.tournamentName.caption(), "Mundial");
    EXPECT_EQ(wm.nextMatchNumber.caption(), "1");
    EXPECT_EQ(wm.points.caption(), "0");
    EXPECT_EQ(wm.Command1.caption(), "Ir al siguiente partido");
    EXPECT_FALSE(wm.ownSides[3].visible());
    EXPECT_FALSE(wm.winner.visible());
    EXPECT_TRUE(wm.nextOpponent.visible() && wm.nextMatchNumber.visible());  // the next match named again
    // and its training asked for again
    const platform::Control* const training[] = {&wm.Shape1, &wm.Label4[1], &wm.fullTraining[0], &wm.lightTraining};
    for (const platform::Control* c : training) EXPECT_TRUE(c->drawn()) << c->fullName();
    EXPECT_TRUE(t.inFront(wm));
}

}  // namespace

namespace {

// A whole European championship through the match engine: set up at the
// season end, seven matches won, the title booked, the title screen back.
TEST(NationalTournament, PlayedFromTheSeasonEndToTheTitleScreen)
{
    match_testing::Ending t;
    auto& g = t.g;
    auto& m = t.m;
    m.hide();
    g.career.week->matchday = 0;
    g.career.profile->name = "Nico";
    g.career.nationalTeam->nation = "Patria";
    g.career.nationalTeam->strength = 71;
    g.career.nationalTeam->qualification = testing_support::QualificationNamed("conseguida");
    g.career.record->season = 3;
    g.career.record->nationalCoach = 16;
    testing_support::PlantTrainedTotal(g, 250);
    testing_support::PlantSkill(g, 5, 60);
    g.career.seasonBreak->ownStrength = quindaro::RecordStrength::Of(58);
    g.career.nationalTeam->squadLevel = 3;
    g.titleScreen->show();
    t.draws({0, 0, 0, 0, 0, 0, 0});
    quindaro::ShowSummer(g, quindaro::EnterNationalTournament(g.rules()));

    auto& wm = *g.nationalTournamentScreen;
    const char* results[7][2] = {{"2", "0"}, {"1", "1"}, {"1", "0"}, {"2", "1"}, {"1", "0"}, {"3", "1"}, {"2", "0"}};
    for (int n = 0; n < 7; ++n) {
        ASSERT_TRUE(t.inFront(wm)) << "before match " << n + 1;
        EXPECT_EQ(wm.Command1.caption(), "Ir al siguiente partido");
        wm.Command1.click();
        ASSERT_TRUE(t.inFront(m.form)) << "match " << n + 1;
        EXPECT_EQ(m.lineUpStatus.caption(), "titular");
        t.playLastMinute(results[n][0], results[n][1]);
        EXPECT_EQ(wm.scores[n].caption(), std::string(results[n][0]) + "-" + results[n][1]) << n;
    }
    EXPECT_EQ(wm.points.caption(), "7");
    ASSERT_TRUE(t.inFront(wm));
    EXPECT_EQ(wm.Command1.caption(), quindaro::kTournamentOverCaption);
    EXPECT_EQ(wm.winner.caption(), "Patria");
    EXPECT_EQ(std::to_string(g.career.record->careerGames[3]), "7");

    wm.Command1.click();
    EXPECT_TRUE(t.inFront(g.titleScreen.object()));
    EXPECT_EQ(g.titleScreen->tournamentWinner.caption(), "Patria");
    EXPECT_EQ(g.titleScreen->tournamentName.caption(), "Campeón de la Eurocopa");
    EXPECT_EQ(g.career.score->trophyCount[static_cast<std::size_t>(quindaro::Trophy::ContinentalCup)], 1);
    EXPECT_EQ(g.career.score->trophyPoints[static_cast<std::size_t>(quindaro::Trophy::ContinentalCup)], 40);
    EXPECT_EQ(std::to_string(g.career.record->games[3]), "0");
    EXPECT_EQ(g.career.nextMatch->ownStrength.reckoned(), 58);
    EXPECT_EQ(testing_support::Said(g.career.nationalTeam->qualification), "*");
    EXPECT_TRUE(m.Command1.visible());
}

// --- the international club cup ------------------------------------------------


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

namespace booking_screens {

using match_testing::TournamentEnding;
using quindaro::TournamentScreen;

using booking_cases::Path;
using booking_cases::kFirstRoundVerdicts;
using quindaro::Tournament;

TournamentScreen& ScreenOf(TournamentEnding& t, Tournament s)
{
    return s == Tournament::National ? static_cast<TournamentScreen&>(*t.g.nationalTournamentScreen) : *t.g.interCupScreen;
}

// A board's training box: the question, its options, the skills and the
// panel they stand on.
std::vector<const platform::Control*> TrainingBox(TournamentEnding& t, Tournament s)
{
    if (s == Tournament::National) {
        auto& wm = *t.g.nationalTournamentScreen;
        return {&wm.Shape1,     &wm.Frame1,     &wm.fullTraining[0],    &wm.lightTraining,        &wm.fitness,       &wm.skillTotal,
                &wm.Label4[0], &wm.Label4[1], &wm.Label4[2], &wm.Label4[3], &wm.Label4[4]};
    }
    auto& cup = *t.g.interCupScreen;
    return {&cup.trainingPanel, &cup.Shape3[1], &cup.Frame1,    &cup.fullTraining[0],   &cup.lightTraining[1],   &cup.fitness,
            &cup.skillTotal,           &cup.Label2[35], &cup.Label1[5], &cup.Label1[4], &cup.Label1[0], &cup.Label1[3]};
}

TEST(TournamentBookingScreens, TheBoardAndTheMatchScreenAfterABooking)
{
    // one of each path and outcome, from the booking's table
    // (tournament_booking_test)
    const booking_cases::Booking cases[] = {
        {Tournament::InterCup, 1, Path::NinetyMinutes, "0", "3", 0, 0, "El Club A pierde ante el Equipo0 por 0-3", "0", "3", 1,
         nullptr},
        {Tournament::National, 4, Path::NinetyMinutes, "2", "1", 0, 0,
         "Patria vence a Rival3 por 2-1 y pasa a la siguiente ronda", "2", "1", 4, nullptr},
        {Tournament::National, 5, Path::ExtraTime, "1", "2", 0, 0,
         "Patria cae en la prórroga ante Rival4 por 1-2 y queda fuera", "1", "2",
         -1, "Rival6"},
        {Tournament::InterCup, 5, Path::ExtraTime, "2", "1", 0, 0,
         "El Club A vence al Equipo4 en la prórroga por 2-1 y pasa a la siguiente ronda", "2", "1", 5, nullptr},
        {Tournament::InterCup, 4, Path::Penalties, "0", "0", 0.75, 0.1,
         "El Club A pasa a la siguiente ronda en los penaltis ante el Equipo3", "4", "3", 4, nullptr},
        {Tournament::National, 7, Path::Penalties, "1", "1", 0.75, 0.9,
         "Patria pierde la final en los penaltis ante Rival6", "4", "5", -1, "Rival6"},
    };
    for (const auto& c : cases) {
        TournamentEnding t;
        const bool national = c.screen == Tournament::National;
        national ? t.nationalTournament() : t.interCup();
        auto& screen = ScreenOf(t, c.screen);
        t.atMatch(screen, national ? 3 : 4, c.match);
        const std::string label = screen.name() + " match " + std::to_string(c.match) + " " + c.own + ":" + c.opponent;
        switch (c.path) {
        case Path::NinetyMinutes: t.playLastMinute(c.own, c.opponent); break;
        case Path::ExtraTime: t.playLastMinuteOfExtraTime(c.own, c.opponent); break;
        case Path::Penalties:
            // the loser's penalties: r * 4 rounded half to even; the
            // winner: up to 0.5 the own side
            t.playLastMinuteOfExtraTime(c.own, c.opponent, {c.penalties, c.winner});
            ASSERT_EQ(t.hz.Label5.caption(), "Tanda de penaltis") << label;
            t.hz.Command1.click();
            break;
        }
        const int row = c.match - 1;
        EXPECT_EQ(screen.headline.caption(), c.headline) << label;
        // the row's score in one cell, as the papers print it; a shoot-out's
        // totals say they hold the penalties
        const std::string shootOut = c.path == Path::Penalties ? " (pen.)" : "";
        EXPECT_EQ(screen.scores[row].caption(), std::string(c.rowOwn) + "-" + c.rowOpponent + shootOut) << label;
        EXPECT_TRUE(screen.isVisible()) << label;
        EXPECT_TRUE(t.inFront(screen)) << label;
        EXPECT_EQ(t.m.ownScore.caption(), "0") << label;
        EXPECT_EQ(t.m.opponentScore.caption(), "0") << label;
        // The match screen behind the board: after a shoot-out it ends on
        // the extra time played out.
        const bool extraTimeScale = c.path == Path::Penalties;
        EXPECT_EQ(t.m.Label2[9].caption(), extraTimeScale ? "105" : "45") << label;
        EXPECT_EQ(t.m.Label2[11].caption(), extraTimeScale ? "120" : "90") << label;
        EXPECT_EQ(t.g.career.match->nextMinute, 1) << label;
        EXPECT_TRUE(t.m.Command1.visible()) << label;
        EXPECT_EQ(t.m.isVisible(), c.path != Path::ExtraTime) << label;
        // No row after the next one is opened; none but the played one is scored.
        for (int i = 0; i <= screen.finalRow(); ++i) {
            if (i != row) {
                EXPECT_EQ(screen.scores[i].caption(), "") << label << " row " << i;
            }
            if (i > row + 1 && i >= 3) {
                EXPECT_FALSE(screen.ownSides[i].visible()) << label << " row " << i;
                EXPECT_FALSE(screen.sideDashes[i].visible()) << label << " row " << i;
                EXPECT_FALSE(screen.scores[i].visible()) << label << " row " << i;
            }
        }
        if (c.nextRow >= 0) {
            EXPECT_EQ(t.g.career.nationalTeam->goesOn, 1) << label;
            EXPECT_EQ(screen.Command1.caption(), "Ir al siguiente partido") << label;
            EXPECT_EQ(screen.nextOpponent.caption(), screen.opponents[c.nextRow].caption()) << label;
            EXPECT_EQ(screen.nextOpponentStrength.caption(), "Fuerza: " + std::to_string(60 + c.nextRow)) << label;
            EXPECT_TRUE(screen.opponents[c.nextRow].visible()) << label;
            EXPECT_TRUE(screen.nextOpponent.visible() && screen.nextMatchNumber.visible()) << label;
            for (const platform::Control* training : TrainingBox(t, c.screen)) {
                EXPECT_TRUE(training->drawn()) << label << " " << training->fullName();
            }
            if (c.nextRow >= 3) {
                // The whole knock-out row: round, sides, the "-" between
                // them, and its score's cell, empty until it is played.
                for (auto* shown : {&screen.roundCaptions[c.nextRow], &screen.ownSides[c.nextRow], &screen.sideDashes[c.nextRow],
                                    &screen.scores[c.nextRow]}) {
                    EXPECT_TRUE(shown->visible()) << label << " " << shown->name();
                }
                EXPECT_EQ(screen.sideDashes[c.nextRow].caption(), "-") << label;
                EXPECT_EQ(screen.scores[c.nextRow].caption(), "") << label;
            }
            EXPECT_FALSE(screen.winner.visible()) << label;
        } else {
            EXPECT_EQ(t.g.career.nationalTeam->goesOn, 0) << label;
            EXPECT_EQ(screen.Command1.caption(), quindaro::kTournamentOverCaption) << label;
            EXPECT_EQ(screen.winner.caption(), c.winnerName) << label;
            EXPECT_TRUE(screen.winner.visible()) << label;
            EXPECT_TRUE(screen.winnerCaption[7].visible()) << label;
            // no next match to number or name
            for (const platform::Label* next : {&screen.Label2[30], &screen.nextMatchNumber, &screen.Label3, &screen.nextOpponent,
                                                &screen.nextOpponentStrength}) {
                EXPECT_FALSE(next->visible()) << label << " " << next->fullName();
            }
            // nor a match to train for
            for (const platform::Control* training : TrainingBox(t, c.screen)) {
                EXPECT_FALSE(training->drawn()) << label << " " << training->fullName();
            }
        }
    }
}

// A level knock-out match goes to extra time: nothing is booked yet.
TEST(TournamentBookingScreens, LevelKnockOutMatchGoesToExtraTime)
{
    for (int kind : {3, 4}) {
        TournamentEnding t;
        kind == 3 ? t.nationalTournament() : t.interCup();
        auto& screen = kind == 3 ? static_cast<TournamentScreen&>(*t.g.nationalTournamentScreen) : *t.g.interCupScreen;
        t.atMatch(screen, kind, 5);
        testing_support::Kept(t.g.career, screen).headline = "antes";
        t.g.career.week->playerGoals = 1;
        t.playLastMinute("2", "2");
        EXPECT_EQ(t.hz.Label5.caption(), "Prórroga");
        EXPECT_EQ(t.hz.homeGoals.caption(), "2");
        EXPECT_TRUE(t.inFront(t.hz));
        EXPECT_TRUE(t.m.isVisible());
        EXPECT_EQ(t.g.career.match->periodEnd, 30);
        EXPECT_EQ(t.barTwips(), 15);
        EXPECT_EQ(screen.kept().headline, "antes");
        EXPECT_EQ(screen.scores[4].caption(), "");
        EXPECT_EQ(t.m.ownScore.caption(), "2");
        EXPECT_EQ(t.g.career.week->playerGoals, 1);
        // The extra time starts from the screen between the periods.
        t.quiet(30);
        t.draws({0.75, 0.2});  // still level after 30 minutes: penalties
        t.hz.Command1.click();
        EXPECT_EQ(t.m.Label2[11].caption(), "120");
        EXPECT_EQ(t.hz.Label5.caption(), "Tanda de penaltis");
    }
}

// After the third first-round match the points decide, in the message box.
TEST(TournamentBookingScreens, FirstRoundVerdictInTheMessageBox)
{
    for (const auto& c : kFirstRoundVerdicts) {
        TournamentEnding t;
        c.national ? t.nationalTournament() : t.interCup();
        auto& screen = c.national ? static_cast<TournamentScreen&>(*t.g.nationalTournamentScreen) : *t.g.interCupScreen;
        t.atMatch(screen, c.national ? 3 : 4, 3);
        testing_support::Kept(t.g.career, screen).points = std::stoi(c.pointsBefore);
        t.playLastMinute(c.own, c.opponent);
        ASSERT_EQ(t.rig.messages.size(), 1u) << c.text;
        // The club cup goes by its name: «Copa» alone is the national cup's.
        EXPECT_EQ(t.rig.messages[0].title, c.national ? "Selección nacional" : "Copa Intertoto");
        EXPECT_EQ(t.rig.messages[0].text, c.text);
        EXPECT_EQ(t.rig.messages[0].picture, 6);
        EXPECT_EQ(t.g.career.nationalTeam->goesOn, c.goesOn ? 1 : 0) << c.text;
        EXPECT_EQ(screen.ownSides[3].visible(), c.goesOn) << c.text;
        EXPECT_EQ(screen.sideDashes[3].visible(), c.goesOn) << c.text;
        EXPECT_EQ(screen.scores[3].visible(), c.goesOn) << c.text;
        EXPECT_EQ(screen.Command1.caption(), c.goesOn ? std::string_view("Ir al siguiente partido") : quindaro::kTournamentOverCaption) << c.text;
        if (c.goesOn) {
            EXPECT_EQ(screen.nextOpponent.caption(), screen.opponents[3].caption());
        }
        if (!c.goesOn) {
            EXPECT_EQ(screen.winner.caption(), screen.opponents[screen.finalRow()].caption());
        }
    }
}

// The whole cup through the screen's button: each press sets up the row
// booked next, and the closing button closes the cup.
TEST(TournamentBookingScreens, CupPlayedThroughItsButton)
{
    TournamentEnding t;
    t.interCup();
    auto& cup = *t.g.interCupScreen;
    testing_support::Kept(t.g.career, cup).sideStrength = quindaro::RecordStrength::Of(55);
    const char* scores[6][2] = {{"1", "0"}, {"1", "1"}, {"0", "0"}, {"3", "1"}, {"2", "0"}, {"1", "0"}};
    for (int n = 1; n <= 6; ++n) {
        cup.Command1.click();
        EXPECT_EQ(t.m.Label2[0].caption(), "Copa Intertoto");
        EXPECT_EQ(t.m.sheetRound(), std::to_string(n));
        EXPECT_EQ(t.m.Label2[3].caption(), "Equipo" + std::to_string(n - 1));
        EXPECT_EQ(t.m.Label2[5].caption(), "Fuerza: 55");
        EXPECT_EQ(t.m.Label2[6].caption(), "Fuerza: " + std::to_string(59 + n));
        EXPECT_EQ(t.g.career.week->kind, quindaro::MatchKind::ClubCup);
        EXPECT_TRUE(t.m.start.visible());
        EXPECT_EQ(cup.nextMatchNumber.caption(), std::to_string(n + 1));
        t.playLastMinute(scores[n - 1][0], scores[n - 1][1]);
    }
    EXPECT_EQ(cup.points.caption(), "5");
    EXPECT_EQ(cup.headline.caption(), "El Club A gana el título tras vencer al Equipo5 por 1-0");
    EXPECT_EQ(cup.Command1.caption(), quindaro::kTournamentOverCaption);
    cup.Command1.click();
    EXPECT_EQ(t.g.career.nationalTeam->goesOn, 1);
    // back at matchday 0, where the cup's end offers the season's first week
    EXPECT_EQ(t.g.career.week->matchday, 0);
    EXPECT_EQ(t.m.Command1.caption(), "Pasar a la semana siguiente");
    EXPECT_FALSE(cup.isLoaded());
    EXPECT_TRUE(t.m.isVisible());
}

// Either board coming up shows the fitness and the skill total as they
// stand, and writes nothing of the career.
TEST(TournamentBoard, ComingUpShowsTheSkillsAndWritesNothing)
{
    for (const Tournament s : {Tournament::National, Tournament::InterCup}) {
        SCOPED_TRACE(s == Tournament::National ? "national tournament" : "club cup");
        testing_support::GameRig rig;
        rig.startCareer();
        auto& g = rig.g();
        testing_support::PlantSkill(g, 5, 77);  // fitness
        testing_support::PlantSkillTotal(g, 310, {5});
        const quindaro::Career before = g.career;
        TournamentScreen& board = s == Tournament::National ? static_cast<TournamentScreen&>(*g.nationalTournamentScreen)
                                                        : *g.interCupScreen;
        board.show();
        g.stage().settle();
        EXPECT_TRUE(g.career == before) << "the board's activation wrote into the career";
        const auto& fitness = s == Tournament::National ? g.nationalTournamentScreen->fitness : g.interCupScreen->fitness;
        const auto& total = s == Tournament::National ? g.nationalTournamentScreen->skillTotal : g.interCupScreen->skillTotal;
        EXPECT_EQ(fitness.caption(), "77");
        EXPECT_EQ(total.caption(), "310");
    }
}

}  // namespace booking_screens
