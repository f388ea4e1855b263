// The national-team screen: its record at the start, the qualification
// and the tournament ahead, loaded games among them, and the three
// contacts with the national coach.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/text.h"

#include "career/national_team.h"
#include "career/national_team_screen.h"
#include "career/season_calendar.h"
#include "frame/screen_frame.h"
#include "season/competition_resets.h"
#include "season/season_number.h"
#include "season/season_start.h"
#include "season/national_tournament.h"
#include "state/match_week.h"
#include "state/national_team.h"
#include "state/record.h"
#include "savegame/career_rig.h"
#include "savegame/shown_pages.h"
#include "support/game_rig.h"
#include "support/national_words.h"
#include "week/weekly_cycle.h"
#include "season_end_rig.h"

namespace {

// Reads the screen straight from the rig, with no show() call. It checks the start captions, the
// three contacts all enabled and visible, and that the arrays hold no third opponent label and no
// fourth contact button.
TEST(NationalTeamScreen, DesignState)
{
    testing_support::GameRig rig;
    auto& national = *rig.g().nationalTeamScreen;
    EXPECT_EQ(national.qualificationVerdict.caption(), "");  // no verdict yet
    EXPECT_EQ(national.teamStrength.caption(), "Fuerza: 68");
    EXPECT_EQ(national.team.caption(), "Aún sin valorar");
    EXPECT_EQ(national.nextMatchHeading.caption(), "");
    EXPECT_EQ(national.qualificationPoints.caption(), "0");
    // With no match set, the first opponent label carries the no-match text itself. The next
    // test's new-career case leaves the kept opponent as the rig made it.
    EXPECT_EQ(national.nextOpponent[0].caption(), "No hay partido esta semana");
    EXPECT_EQ(national.nextOpponent[1].caption(), "");
    // exists(2) being false means the opponent array holds indices 0 and 1 only.
    EXPECT_FALSE(national.nextOpponent.exists(2));
    EXPECT_EQ(national.coachAnswer.caption(), "");
    const char* contacts[] = {"Llamar al seleccionador",
                              "Reclamar en público un sitio en la selección",
                              "Dejar que tu entrenador hable con el seleccionador"};
    // The contacts appear in this order. Each starts enabled, and only a click disables one (see
    // ContactsAnswerAndMoveTheRating).
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(national.Command1[i].caption(), contacts[i]);
        EXPECT_TRUE(national.Command1[i].enabled());
        EXPECT_TRUE(national.Command1[i].visible());
    }
    EXPECT_FALSE(national.Command1.exists(3));
    // This rule line announces the once-a-season limit that the second click in
    // ContactsAnswerAndMoveTheRating checks.
    EXPECT_EQ(national.Label3[0].caption(), "Cada acción, solo una vez por temporada");
}

