// The tournament boards as the match engine finds them, their button, and
// the season turnover's resets of the match screen; the national tournament
// a season end opens over the title screen, its matches and its end (its
// draw and line-up rules: national_tournament_test). The international club
// cup's board: inter_cup_screens_test; a match booked into either board:
// tournament_booking_screens_test.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "life/health_countdown.h"
#include "life/news_page_screen.h"
#include "match/full_time_fixture.h"
#include "platform/text.h"
#include "season/national_tournament.h"
#include "season/title_screen.h"
#include "season/tournament_presses.h"
#include "season/tournament_selection.h"
#include "state/league.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/record.h"
#include "state/score.h"
#include "state/season.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/national_words.h"
#include "training/training.h"

using quindaro::HealthWord;
using quindaro::HealthOfWord;

namespace {

// Both boards straight from a fresh rig, before any tournament. Rows 0 to 2 are the group rows,
// the only ones whose own side shows. From row 3 each row carries a knock-out round caption,
// hidden until drawn. Every score cell starts empty, and the winner line is hidden.
TEST(TournamentScreens, DesignState)
{
    testing_support::GameRig rig;
    auto& g = rig.g();
    struct Screen {
        quindaro::TournamentScreen& screen;
        int finalRow;
        std::vector<const char*> rounds;
    };
    // The national board's rows run 0 to 6 with four rounds, the club cup's 0 to 5 with three, so
    // the last entry of each list, "Final", lands on its finalRow.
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
        // Only rows below 3 show their own side at design time, and no opponent strength shows in
        // any row.
        for (int i = 0; i <= s.finalRow; ++i) {
            EXPECT_EQ(t.ownSides[i].visible(), i < 3) << t.name() << " row " << i;
            EXPECT_FALSE(t.opponentStrengths[i].visible());
            EXPECT_EQ(t.scores[i].caption(), "");
        }
        for (int i = 3; i <= s.finalRow; ++i) {
            // Row 3 maps to index 0: on the national board row 3 is "Octavos de final"; on the cup
            // it is "Cuartos de final".
            EXPECT_EQ(t.roundCaptions[i].caption(), s.rounds[static_cast<std::size_t>(i - 3)]);
            EXPECT_FALSE(t.roundCaptions[i].visible());
            EXPECT_EQ(t.sideDashes[i].caption(), "-");
        }
        // The control arrays end exactly at the design's bounds: no round caption for group row 2,
        // no own side past the final row, and indexing opponents one past it throws GameError.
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
                // Each score overwrites the last on the same row. The {10, 9} case checks that
                // two-digit goals come out whole, and every pass checks that redrawing replaces
                // the old text.
                testing_support::KeptRow(g.career, t, i).score = s.score;
                t.ShowStanding();
                EXPECT_EQ(t.scores[i].caption(), s.shown);
            }
            // Closing the kept state leaves the cell empty on the next redraw, even though a score
            // was the last thing written to that row.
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
    // A board is drawn from its kept state only: nothing set means no strength line and no group
    // dash. A side and one filled row bring back the strength and that row's dash alone.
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

        // Only row 1 gets sides, so row 0's dash must stay hidden while row 1's appears: a dash
        // follows its own row, not the board's side.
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
    // Members are built in declaration order: g binds into rig and wm into g. rig must stay first,
    // or g would refer to a rig not yet built.
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    quindaro::NationalTournamentScreen& wm = g.nationalTournamentScreen.object();

    // The baseline every setup case varies from: qualified in season 3, squad level 3, the flag at
    // league nation 5, and the title screen up as a season end leaves it.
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
    // True only for the stage's active form, not for every visible one.
    bool inFront(const platform::Form& f) { return g.stage().activeForm() == &f; }
};

