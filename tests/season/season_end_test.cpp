// The season end through the break screen's button: the counters start
// again, the season's titles are decided, the season number counts up and
// the title screen follows (the rules: season_end_titles_test); the winter
// break's press, its training choice (the rules: break_training_test); and
// the season-end offer on the break screen (its rule: transfer_offers_test).

#include <gtest/gtest.h>

#include "career/season_words.h"
#include "platform/text.h"

#include <string>
#include <vector>

#include "career/league.h"
#include "season/break_training.h"
#include "season/career_end.h"
#include "season/national_tournament_screen.h"
#include "season/season_break_screen.h"
#include "season/title_screen.h"
#include "season_rig.h"
#include "state/cups.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/news.h"
#include "state/national_team.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/season.h"
#include "state/season_runs.h"
#include "state/week_cycle.h"
#include "state/world.h"
#include "support/game_rig.h"
#include "support/match_parts.h"
#include "support/match_sheet.h"
#include "support/national_words.h"
#include "top/career_setup.h"
#include "training/career_score_screen.h"
#include "training/skills.h"
#include "training/training.h"
#include "week/week_rig.h"

using quindaro::Health;

namespace {

struct SeasonEndRig {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    std::string club;
    SeasonEndRig()
    {
        rig.startCareer("Nico");
        rig.startTraining();
        club = g.career.profile->club;
    }
    std::string scorer(int k) { return g.career.record->rankedNames.at(k); }
};

TEST(SeasonEnd, ThePressClosesTheSeasonAndShowsTheTitleScreen)
{
    SeasonEndRig t;
    auto& g = t.g;
    testing_support::MatchParts m{g};
    g.career.week->matchday = 37;
    testing_support::SetOpponent(g, "Rival");
    g.career.nextMatch->opponent = "Rival";
    g.career.life->health = Health::Suspended;
    g.career.titles->startOpen = false;  // as the last season start left it
    season_testing::OpenBreak(g, false);
    g.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(66);
    g.career.seasonBreak->verdict = quindaro::BoardVerdictKind::Content;
    g.seasonBreakScreen->ShowBoardVerdict();
    ASSERT_NE(g.seasonBreakScreen->boardVerdict.caption(), "");
    quindaro::ShowSeasonEndTables(g);
    season_testing::PushSeasonEndDraws(t.rig);

    g.seasonBreakScreen->Command1.click();

    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    // The board's verdict is spent, and the break screen says so.
    EXPECT_EQ(g.career.seasonBreak->verdict, quindaro::BoardVerdictKind::None);
    EXPECT_EQ(g.seasonBreakScreen->boardVerdict.caption(), "");
    EXPECT_EQ(std::to_string(g.career.record->season), "2");
    EXPECT_EQ(g.career.week->matchday, 0);
    EXPECT_EQ(m.sheetOpponent(), "-");
    EXPECT_EQ(g.career.nextMatch->opponent, "-");
    EXPECT_EQ(g.career.nextMatch->matchday, 0);
    EXPECT_EQ(g.career.life->health, Health::Fit);
    EXPECT_EQ(g.career.seasonBreak->ownStrength, quindaro::RecordStrength::Of(66));
    EXPECT_FALSE(g.seasonBreakScreen.object().isVisible());
    EXPECT_FALSE(g.seasonBreakScreen->finalTableClubs.visible());
    auto& titles = g.titleScreen.object();
    EXPECT_TRUE(titles.isVisible());
    EXPECT_EQ(g.stage().zOrder().back(), &titles);
    EXPECT_TRUE(titles.Command1.enabled());
    EXPECT_EQ(titles.topScorer.caption(), t.scorer(0));
    EXPECT_EQ(titles.leagueChampion.caption(), g.career.leagueTable->tableClubs.at(0));
}

}  // namespace