// The next-match box shows a match's kind, opponent and strength only in a
// week that has one; between matches it says only that there is none.
TEST(NationalTeamScreen, NextMatchBoxShowsAMatchOrThatThereIsNone)
{
    // Each case gives the kept opponent, the kind kept from a match and whether the week has a
    // match. The no-match cases keep a kind but hold a '-' or empty opponent, so the box is judged
    // with a stale kind still stored.
    const struct {
        const char* opponent;  // nagegner(0) as the week left it
        const char* kind;      // freund, kept from the last match
        bool match;
    } cases[] = {
        {"No hay partido esta semana", "", false},  // a new career
        {"-", "Partido amistoso", false},           // after a friendly
        {"-", "Partido de clasificación", false},
        {"", "Partido amistoso", false},
        {"Vecino", "Partido amistoso", true},
        {"Vecino", "Partido de clasificación", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opponent);
        testing_support::GameRig rig;
        auto& g = rig.g();
        auto& national = *g.nationalTeamScreen;
        auto& kept = *g.career.nationalTeam;
        // Only the new-career case keeps the rig's own opponent; every other case writes its own.
        if (std::string(c.opponent) != "No hay partido esta semana") kept.opponent = c.opponent;
        // The strength is '71' only in a match week and '-' otherwise, so a match case reads
        // 'Fuerza: 71' below.
        kept.opponentStrength = c.match ? "71" : "-";
        kept.match = testing_support::NationalMatchNamed(c.kind);
        // settle() after show() lets whatever the screen fills on showing run before any caption
        // is read.
        national.show();
        g.stage().settle();
        // Label1[3] heads the box. In a match week it says 'Próximo partido'. In any other week it
        // says the no-match text, and the kind, opponent and strength labels are hidden.
        EXPECT_EQ(national.Label1[3].caption(), c.match ? "Próximo partido" : "No hay partido esta semana");
        EXPECT_EQ(national.nextMatchHeading.visible(), c.match);
        EXPECT_EQ(national.nextOpponent[0].visible(), c.match);
        EXPECT_EQ(national.nextOpponent[1].visible(), c.match);
        // Captions are compared only in a match week; in the other weeks only the labels'
        // visibility is checked.
        if (c.match) {
            EXPECT_EQ(national.nextMatchHeading.caption(), c.kind);
            EXPECT_EQ(national.nextOpponent[0].caption(), c.opponent);
            EXPECT_EQ(national.nextOpponent[1].caption(), "Fuerza: 71");
        }
    }
}