// Season number, qualification and the American flag pick the tournament. In these cases seasons 3
// and 23 give the Eurocopa, and 7 with an American nation the Copa América. Seasons 9 and 25 give
// the Mundial whatever the flag. Seasons 1, 4, 26 and 27 give none, and so does any qualification
// other than "conseguida", even in season 3.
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
        // An empty tournament name means none is played.
        const bool plays = *c.tournament != '\0';
        if (plays) t.lowestDraws();  // no tournament draws nothing
        // The setup's result is handed to ShowSummer, which brings up the board or leaves the
        // title screen in front.
        quindaro::ShowSummer(g, quindaro::EnterNationalTournament(g.rules()));
        const std::string at = std::string(c.qualification) + " before season " + c.season;
        EXPECT_EQ(t.wm.tournamentName.caption(), c.tournament) << at;
        EXPECT_EQ(t.wm.isVisible(), plays) << at;
        EXPECT_TRUE(g.titleScreen.object().isVisible()) << at;
        // The title screen stays visible either way; the board takes the front only when a
        // tournament is played.
        EXPECT_TRUE(t.inFront(plays ? static_cast<platform::Form&>(t.wm) : g.titleScreen.object())) << at;
        // Entering the tournament leaves the qualification as it was.
        EXPECT_EQ(testing_support::Said(g.career.nationalTeam->qualification), c.qualification) << at;
        // A tournament must use up exactly the seven pushed draws, and no tournament must draw
        // nothing.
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


// Squad level 2 puts the player in the call-up and 1 leaves him out; only the player line differs
// between the two runs.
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
        // The flag comes from careerSetup's flag for league nation 5 and must not be empty.
        EXPECT_EQ(wm.Picture1.picture(), g.careerSetup->flag(5));
        EXPECT_FALSE(wm.Picture1.picture().empty());
        EXPECT_EQ(wm.nation.caption(), "Patria");
        EXPECT_EQ(wm.sideStrength.caption(), "Fuerza: 71");
        // All seven own-side cells read the nation, though the design shows only rows 0 to 2.
        for (int r = 0; r < 7; ++r) EXPECT_EQ(wm.ownSides[r].caption(), "Patria");
        EXPECT_EQ(wm.nextMatchNumber.caption(), "1");
        EXPECT_EQ(wm.nextOpponent.caption(), wm.opponents[0].caption());
        EXPECT_EQ(wm.nextOpponentStrength.caption(), "Fuerza: " + wm.opponentStrengths[0].caption());
        // Fitness is skill 5 and the total the planted 412, read as they stand.
        EXPECT_EQ(wm.fitness.caption(), "55");
        EXPECT_EQ(wm.skillTotal.caption(), "412");
        EXPECT_EQ(wm.headline.caption(), "Patria se prepara para el primer encuentro");
        EXPECT_EQ(wm.playerLine.caption(), kader == 2 ? "Nico está en la convocatoria." : "Nico no está en la convocatoria.");
        EXPECT_EQ(wm.Command1.caption(), "Ir al siguiente partido");
    }
}




// A tournament set up and shown, before the first press.
struct RunningTournament : SeasonEnd {
    // Trained and current skills are planted apart, with gain 0, so a press's training cost shows
    // in both. The draws are queued before setup uses them.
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
    // Built before the constructor body runs, like every member, so it wraps the match screen of
    // the same game.
    testing_support::MatchParts m{g};
};

// The first press starts match 1, and the line-up follows health: only a fit player starts and has
// a game counted. A stoppage's weeks count down by one per match, and health returns to "sano" at
// 0. The cycle's copy ends equal to the life's count: in "out of step copies" 4 and 1 both end at
// 0.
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
        // A case's weeks go into the life; the cycle gets its own value, which may differ.
        life.weeksOut = static_cast<std::int16_t>(std::stoi(c.weeks));
        t.g.career.cycle->weeksOut = static_cast<std::int16_t>(c.ausf);
        // Both counts start at 0, so "1" afterwards is exactly one game booked.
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