namespace {

// A club on a relegated place at the press: the career ends, the title
// screen says "Terminar", and the season start leaves only the restart link.
TEST(SeasonEnd, ARelegationEndsTheCareerAndTheSeasonStartLeadsOnlyToANewGame)
{
    SeasonEndRig t;
    auto& g = t.g;
    auto& table = g.career.leagueTable->tableClubs;
    const int last = g.career.world->lastClubRow;
    for (int k = 0; k < last; ++k) {
        if (table.at(k) != t.club) continue;
        table.at(k) = table.at(last);
        table.at(last) = t.club;
    }
    season_testing::OpenBreak(g, false);
    quindaro::ShowSeasonEndTables(g);
    season_testing::PushSeasonEndDraws(t.rig);

    g.seasonBreakScreen->Command1.click();

    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
    EXPECT_EQ(std::to_string(g.career.record->season), "1");  // no new season
    auto& titles = g.titleScreen.object();
    ASSERT_EQ(g.stage().zOrder().back(), &titles);
    EXPECT_EQ(titles.Command1.caption(), "Terminar");
    EXPECT_TRUE(titles.Command1.enabled());
    EXPECT_EQ(titles.relegatedLines[2].caption(), t.club);
    EXPECT_NE(titles.promotedLines[2].caption(), "ningún equipo ascendido");

    titles.Command1.click();

    auto& score = g.careerScoreScreen.object();
    ASSERT_EQ(g.stage().zOrder().back(), &score);
    EXPECT_EQ(score.careerEndMessage.caption(), quindaro::kRelegationEndMessage);
    for (int k = 0; k <= 9; ++k) EXPECT_FALSE(testing_support::NavIcon(score, k).enabled()) << k;
    ASSERT_TRUE(score.Label10.visible());
    score.Label10.click();
    EXPECT_EQ(g.stage().zOrder().back(), &g.careerSetup.object());
}

}  // namespace

namespace {

// A nation that qualified in season 2: the press ends the season and the
// European championship opens over the title screen.
TEST(SeasonEnd, AQualifiedNationsTournamentOpensOverTheTitleScreen)
{
    SeasonEndRig t;
    auto& g = t.g;
    g.career.record->season = 2;
    g.career.nationalTeam->qualification = testing_support::QualificationNamed("conseguida");
    season_testing::OpenBreak(g, false);
    quindaro::ShowSeasonEndTables(g);
    season_testing::PushSeasonEndDraws(t.rig);
    t.rig.platform.random.cycleAfterScript = true;  // the opponents' draw

    g.seasonBreakScreen->Command1.click();

    EXPECT_EQ(std::to_string(g.career.record->season), "3");
    auto& wm = g.nationalTournamentScreen.object();
    ASSERT_EQ(g.stage().zOrder().back(), &wm);
    EXPECT_EQ(wm.tournamentName.caption(), "Eurocopa");
    EXPECT_EQ(wm.Command1.caption(), "Ir al siguiente partido");
    EXPECT_TRUE(g.titleScreen.object().isVisible());
}

}  // namespace