// The verdict says what the nation reached, the qualification's tournament
// or none, under the season's competition.
TEST(NationalTeamScreen, VerdictSaysTheQualificationNotATitle)
{
    // Names are turned into values by the support helpers. The expected line names the tournament
    // the qualification leads to, so a tournament's season shows the same words as its
    // qualification season. The '*' verdict shows nothing.
    const struct {
        const char* competition;
        const char* verdict;  // as saved games keep it
        const char* shown;
    } cases[] = {
        {"Clasificación para la Eurocopa", "*", ""},
        {"Clasificación para la Eurocopa", "conseguida", "Clasificada para la Eurocopa"},
        {"Eurocopa", "conseguida", "Clasificada para la Eurocopa"},
        {"Eurocopa", "no conseguida", "No clasificada"},
        {"Clasificación para la Copa América", "conseguida", "Clasificada para la Copa América"},
        {"Copa América", "conseguida", "Clasificada para la Copa América"},
        {"Clasificación para el Mundial", "conseguida", "Clasificada para el Mundial"},
        {"Mundial", "conseguida", "Clasificada para el Mundial"},
        {"Mundial", "no conseguida", "No clasificada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.competition) + " / " + c.verdict);
        testing_support::GameRig rig;
        auto& g = rig.g();
        auto& national = *g.nationalTeamScreen;
        g.career.nationalTeam->competition = testing_support::CompetitionNamed(c.competition);
        g.career.nationalTeam->qualification = testing_support::QualificationNamed(c.verdict);
        national.show();
        g.stage().settle();
        // The season's competition is shown under its own name, whether it is a qualification or
        // the tournament.
        EXPECT_EQ(national.seasonCompetition.shownText(), c.competition);
        EXPECT_EQ(national.qualificationVerdict.shownText(), c.shown);
        // Both the rendered text and the caption are compared, so the two must agree.
        EXPECT_EQ(national.qualificationVerdict.caption(), c.shown);
    }
}

// The box under the next match through a qualification and the
// tournament's season after it: the points from the qualification's start,
// through the season's turn (which zeroes them in the career) to the
// tournament's season; from the verdict on, the tournament the nation will
// play or miss; after it, that none is ahead; the next qualification from
// nothing. The box always says more than its heading.
TEST(NationalTeamScreen, QualificationPointsAndTheTournamentAhead)
{
    // Each case holds one outcome: the points reached, the verdict and tournament line at the
    // verdict, and both again once the Eurocopa's own season has turned.
    const struct {
        int points;
        const char* verdict;
        const char* ahead;
        // once the Eurocopa's season has turned
        const char* verdictAfter;
        const char* aheadAfter;
    } cases[] = {
        {9, "Clasificada para la Eurocopa", "La selección jugará la Eurocopa.", "",
         "Ningún torneo a la vista por ahora."},
        {5, "No clasificada", "La selección no jugará la Eurocopa.", "No clasificada",
         "La selección no jugará la Eurocopa."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        testing_support::GameRig rig;
        rig.platform.random.cycleAfterScript = true;  // the season start's draws, not followed here
        rig.startCareer("Nico");
        rig.startTraining();
        auto& g = rig.g();
        auto& page = *g.nationalTeamScreen;
        auto& national = *g.career.nationalTeam;
        // Each step rebuilds the page through ShowNationalTeam. A null points or ahead means that
        // line is hidden, and for points its label Label1[4] as well. The heading keeps the
        // no-match text throughout, and at least one of the two lines must show.
        auto expectPage = [&](const char* step, const char* verdict, const char* points, const char* ahead) {
            SCOPED_TRACE(step);
            page.ShowNationalTeam();
            EXPECT_EQ(page.qualificationVerdict.caption(), verdict);
            EXPECT_EQ(page.Label1[4].visible(), points != nullptr);
            EXPECT_EQ(page.qualificationPoints.visible(), points != nullptr);
            if (points) {
                EXPECT_EQ(page.qualificationPoints.caption(), points);
            }
            EXPECT_EQ(page.tournamentAhead.visible(), ahead != nullptr);
            if (ahead) {
                EXPECT_EQ(page.tournamentAhead.caption(), ahead);
            }
            EXPECT_EQ(page.Label1[3].caption(), "No hay partido esta semana");
            EXPECT_TRUE(page.qualificationPoints.visible() || page.tournamentAhead.visible()) << "a box with its heading alone";
        };
        page.show();
        // In the first week there is no verdict, the points read 0 and there is no tournament
        // line.
        expectPage("the career's first week", "", "0", nullptr);
        // The points are written straight into the career and the matchday set to the verdict
        // matchday, so the judge below sees a finished qualification without any games being
        // played.
        national.qualifierPoints = c.points;
        g.career.week->matchday = quindaro::calendar::kQualificationVerdictMatchday;
        const std::string held = std::to_string(c.points);
        // Before judging, the held points show (e.g. "9" in the first case) without a verdict or a
        // tournament line.
        expectPage("the qualifiers played", "", held.c_str(), nullptr);
        // The judge turns the points into a verdict: 9 qualifies in these cases and 5 does not.
        // The tournament line shows from here on.
        quindaro::JudgeNationalQualification(g.rules());
        expectPage("the verdict", c.verdict, held.c_str(), c.ahead);
        // The season turns in one press: the competitions reset and the season number advances.
        season_testing::inOnePress(g, [&] {
            quindaro::ResetCompetitions(g.career);
            quindaro::AdvanceSeasonNumber(g.career);
        });
        // The turn zeroes qualifierPoints, yet the next step still expects the held number on the
        // page.
        ASSERT_EQ(national.qualifierPoints, 0);
        expectPage("the season's turn", c.verdict, held.c_str(), c.ahead);
        // Starting the new season moves the competition to the Eurocopa itself. The verdict, the
        // points and the tournament line stay as they were.
        quindaro::StartNewSeason(g.rules());
        ASSERT_EQ(national.competition, quindaro::NationalCompetition::EuroCup);
        expectPage("the Eurocopa's season", c.verdict, held.c_str(), c.ahead);
        EXPECT_EQ(page.seasonCompetition.caption(), "Eurocopa");
        // The Eurocopa's season turns; a qualified nation plays it.
        season_testing::inOnePress(g, [&] {
            quindaro::ResetCompetitions(g.career);
            quindaro::AdvanceSeasonNumber(g.career);
            // Only a qualified nation has its tournament closed. It then shows no verdict and
            // 'Ningún torneo', while a nation that missed keeps 'No clasificada' and its 'no
            // jugará' line.
            if (national.qualification == quindaro::Qualification::Qualified) quindaro::CloseNationalTournament(g.career);
        });
        // After the tournament's season, both cases lose the points line.
        expectPage("the Eurocopa's summer", c.verdictAfter, nullptr, c.aheadAfter);
        quindaro::StartNewSeason(g.rules());
        // The next season opens the World Cup qualification, starting from no verdict and 0
        // points.
        ASSERT_EQ(national.competition, quindaro::NationalCompetition::WorldCupQualifying);
        expectPage("the next qualification", "", "0", nullptr);
    }
}

// The saved file has no line for the ended qualification's points: the
// page file beside it keeps them. A load in the tournament's summer and in
// its season shows the verdict, the points and the tournament ahead, the
// file's points line staying at 0; the same file loaded without its page
// file, as an earlier version's save, shows no points line.
TEST(NationalTeamScreen, ALoadInTheTournamentsSummerOrSeasonShowsTheQualificationsPoints)
{
    // The same load is checked in the summer before StartNewSeason and in the tournament's season
    // after it.
    for (const bool seasonStarted : {false, true}) {
        SCOPED_TRACE(seasonStarted ? "the tournament's season" : "the tournament's summer");
        savegame_test::CareerRig rig;
        rig.platform.random.cycleAfterScript = true;
        rig.begin();
        auto& g = rig.g();
        auto& national = *g.career.nationalTeam;
        // 12 points at the verdict matchday give 'Clasificada para la Eurocopa', as expectPage
        // checks.
        national.qualifierPoints = 12;
        g.career.week->matchday = quindaro::calendar::kQualificationVerdictMatchday;
        quindaro::JudgeNationalQualification(g.rules());
        season_testing::inOnePress(g, [&] {
            quindaro::ResetCompetitions(g.career);
            quindaro::AdvanceSeasonNumber(g.career);
        });
        if (seasonStarted) {
            quindaro::StartNewSeason(g.rules());
            ASSERT_EQ(national.competition, quindaro::NationalCompetition::EuroCup);
        }
        auto& page = *g.nationalTeamScreen;
        // Each call shows the page, rebuilds it and hides it again, so every check starts from a
        // hidden page. points says whether the points line and its label are expected.
        auto expectPage = [&](bool points) {
            page.show();
            page.ShowNationalTeam();
            EXPECT_EQ(page.qualificationVerdict.caption(), "Clasificada para la Eurocopa");
            EXPECT_EQ(page.Label1[4].visible(), points);
            EXPECT_EQ(page.qualificationPoints.visible(), points);
            if (points) {
                EXPECT_EQ(page.qualificationPoints.caption(), "12");
            }
            EXPECT_TRUE(page.tournamentAhead.visible());
            EXPECT_EQ(page.tournamentAhead.caption(), "La selección jugará la Eurocopa.");
            // the main window's menu, uncovered
            page.hide();
        };
        // Before any save, the page shows 12 even though the season's turn has already zeroed
        // qualifierPoints.
        expectPage(true);

        const auto file = rig.dir() / "eurocopa.kvq";
        // The career is saved and loaded back from the same path, and the message confirms the
        // load.
        rig.save(file);
        rig.load(file);
        ASSERT_EQ(rig.messages.back().text, "Partida cargada desde «" + file.string() + "».");
        ASSERT_EQ(national.qualification, quindaro::Qualification::Qualified);
        // After loading, the career's points still read 0, so the 12 shown next is not taken from
        // qualifierPoints.
        EXPECT_EQ(national.qualifierPoints, 0);
        expectPage(true);

        // Only the page file beside the save is removed. The verdict and the tournament line still
        // show after this load, but the points line does not.
        std::filesystem::remove(quindaro::ShownPagesFile(file));
        rig.load(file);
        ASSERT_EQ(rig.messages.back().text, "Partida cargada desde «" + file.string() + "».");
        expectPage(false);
    }
}

// Each tournament as the box names it, with its article, whether the
// nation goes or not, from its qualification's verdict through its season.
TEST(NationalTeamScreen, TheTournamentAheadByName)
{
    // Each case sets a competition and a verdict by their shown names and expects the tournament
    // line, with the article that tournament takes.
    const struct {
        const char* competition;
        const char* verdict;  // as saved games keep it
        const char* ahead;
    } cases[] = {
        {"Clasificación para la Eurocopa", "conseguida", "La selección jugará la Eurocopa."},
        {"Eurocopa", "no conseguida", "La selección no jugará la Eurocopa."},
        {"Clasificación para la Copa América", "no conseguida", "La selección no jugará la Copa América."},
        {"Copa América", "conseguida", "La selección jugará la Copa América."},
        {"Clasificación para el Mundial", "conseguida", "La selección jugará el Mundial."},
        {"Mundial", "conseguida", "La selección jugará el Mundial."},
        {"Mundial", "no conseguida", "La selección no jugará el Mundial."},
        {"Mundial", "*", "Ningún torneo a la vista por ahora."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.competition) + " / " + c.verdict);
        testing_support::GameRig rig;
        auto& g = rig.g();
        auto& national = *g.career.nationalTeam;
        national.competition = testing_support::CompetitionNamed(c.competition);
        national.qualification = testing_support::QualificationNamed(c.verdict);
        // The matchday is fixed at 3 in every case.
        g.career.week->matchday = 3;
        // The rule is asked directly and then through the page, so the outlook and the screen must
        // give the same words.
        const quindaro::NationalOutlook outlook = quindaro::NationalOutlookOf(national, g.career.week->matchday);
        EXPECT_EQ(outlook.ahead, c.ahead);
        auto& page = *g.nationalTeamScreen;
        page.show();
        g.stage().settle();
        EXPECT_EQ(page.tournamentAhead.shownText(), c.ahead);
    }
}

// Contact 0 gains 1 above 0.3 and loses 1 at 0.3. Contact 1 does the reverse. Contact 2 loses 1
// above 0.3 and gains 2 at 0.3, taking 4 to 6.
TEST(NationalTeamScreen, ContactsAnswerAndMoveTheRating)
{
    // A draw above 0.3 gives the likely answer, 0.3 itself the other one.
    const struct {
        int index;
        double u;
        const char* answer;
        const char* nationalCoach;  // from 4
    } cases[] = {
        {0, 0.31, "El seleccionador agradece que quieras jugar con la selección.", "5"},
        {0, 0.3, "El seleccionador está enfadado porque todo el mundo lo llama.", "3"},
        {1, 0.31, "Al seleccionador le disgusta que uses la prensa para decir esas cosas.",
         "3"},
        {1, 0.3, "El seleccionador está contento de que quieras jugar con tu país.", "5"},
        {2, 0.31, "El seleccionador no deja que otros entrenadores se metan en su trabajo.", "3"},
        {2, 0.3,
         "El seleccionador escucha el consejo de tu entrenador y te sigue de cerca.",
         "6"},
    };
    for (const auto& c : cases) {
        testing_support::GameRig rig;
        auto& g = rig.g();
        auto& national = *g.nationalTeamScreen;
        national.show();
        g.career.record->nationalCoach = 4;
        rig.platform.random.push({c.u});
        // The reseed count is taken before the click, so the later check proves the click reseeded
        // at least once.
        const int reseeds = rig.platform.random.randomizeCalls;
        national.Command1[c.index].click();
        EXPECT_EQ(national.coachAnswer.caption(), c.answer) << c.index << " at " << c.u;
        EXPECT_EQ(std::to_string(g.career.record->nationalCoach), c.nationalCoach) << c.index << " at " << c.u;
        EXPECT_GT(rig.platform.random.randomizeCalls, reseeds);
        // Only the clicked contact is disabled; the other two stay open.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(national.Command1[i].enabled(), i != c.index) << c.index;
        // Once a season: a second click is not taken.
        national.Command1[c.index].click();
        // The second click leaves the rating as it was, e.g. still 5 after contact 0 at 0.31.
        EXPECT_EQ(std::to_string(g.career.record->nationalCoach), c.nationalCoach) << c.index;
    }
}

TEST(NationalTeamScreen, ContactRefreshesTheOpinion)
{
    // This is the opinion line the screen is designed with; a rating brought to 0 keeps it.
    const char* kDesign = "El seleccionador te considera un jugador del montón en la liga.";
    const struct {
        const char* nationalCoach;  // before contact 0 pleases the coach (+1)
        const char* after;
        const char* text;
        int image;  // 3: the neutral design picture stays
    } cases[] = {
        {"8", "9", "Al seleccionador le gustan los jugadores de tu clase.", 5},
        {"-1", "0", kDesign, 3},
        {"20", "21", "Al seleccionador le gustan los jugadores de tu clase.", 5},
        {"2.5", "3", "El seleccionador apenas te tiene en cuenta.", 2},
    };
    for (const auto& c : cases) {
        testing_support::GameRig rig;
        auto& g = rig.g();
        auto& national = *g.nationalTeamScreen;
        national.show();
        // The text goes through platform::val and a cast to int, which truncates, so '2.5' sets 2
        // and the click makes 3.
        g.career.record->nationalCoach = static_cast<int>(platform::val(c.nationalCoach));
        // 0.9 is above 0.3, so contact 0 adds 1 in every case.
        rig.platform.random.push({0.9});
        national.Command1[0].click();
        EXPECT_EQ(std::to_string(g.career.record->nationalCoach), c.after) << c.nationalCoach;
        // A rating of 0 keeps the design text and picture 3. Ratings of 9 and 21 share the same
        // text and picture 5, and 3 reads the 'apenas' text with picture 2.
        EXPECT_EQ(national.coachOpinion.caption(), c.text) << c.nationalCoach;
        EXPECT_EQ(national.Picture2.picture(), national.ImageList1.picture(c.image)) << c.nationalCoach;
    }
}

// A rating that lands on 0 does not refresh the opinion: the text and picture left by the earlier
// click stay.
TEST(NationalTeamScreen, OpinionAtZeroKeepsWhatWasShown)
{
    testing_support::GameRig rig;
    auto& g = rig.g();
    auto& national = *g.nationalTeamScreen;
    national.show();
    g.career.record->nationalCoach = 5;
    // Two draws are pushed, one for each click, and both are above 0.3.
    rig.platform.random.push({0.9, 0.9});
    national.Command1[1].click();  // 5 - 1 = 4
    EXPECT_EQ(national.coachOpinion.caption(), "El seleccionador apenas te tiene en cuenta.");
    // The rating is set to 1 by hand between the clicks, so contact 2's loss of 1 lands on 0.
    g.career.record->nationalCoach = 1;
    national.Command1[2].click();  // 1 - 1 = 0: unchanged
    EXPECT_EQ(std::to_string(g.career.record->nationalCoach), "0");
    EXPECT_EQ(national.coachOpinion.caption(), "El seleccionador apenas te tiene en cuenta.");
    // Picture 2, shown for the rating of 4, is still in place.
    EXPECT_EQ(national.Picture2.picture(), national.ImageList1.picture(2));
}

// Navigation icon 6 opens this screen. Its frame shows the name 'Nico' that startCareer gives
// here.
TEST(NationalTeamScreen, ReachedFromTheNavigationBar)
{
    testing_support::GameRig rig;
    rig.startCareer();
    auto& g = rig.g();
    testing_support::NavIcon(g.mainFrame(), 6).click();
    EXPECT_TRUE(g.nationalTeamScreen.object().isVisible());
    EXPECT_EQ(g.nationalTeamScreen.object().screenFrame().playerName.caption(), "Nico");
}

}  // namespace