// Full training costs 5 fitness and 5 of the total, light training 2 each. Fitness 9 with full
// training costs nothing; so does being out of the squad, even at 60. For example, full from 10
// ends at 5, and the total goes 400 -> 395.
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
        // The two options exclude each other: setting light clears full.
        EXPECT_NE(t.wm.fullTraining[0].value(), t.wm.lightTraining.value());
        t.wm.Command1.click();
        EXPECT_EQ(testing_support::SkillText(t.g, 5), c.fitnessAfter) << c.what;
        EXPECT_EQ(testing_support::SkillText(t.g, 6), c.totalAfter) << c.what;
        // The week's commit of the trained skills keeps the cost.
        EXPECT_EQ(std::to_string(training.trained[5]), c.fitnessAfter) << c.what;
        EXPECT_EQ(std::to_string(training.trainedTotal()), c.totalAfter) << c.what;
        // The board's captions are checked only when a cost was paid.
        if (c.fitness != std::string(c.fitnessAfter)) {
            EXPECT_EQ(t.wm.fitness.caption(), c.fitnessAfter) << c.what;
            EXPECT_EQ(t.wm.skillTotal.caption(), c.totalAfter) << c.what;
        }
    }
}

// The total is reckoned from the skills. The first press takes 60/400 to 55/395, and raising skill
// 2 by 3 makes it 398. The second press costs 5 more, giving 50 and 393 (398 - 5), so the raised
// skill is kept through the press.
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

// Each press books the next row's opponent. Match n shows row n - 1 and strength 59 + n: n = 3
// gives Rival2 and "Fuerza: 62". The title and venue take "de la" for the Eurocopa and the Copa
// América, and "del" for the Mundial.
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
        // The news page is brought up first so the check below can show that a press hides it.
        t.g.newsPage->show();
        for (int r = 0; r < 7; ++r) {
            testing_support::KeptRow(t.g.career, wm, r).opponent = "Rival" + std::to_string(r);
            testing_support::KeptRow(t.g.career, wm, r).opponentStrength = 60 + r;
        }
        // The board is shown again before each press, as the match's end would bring it back.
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
        // After the last press the match screen waits at its start for the first half: no continue
        // button, and only it in front.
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
    // Leaves the kept state as a tournament played to the end would: seven 1-0 rows, all shown,
    // next match 8, a winner, and over. It also leaves the match screen as the engine does, with
    // goesOn 0 and its continue button hidden. Season and career counts at index 3 differ, 4/7
    // against 9/20, so a reset can be told apart from a copy.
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
        // The season break's own strength (58) differs from the next match's (71), so the close
        // can be seen restoring the club value.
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

// A trophy is booked only when the nation wins and the squad level is above 1. Squad level 1 in
// the Mundial books nothing, and neither does a rival's win. The Eurocopa and the Copa América
// both count as the continental cup at 40 points; the Mundial counts 60.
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
        // Both indices come from Trophy, so the checks read the same slots the booking writes.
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

// Closing a finished tournament draws nothing and puts the board back to its design state. It
// zeroes the season's national-team counts but keeps the career's, and writes the new season's
// news. The match screen goes back to a club week at matchday 0.
TEST(TournamentEnd, ResetsAndHandsBackToTheTitleScreen)
{
    FinishedTournament t;
    t.finish("Mundial", "Rival6");
    const std::size_t before = t.rig.platform.random.remaining();
    t.rig.rollTitles();  // the title page brought up draws the other leagues' season
    // Filled with -1 first, so any 0 afterwards can only come from the close.
    t.g.career.titles->championRow.fill(-1);
    t.wm.Command1.click();
    auto& g = t.g;
    auto& wm = t.wm;
    // The close uses no random draw.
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
    // The next match's own side and strength come back from the club and the season break: "Club
    // A" and 58, not the nation's 71.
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
    // Season 5 with a fresh qualification brings up the Mundial on the same board.
    g.career.record->season = 5;
    t.lowestDraws();
    quindaro::ShowSummer(g, quindaro::EnterNationalTournament(g.rules()));
    EXPECT_EQ(wm.tournamentName.caption(), "Mundial");
    EXPECT_EQ(wm.nextMatchNumber.caption(), "1");
    EXPECT_EQ(wm.points.caption(), "0");
    EXPECT_EQ(wm.Command1.caption(), "Ir al siguiente partido");
    // The knock-out rows and the winner from the last tournament stay hidden.
    EXPECT_FALSE(wm.ownSides[3].visible());
    EXPECT_FALSE(wm.winner.visible());
    EXPECT_TRUE(wm.nextOpponent.visible() && wm.nextMatchNumber.visible());  // the next match named again
    // and its training asked for again
    const platform::Control* const training[] = {&wm.Shape1, &wm.Label4[1], &wm.fullTraining[0], &wm.lightTraining};
    // The training box is drawn again for the first match.
    for (const platform::Control* c : training) EXPECT_TRUE(c->drawn()) << c->fullName();
    EXPECT_TRUE(t.inFront(wm));
}

}  // namespace