namespace {

// Every way the break screen's press ends: the title page in front draws
// the other leagues' season once, after every other draw of the press; a
// tournament opened over it draws nothing yet.
TEST(SeasonEnd, TheTitlePageBroughtUpDrawsTheOtherLeaguesOnceAtTheEnd)
{
    const struct {
        const char* way;
        void (*arrange)(SeasonEndRig&);
        bool titlePageInFront;
        const char* buttonCaption;
    } ways[] = {
        {"a season without a tournament", [](SeasonEndRig&) {}, true, "Empezar la temporada"},
        {"a relegation",
         [](SeasonEndRig& t) {
             auto& table = t.g.career.leagueTable->tableClubs;
             const int last = t.g.career.world->lastClubRow;
             for (int k = 0; k < last; ++k) {
                 if (table.at(k) != t.club) continue;
                 table.at(k) = table.at(last);
                 table.at(last) = t.club;
             }
         },
         true, "Terminar"},
        {"the board's end",
         [](SeasonEndRig& t) {
             t.g.career.seasonBreak->verdict = quindaro::BoardVerdictKind::Cut;
             t.g.career.cycle->salaryLevel = 0;
             t.g.career.seasonBreak->lastChance = 1;
         },
         true, "Terminar"},
        {"a retirement", [](SeasonEndRig& t) { t.g.career.profile->age = 40; }, true, "Terminar"},
        {"a qualified nation's tournament",
         [](SeasonEndRig& t) {
             t.g.career.record->season = 2;
             t.g.career.nationalTeam->qualification = testing_support::QualificationNamed("conseguida");
         },
         false, nullptr},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        SeasonEndRig t;
        auto& g = t.g;
        way.arrange(t);
        season_testing::OpenBreak(g, false);
        quindaro::ShowSeasonEndTables(g);
        season_testing::PushSeasonEndDraws(t.rig);
        if (!way.titlePageInFront) t.rig.platform.random.cycleAfterScript = true;  // the opponents' draw
        t.rig.rollTitles();  // last in the script: every champion row 0
        g.career.titles->championRow.fill(-1);

        g.seasonBreakScreen->Command1.click();

        auto& titles = g.titleScreen.object();
        EXPECT_TRUE(titles.isVisible());
        if (!way.titlePageInFront) {
            EXPECT_EQ(g.stage().zOrder().back(), &g.nationalTournamentScreen.object());
            EXPECT_EQ(g.career.titles->championRow[0], -1) << "drawn under the tournament";
            continue;
        }
        EXPECT_EQ(g.stage().activeForm(), &titles);
        EXPECT_EQ(titles.Command1.caption(), way.buttonCaption);
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
        for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(g.career.titles->championRow[i], 0) << i;
        EXPECT_EQ(g.career.titles->relegatedRow1[0], 17);
        EXPECT_EQ(g.career.titles->promotedRow3[0], 20);
    }
}

// --- the winter break's press -------------------------------------------------

using season_testing::OpenBreak;

struct BreakRig {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();
    BreakRig()
    {
        rig.startCareer();
        rig.startTraining();
    }
    // Skills 0..5 into both the skills and the trained values.
    void setSkills(const std::array<int, 6>& skills)
    {
        for (int k = 0; k < 6; ++k) {
            testing_support::PlantSkill(g, k, skills[k]);
            testing_support::PlantTrained(g, k, skills[k]);
        }
    }
    // By row, the total last.
    std::string skill(int k) { return testing_support::SkillText(g, k); }
    std::string trained(int k) { return std::to_string(quindaro::Training(g.career).trainedValue(quindaro::SkillAt(k))); }
    void press() { g.seasonBreakScreen->Command1.click(); }
};


TEST(BreakTraining, TheChoiceHoldsForTheNextBreaks)
{
    BreakRig t;
    auto& g = t.g;
    t.setSkills({50, 50, 50, 50, 50, 50});
    OpenBreak(g, true);
    g.seasonBreakScreen->Option1[0].click();
    t.press();
    EXPECT_EQ(t.skill(0), "52");
    OpenBreak(g, true);
    t.press();
    EXPECT_EQ(t.skill(0), "54");
    EXPECT_EQ(t.skill(5), "50");
    g.seasonBreakScreen->show();
    g.seasonBreakScreen->Option1[1].click();
    t.press();
    EXPECT_EQ(t.skill(0), "54");
    EXPECT_EQ(t.skill(5), "55");
}

TEST(BreakTraining, TheWinterPressClosesTheScreenAndReturnsToTheNewsPage)
{
    BreakRig t;
    auto& g = t.g;
    auto& screen = *g.seasonBreakScreen;
    g.career.life->health = Health::Injured;
    g.career.life->weeksOut = 4;
    g.career.press->report = "Una frase de la prensa";
    g.career.press->open.fill(false);
    g.career.nextMatch->matchday = 17;
    g.career.week->matchday = 19;
    g.career.record->rankedGoals.at(0) = 12;
    OpenBreak(g, true);
    g.career.nextMatch->ownStrength = quindaro::RecordStrength::Of(71);  // the news page's activation has run
    screen.headline.setCaption("Campeón de invierno");
    screen.newsText.setCaption("Goleador");
    screen.breakSalary.setCaption("10000");
    screen.transferNews[0].setCaption("Interés");
    g.career.seasonBreak->hasOffer = true;
    g.career.seasonBreak->offerClub = "Club";
    g.career.seasonBreak->offerStrength = 80;
    screen.ShowTransferOffer();
    screen.acceptOfferButton.show();
    screen.Image1[3].show();

    t.press();

    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(screen.isLoaded());
    EXPECT_EQ(g.stage().zOrder().back(), &g.newsPage.object());
    EXPECT_FALSE(g.titleScreen.object().isVisible());
    for (auto* cleared : {&screen.headline, &screen.newsText, &screen.breakSalary, &screen.transferNews[0], &screen.transferNews[1]}) {
        EXPECT_EQ(cleared->caption(), "") << cleared->fullName();
    }
    EXPECT_EQ(screen.transferNews[2].caption(), "(fuerza 80)");
    EXPECT_FALSE(screen.acceptOfferButton.visible());
    EXPECT_FALSE(screen.Image1[3].visible());
    // nothing of the season end (the rule: break_training_test)
    EXPECT_EQ(g.titleScreen->topScorer.caption(), "Por decidir");
}

// The break's kind decides, not what its button reads: a season end whose
// button shows the winter's words still closes the season.
TEST(BreakTraining, TheSeasonEndRunsWhateverItsButtonReads)
{
    BreakRig t;
    auto& g = t.g;
    OpenBreak(g, false);
    g.seasonBreakScreen->Command1.setCaption(season_testing::kWinterCaption);
    season_testing::PushSeasonEndDraws(t.rig);
    t.press();
    EXPECT_EQ(std::to_string(g.career.record->season), "2");
    EXPECT_TRUE(g.titleScreen.object().isVisible());
}

// After the winter break the week's commit of the trained values keeps the
// break's gains.
TEST(BreakTraining, TheNextWeekKeepsTheGains)
{
    week_testing::Career t(6, 2);
    auto& g = t.g;
    t.playWeek();
    t.finishWeek();
    std::array<std::string, 7> before;
    for (int k = 0; k < 7; ++k) before[static_cast<std::size_t>(k)] = testing_support::SkillText(g, k);
    OpenBreak(g, true);
    g.seasonBreakScreen->Option1[0].click();
    g.seasonBreakScreen->Command1.click();
    t.playWeek();  // no training in between
    for (int k = 0; k < 5; ++k) {
        const long long was = platform::floorInt(platform::val(before[static_cast<std::size_t>(k)]));
        EXPECT_EQ(testing_support::SkillText(g, k), std::to_string(was < 90 ? was + 2 : was)) << k;
    }
}

// The coach's offer says what he is paid (break_training_test books it).
TEST(BreakTraining, TheCoachsOfferShowsHisCost)
{
    BreakRig t;
    OpenBreak(t.g, true);
    EXPECT_EQ(t.g.seasonBreakScreen->coachOffer[1].caption(),
              "Coste: " + platform::amountText(quindaro::kBreakCoachCost) + " €");
}

// --- the offer on the break screen ---------------------------------------------

// A career in Alemania at its season end, the break screen open with an
// offer from the club at row `swe` of the strength order.
struct OfferScreen : ::testing::Test {
    testing_support::GameRig rig;
    quindaro::Game& g = rig.g();

    void SetUp() override { rig.startCareer(); }

    quindaro::SeasonBreakScreen& open(int swe, bool salaryStep = false)
    {
        auto& s = *g.seasonBreakScreen;
        auto& offer = *g.career.seasonBreak;
        g.career.cycle->offerRow = static_cast<std::int16_t>(swe);
        s.transferNews[0].setCaption(" Una oferta llegó.");
        offer.hasOffer = true;
        offer.offerClub = g.career.leagueTable->byStrength.names.at(swe);
        offer.offerStrength = g.career.leagueTable->byStrength.strengths.at(swe);
        offer.salaryStep = salaryStep;
        s.ShowTransferOffer();
        s.acceptOfferButton.show();
        for (int i = 0; i < 10; ++i) s.Image1[i].show();
        s.show();
        return s;
    }
    const quindaro::LeagueRecord& world(int c) { return g.career.world->leagues[static_cast<std::size_t>(c)]; }
};

// A home league of nobody but the player's club: its flag shows no offer
// and "Fichar" cannot take one; another flag brings an offer back.
TEST_F(OfferScreen, OwnCountryFlagWithNobodyElseAtHomeShowsNoOffer)
{
    const std::string own = g.career.profile->club;
    g.career.leagueTable->byStrength.names.clear();
    g.career.leagueTable->byStrength.strengths.clear();
    g.career.leagueTable->byStrength.names.push_back(own);
    g.career.leagueTable->byStrength.strengths.push_back(70);
    g.career.world->lastClubRow = 0;
    auto& s = open(0);

    s.Image1[0].click();

    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.transferNews[i].caption(), "") << i;
    EXPECT_FALSE(s.acceptOfferButton.visible());
    s.acceptOfferButton.click();
    EXPECT_FALSE(g.career.seasonBreak->accepted);