namespace {

// A whole European championship through the match engine: set up at the
// season end, seven matches won, the title booked, the title screen back.
TEST(NationalTournament, PlayedFromTheSeasonEndToTheTitleScreen)
{
    // A whole tournament through the real match engine, with all seven draws at 0. Only the three
    // group matches give points: 3 for a win and 1 for a draw, so 3 + 1 + 3 = 7. The club cup
    // test's 5 (3 + 1 + 1) reckons the same way.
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
    // Queued before setup, which uses these seven draws.
    t.draws({0, 0, 0, 0, 0, 0, 0});
    quindaro::ShowSummer(g, quindaro::EnterNationalTournament(g.rules()));

    auto& wm = *g.nationalTournamentScreen;
    const char* results[7][2] = {{"2", "0"}, {"1", "1"}, {"1", "0"}, {"2", "1"}, {"1", "0"}, {"3", "1"}, {"2", "0"}};
    for (int n = 0; n < 7; ++n) {
        ASSERT_TRUE(t.inFront(wm)) << "before match " << n + 1;
        EXPECT_EQ(wm.Command1.caption(), "Ir al siguiente partido");
        // Each press must bring the match screen to the front, with the player starting.
        wm.Command1.click();
        ASSERT_TRUE(t.inFront(m.form)) << "match " << n + 1;
        EXPECT_EQ(m.lineUpStatus.caption(), "titular");
        t.playLastMinute(results[n][0], results[n][1]);
        // The row just played shows the result as one text, own goals first.
        EXPECT_EQ(wm.scores[n].caption(), std::string(results[n][0]) + "-" + results[n][1]) << n;
    }
    EXPECT_EQ(wm.points.caption(), "7");
    ASSERT_TRUE(t.inFront(wm));
    EXPECT_EQ(wm.Command1.caption(), quindaro::kTournamentOverCaption);
    EXPECT_EQ(wm.winner.caption(), "Patria");
    // The career count includes all seven starts before the close.
    EXPECT_EQ(std::to_string(g.career.record->careerGames[3]), "7");

    // The closing press books the title and hands back to the title screen.
    wm.Command1.click();
    EXPECT_TRUE(t.inFront(g.titleScreen.object()));
    EXPECT_EQ(g.titleScreen->tournamentWinner.caption(), "Patria");
    EXPECT_EQ(g.titleScreen->tournamentName.caption(), "Campeón de la Eurocopa");
    EXPECT_EQ(g.career.score->trophyCount[static_cast<std::size_t>(quindaro::Trophy::ContinentalCup)], 1);
    EXPECT_EQ(g.career.score->trophyPoints[static_cast<std::size_t>(quindaro::Trophy::ContinentalCup)], 40);
    // The season's games go back to 0, and the next match's own strength returns to the club's 58.
    EXPECT_EQ(std::to_string(g.career.record->games[3]), "0");
    EXPECT_EQ(g.career.nextMatch->ownStrength.reckoned(), 58);
    EXPECT_EQ(testing_support::Said(g.career.nationalTeam->qualification), "*");
    EXPECT_TRUE(m.Command1.visible());
}

}  // namespace