    s.Image1[2].click();
    EXPECT_EQ(s.transferNews[1].caption(), world(2).teams[0]);
    EXPECT_TRUE(s.acceptOfferButton.visible());
    s.acceptOfferButton.click();
    EXPECT_TRUE(g.career.seasonBreak->accepted);
    EXPECT_EQ(g.career.seasonBreak->newClub, world(2).teams[0]);
}

TEST_F(OfferScreen, AcceptingLeavesTheClubOnDisplayAndRemembersIt)
{
    auto& s = open(6);
    s.Image1[2].click();
    const std::string club = s.transferNews[1].caption();

    s.acceptOfferButton.click();

    EXPECT_TRUE(g.career.seasonBreak->accepted);
    EXPECT_EQ(g.career.seasonBreak->newClub, club);
    EXPECT_EQ(g.career.seasonBreak->offerCountry, "Francia");
    EXPECT_FALSE(s.acceptOfferButton.visible());
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(s.Image1[i].visible()) << i;
    EXPECT_TRUE(s.transferNews[0].visible());
    EXPECT_TRUE(s.transferNews[1].visible());
    EXPECT_FALSE(s.transferNews[2].visible());
    EXPECT_FALSE(s.transferNews[3].visible());
    // The flags are gone: the offer can no longer change.
    s.Image1[4].click();
    EXPECT_EQ(g.career.seasonBreak->offerCountry, "Francia");
}

// A flag shows its offer beneath the news line, with "Fichar" (the offer
// itself: transfer_offers_test).
TEST_F(OfferScreen, AFlagShowsItsOfferBeneathTheNews)
{
    auto& s = open(5, true);
    s.Image1[1].click();
    const auto& league = world(1);
    EXPECT_EQ(s.transferNews[0].caption(), " Una oferta llegó.");
    EXPECT_EQ(s.transferNews[1].caption(), league.teams[4]);
    EXPECT_EQ(s.transferNews[2].caption(), "(fuerza " + std::to_string(league.strengths[4]) + ")");
    EXPECT_EQ(s.transferNews[3].caption(), "Club interesado:");
    EXPECT_TRUE(s.acceptOfferButton.visible());
}

// Taking an offer with a raise shows the break's pay at the new salary;
// one without leaves the pay shown as it was.
TEST_F(OfferScreen, AcceptedRaiseShowsTheBreakPayAtTheNewSalary)
{
    auto& s = open(5);
    const struct {
        bool raise;
        int levelAfter;
        const char* shown;
    } rows[] = {
        {true, 4, "20.000 €"},  // ten weeks at 2.000 €
        {false, 3, "123"},
    };
    for (const auto& r : rows) {
        g.career.cycle->salaryLevel = 3;
        g.career.seasonBreak->salaryStep = r.raise;
        s.breakSalary.setCaption("123");
        s.acceptOfferButton.show();
        s.acceptOfferButton.click();
        EXPECT_EQ(g.career.cycle->salaryLevel, r.levelAfter) << r.raise;
        EXPECT_EQ(s.breakSalary.caption(), r.shown) << r.raise;
    }
}

}  // namespace
