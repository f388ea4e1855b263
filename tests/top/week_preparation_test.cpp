/*
 * Tests the weekly step behind the main window's "JUEGO" icon. A Week fixture builds a fit player
 * in a league week, with trained but uncommitted skills, a known next match and no games counted,
 * and each test changes one part before pressing. An accepted press draws the share prices from
 * the rig's scripted random numbers, commits the trained skills, pays the week, counts down
 * injuries and suspensions and shows the match form set up for the next match. A refused press
 * shows a reminder and the training screen instead. A second press in the same week only shows the
 * match form again, and the match form's Command1 advances to the next week, which needs its own
 * scripted draws.
 */
#include <gtest/gtest.h>

#include "life/news.h"
#include "career/season_words.h"
#include "platform/text.h"

#include "frame/navigation.h"
#include "game/match_words.h"
#include "frame/screen_frame.h"
#include "life/news_page_screen.h"
#include "life/private_life_screen.h"
#include "state/fixture.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_week.h"
#include "state/news.h"
#include "state/next_match.h"
#include "state/private_life.h"
#include "state/profile.h"
#include "state/record.h"
#include "state/score.h"
#include "state/week_cycle.h"
#include "support/match_parts.h"
#include "support/game_rig.h"
#include "training/training_screen.h"
#include "life/health_countdown.h"
#include "state/world.h"

using quindaro::Health;
using quindaro::HealthWord;
using quindaro::HealthOfWord;

using testing_support::GameRig;

namespace {

// A career in a league week: training done, player fit, next match known.
struct Week {
    // Each Week builds its own rig, so every test starts from a career of its own.
    GameRig rig;
    // A reference into rig; members are initialised in declaration order, so it must stay declared
    // after rig.
    quindaro::Game& g = rig.g();

    Week()
    {
        rig.startTraining();
        g.career.profile->name = "Ana";
        g.career.profile->club = "Club A";
        g.career.week->matchday = 3;
        g.career.week->kind = quindaro::MatchKind::League;
        const char* skills[6] = {"60", "50", "40", "30", "20", "70"};   // a total of 270
        const char* trained[6] = {"62", "50", "40", "30", "20", "70"};  // 272
        for (int i = 0; i < 6; ++i) {
            testing_support::PlantSkill(g, i, skills[i]);
            testing_support::PlantTrained(g, i, std::stoi(trained[i]));
        }
        quindaro::Training(g.career).gain = 2;
        // Training closed, so a press is accepted rather than refused with the training reminder.
        testing_support::PlantTrainingOpen(g, false);
        // Zeroed counters let each test read what a single press adds: 0 before, 1 after a played
        // match.
        g.career.record->coach = 0;
        g.career.record->nationalCoach = 0;
        for (int c = 0; c < 4; ++c) {
            g.career.record->games[c] = 0;
            g.career.record->careerGames[c] = 0;
        }
        auto& next = *g.career.nextMatch;
        next.ownSide = "Club A";
        // These strengths reappear in the match header as "Fuerza: 70" and "Fuerza: 65".
        next.ownStrength = quindaro::RecordStrength::Of(70);
        next.opponent = "Club B";
        next.opponentStrength = quindaro::RecordStrength::Of(65);
        next.venue = quindaro::Venue::Home;
        g.mainFrame().show();
    }
    // A trained total that gives the rating r with dif 2 and coach 0; shot
    // power and fitness stay as trained.
    void rate(int r) { testing_support::PlantTrainedTotal(g, (r - 2) * 60, {0, 5}); }
    // Four draws are queued before pressing because an accepted week draws the share prices; a
    // refused press takes none, which is why tests that expect a refusal call press alone.
    void play()
    {
        rig.platform.random.push({0.5, 0.5, 0.5, 0.5});  // the share prices
        press();
    }
    // "JUEGO" on the main window.
    void press()
    {
        // Shown first so the icon is pressed from the main window even when another form is
        // active.
        g.mainFrame().show();
        testing_support::NavIcon(g.mainFrame(), 8).click();
    }
    // The record's counters are read back as int through their decimal text, so tests compare
    // plain ints whatever the counter's type.
    int games(int row) { return std::stoi(std::to_string(g.career.record->games[row])); }
    int careerGames(int row) { return std::stoi(std::to_string(g.career.record->careerGames[row])); }
};

}  // namespace

TEST(WeekPreparation, PreparesTheMatchScreen)
{
    Week w;
    auto& g = w.g;
    testing_support::PlantMoney(g, {.salary = 1000});
    quindaro::News(g.career).privateOpening = "Eva";
    quindaro::News(g.career).proposal = true;
    // rate(8) plants a trained total of (8 - 2) * 60 = 360, which lines the player up as
    // "titular".
    w.rate(8);
    w.play();

    const auto match = testing_support::MatchParts::AsItIs(g);
    EXPECT_EQ(g.stage().activeForm(), &match.form);
    EXPECT_TRUE(match.start.visible());
    EXPECT_FALSE(match.Command1.visible());
    EXPECT_EQ(match.Label2[2].caption(), "Club A");
    EXPECT_EQ(match.Label2[3].caption(), "Club B");
    EXPECT_EQ(match.Label2[4].caption(), "Partido en casa");
    EXPECT_EQ(match.Label2[5].caption(), "Fuerza: 70");
    EXPECT_EQ(match.Label2[6].caption(), "Fuerza: 65");
    EXPECT_EQ(match.lineUpStatus.caption(), "titular");
    EXPECT_EQ(g.career.match->periodEnd, 45);
    // One game counted in row 0, where this league week counts, both for the season and for the
    // career.
    EXPECT_EQ(w.games(0), 1);
    EXPECT_EQ(w.careerGames(0), 1);
    // the trained skills are committed and shown in the header
    EXPECT_EQ(testing_support::SkillText(g, 0), "62");
    EXPECT_EQ(platform::numText(g.career.profile->strength), g.trainingScreen->trainedLabels[6].caption());
    // salary paid, news page cleared
    EXPECT_EQ(testing_support::MoneyNow(g).bank, "1750");
    EXPECT_EQ(testing_support::MoneyNow(g).fortune, "1750");
    // The private opening is replaced by the quiet-week text and the finance and proposal flags
    // are cleared, so the news page starts the week empty.
    EXPECT_EQ(g.career.news->privateOpening, "Semana tranquila en lo personal.");
    EXPECT_FALSE(g.career.news->finance);
    EXPECT_FALSE(g.career.news->proposal);
    EXPECT_TRUE(w.rig.messages.empty());
}

TEST(WeekPreparation, PayDayWithThePrivateCoach)
{
    Week w;
    auto& g = w.g;
    testing_support::PlantMoney(g, {.salary = 1000, .bank = -200, .fortune = 5000});
    g.career.life->coachCharge = -700;
    g.career.life->casinoOpen = false;
    g.career.life->paidActionsOpen = false;
    w.play();
    // -200 + 1000 salary - 700 coach charge = 100; the fortune likewise becomes 5000 + 1000 - 700
    // = 5300.
    EXPECT_EQ(testing_support::MoneyNow(g).bank, "100");
    EXPECT_EQ(testing_support::MoneyNow(g).fortune, "5300");
    EXPECT_EQ(g.career.score->fortune, 1);  // the fortune's score follows
    // Paying the week reopens the casino and the paid actions the test closed.
    EXPECT_TRUE(g.career.life->casinoOpen);
    EXPECT_TRUE(g.career.life->paidActionsOpen);
}

TEST(WeekPreparation, OpenTrainingRefusesTheWeek)
{
    Week w;
    auto& g = w.g;
    testing_support::PlantTrainingOpen(g, true);
    testing_support::PlantSkill(g, 5, 45);  // a total of 245
    w.press();  // no share draws: the week does not start
    ASSERT_EQ(w.rig.messages.size(), 1u);
    EXPECT_EQ(w.rig.messages[0].text, "Primero tienes que hacer el entrenamiento de la semana.");
    EXPECT_EQ(w.rig.messages[0].title, "Entrenamiento pendiente");
    EXPECT_EQ(w.rig.messages[0].picture, 8);
    EXPECT_EQ(g.stage().activeForm(), &g.trainingScreen.object());
    EXPECT_EQ(g.trainingScreen->screenFrame().playerName.caption(), "Ana");
    EXPECT_EQ(testing_support::SkillText(g, 5), "50");
    // 45 + 5 = 50 and 245 + 5 = 250: the tired player's weekly fitness gain is applied even though
    // the week is refused.
    EXPECT_EQ(testing_support::SkillText(g, 6), "250");
    EXPECT_EQ(testing_support::SkillText(g, 0), "60");  // nothing committed
    EXPECT_EQ(testing_support::MoneyNow(g).bank, "750");  // nothing paid
    EXPECT_EQ(w.games(0), 0);

    w.press();  // 50: no more gain
    EXPECT_EQ(testing_support::SkillText(g, 5), "50");

    // an injured player skips the reminder
    g.career.life->health = Health::Injured;
    g.career.life->weeksOut = 2;
    w.play();
    // Still two messages, one per refused press: the injured week goes ahead without a reminder.
    EXPECT_EQ(w.rig.messages.size(), 2u);
    EXPECT_EQ(testing_support::MatchParts(g).lineUpStatus.caption(), "lesionado");
}

// A tired player gains his 5 fitness points once a week, however often
// "JUEGO" is refused; the training and the accepted press keep that one gain,
// and the next week gives it again.
TEST(WeekPreparation, ARefusedWeekGivesItsFitnessOnce)
{
    Week w;
    auto& g = w.g;
    auto& training = *g.trainingScreen;
    testing_support::PlantTrainingOpen(g, true);
    testing_support::PlantSkill(g, 5, 17);  // a total of 217
    // Each of three refused presses shows 17 + 5 = 22 and 217 + 5 = 222, so the gain is taken once
    // per week, not once per press.
    for (int press = 1; press <= 3; ++press) {
        w.press();
        EXPECT_EQ(training.Label3[5].caption(), "22") << press;
        EXPECT_EQ(training.Label3[6].caption(), "222") << press;
    }
    ASSERT_EQ(w.rig.messages.size(), 3u);

    // No points spent: no skill moves, the fitness draw adds nothing.
    w.rig.platform.random.push({0, 0, 0, 0, 0, 0});
    training.Command1.click();
    ASSERT_EQ(training.trainedLabels[5].caption(), "22");
    // With training done, the press is accepted with no new reminder and no second gain: fitness
    // stays 22.
    w.play();
    EXPECT_EQ(w.rig.messages.size(), 3u);
    EXPECT_EQ(training.Label3[5].caption(), "22");
    EXPECT_EQ(g.stage().activeForm(), &g.matchFormObject());

    // The next week the tired player rests again, once.
    for (int i = 0; i < 40; ++i) w.rig.platform.random.push({0.7});
    testing_support::MatchParts(g).Command1_Click();
    ASSERT_TRUE(training.Command1.enabled());
    // Fitness is reset to 30, and two presses in the new week give 35, a single gain of 5.
    testing_support::PlantSkill(g, 5, 30);
    w.press();
    w.press();
    EXPECT_EQ(training.Label3[5].caption(), "35");
}

TEST(WeekPreparation, InjuryWeek)
{
    Week w;
    auto& g = w.g;
    const char* trained[6] = {"55", "54", "60", "30", "20", "89"};  // a total of 308
    for (int i = 0; i < 6; ++i) testing_support::PlantTrained(g, i, std::stoi(trained[i]));
    g.career.life->health = Health::Injured;
    g.career.life->weeksOut = 1;
    w.play();
    EXPECT_EQ(testing_support::MatchParts(g).lineUpStatus.caption(), "lesionado");
    // The one week out is served by this match, so both the cycle's and the life's counters reach
    // 0 and the player is fit again.
    EXPECT_EQ(g.career.cycle->weeksOut, 0);
    EXPECT_EQ(g.career.life->weeksOut, 0);
    EXPECT_EQ(g.career.life->health, Health::Fit);
    // Skills 0 and 2 drop by 10 and fitness rises by 5: 308 - 10 - 10 + 5 = 293.
    const char* after[7] = {"45", "54", "50", "30", "20", "94", "293"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(testing_support::SkillText(g, i), after[i]) << i;
    EXPECT_EQ(w.games(0), 0);  // not in the match
}

TEST(WeekPreparation, FitnessOfNinetyStaysInAnInjuryWeek)
{
    Week w;
    auto& g = w.g;
    testing_support::PlantTrained(g, 5, std::stoi("90"));
    g.career.life->health = Health::Injured;
    g.career.life->weeksOut = 3;
    w.play();
    // In InjuryWeek a fitness of 89 rose to 94, but 90 is left as it is.
    EXPECT_EQ(testing_support::SkillText(g, 5), "90");
    // Three weeks out drop to two, and the player stays injured.
    EXPECT_EQ(g.career.life->weeksOut, 2);
    EXPECT_EQ(g.career.life->health, Health::Injured);
}

// A time out whose weeks are already used up ends with this week's match.
TEST(WeekPreparation, WeeksAtZeroOrBelowAreOver)
{
    for (const char* status : {"lesionado", "sancionado"}) {
        Week w;
        auto& g = w.g;
        // HealthOfWord maps the line-up word back to its health state, so each case plants the
        // state its word names.
        g.career.life->health = HealthOfWord(status).value();
        g.career.life->weeksOut = 0;
        g.career.cycle->weeksOut = 0;
        w.play();
        EXPECT_EQ(testing_support::MatchParts(g).lineUpStatus.caption(), status);
        EXPECT_EQ(g.career.life->health, Health::Fit) << status;
        EXPECT_EQ(g.career.life->weeksOut, 0) << status;
        EXPECT_EQ(g.career.cycle->weeksOut, 0) << status;
    }
}

TEST(WeekPreparation, SuspensionCountsDownOnlyInLeagueAndCupWeeks)
{
    // Kinds 0 and 1 serve the one week: the line-up shows the suspension, health returns to "sano"
    // and no game counts. Kinds 2 and 3 line the player up as "titular", keep one week of
    // suspension and count the game in the kind's row.
    const struct {
        int kind;
        const char* status;
        const char* health;
        const char* weeks;
    } cases[] = {{0, "sancionado", "sano", "0"},
                 {1, "sancionado", "sano", "0"},
                 {2, "titular", "sancionado", "1"},
                 {3, "titular", "sancionado", "1"}};
    for (const auto& c : cases) {
        Week w;
        auto& g = w.g;
        g.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        g.career.life->health = Health::Suspended;
        g.career.life->weeksOut = 1;
        // rate(20) plants a total of 1080, enough to start whenever the suspension does not apply.
        w.rate(20);
        w.play();
        EXPECT_EQ(testing_support::MatchParts(g).lineUpStatus.caption(), c.status) << c.kind;
        EXPECT_EQ(HealthWord(g.career.life->health), c.health) << c.kind;
        EXPECT_EQ(std::to_string(g.career.life->weeksOut), c.weeks) << c.kind;
        EXPECT_EQ(w.games(c.kind), c.status == std::string("titular") ? 1 : 0) << c.kind;
    }
}

TEST(WeekPreparation, GamesCountOnlyForAPlayedMatch)
{
    const struct {
        // Ratings 7 and 8 plant totals of 300 and 360, the bench and the line-up.
        int matchday, kind, rating, row, counted;
    } cases[] = {
        {0, 0, 9, 0, 0},  // pre-season: no match
        {3, 0, 7, 0, 0},  // on the bench
        {3, 1, 8, 1, 1},
        {3, 3, 8, 3, 1},
        {3, 4, 8, 2, 1},  // the international club cup counts with the European cups
    };
    for (const auto& c : cases) {
        Week w;
        auto& g = w.g;
        g.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        g.career.week->kind = static_cast<quindaro::MatchKind>(c.kind);
        w.rate(c.rating);
        w.play();
        EXPECT_EQ(w.games(c.row), c.counted) << c.matchday << " " << c.kind;
        EXPECT_EQ(w.careerGames(c.row), c.counted) << c.matchday << " " << c.kind;
        // Only a matchday above 0 offers the match start; matchday 0 offers only Command1, the
        // step to the next week.
        EXPECT_EQ(testing_support::MatchParts(g).start.visible(), c.matchday > 0);
        EXPECT_EQ(testing_support::MatchParts(g).Command1.visible(), c.matchday == 0);
    }
}

// The season's last match is played the matchday before its last; at the
// last (a career saved as its season ends) the week has no match: the
// match screen offers the next week and no game counts. For 10, 18 and 20
// clubs.
TEST(WeekPreparation, NoMatchOnceTheSeasonsLastMatchdayIsReached)
{
    // The last match falls on matchday 36, 34 and 38 for 10, 18 and 20 clubs, and the matchday
    // after it gives no match.
    const struct {
        int lastTeamIndex, matchday;
        bool match;
    } cases[] = {
        {9, 36, true},  {9, 37, false},  {17, 34, true},
        {17, 35, false}, {19, 38, true}, {19, 39, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lastTeamIndex + 1) + " clubs, matchday " + std::to_string(c.matchday));
        Week w;
        auto& g = w.g;
        // The last club's index, one less than the number of clubs.
        g.career.world->lastClubRow = static_cast<std::int16_t>(c.lastTeamIndex);
        g.career.week->matchday = static_cast<std::int16_t>(c.matchday);
        w.rate(8);
        w.play();
        EXPECT_EQ(g.stage().activeForm(), &g.matchFormObject());
        EXPECT_EQ(testing_support::MatchParts(g).start.visible(), c.match);
        EXPECT_EQ(testing_support::MatchParts(g).Command1.visible(), !c.match);
        EXPECT_EQ(w.games(0), c.match ? 1 : 0);
        EXPECT_EQ(w.careerGames(0), c.match ? 1 : 0);
    }
}

TEST(WeekPreparation, ASecondPressOnlyShowsTheMatchAgain)
{
    Week w;
    auto& g = w.g;
    w.rate(8);
    w.play();
    EXPECT_EQ(w.games(0), 1);
    // The week pays 750 on the fixture's bank of 750, giving 1500.
    EXPECT_EQ(testing_support::MoneyNow(g).bank, "1500");
    g.newsPage->show();
    w.press();  // no draws scripted: the shares must not move again
    EXPECT_EQ(g.stage().activeForm(), &g.matchFormObject());
    EXPECT_EQ(w.games(0), 1);
    EXPECT_EQ(w.careerGames(0), 1);
    EXPECT_EQ(testing_support::MoneyNow(g).bank, "1500");
    EXPECT_EQ(testing_support::MoneyNow(g).fortune, "1500");

    // the weekly cycle opens the next week: training first, then the match;
    // the league's other clubs and scorers draw their week
    for (int i = 0; i < 40; ++i) w.rig.platform.random.push({0.7});
    testing_support::MatchParts(g).Command1_Click();
    EXPECT_TRUE(g.trainingScreen->Command1.enabled());
    // The next week opens training again; closing it lets the press be accepted.
    testing_support::PlantTrainingOpen(g, false);
    w.play();
    EXPECT_EQ(w.games(0), 2);
    // A second paid week: 1500 + 750 = 2250.
    EXPECT_EQ(testing_support::MoneyNow(g).bank, "2250");
}

TEST(WeekPreparation, ASecondPressDoesNotShortenAnInjuryAgain)
{
    Week w;
    auto& g = w.g;
    g.career.life->health = Health::Injured;
    g.career.life->weeksOut = 3;
    w.play();
    const std::string fitness = testing_support::SkillText(g, 5);
    // The repeated press must not count the injury down again: weeksOut stays at 2 in both places
    // and fitness keeps its value.
    w.press();
    EXPECT_EQ(g.career.life->weeksOut, 2);
    EXPECT_EQ(g.career.cycle->weeksOut, 2);
    EXPECT_EQ(testing_support::SkillText(g, 5), fitness);
}

TEST(WeekPreparation, TheNextWeekClampsTheRatingsAndNumbersTheLeagueMatch)
{
    Week w;
    auto& g = w.g;
    auto& record = *g.career.record;
    // Ratings at and beyond ±20 are planted: by the next week 21 and -25 are clamped to 20 and
    // -20, while 20 and -20 stay.
    record.coach = 21;
    record.fans = -25;
    record.nationalCoach = 20;
    record.press = -20;
    for (int i = 0; i < 40; ++i) w.rig.platform.random.push({0.7});  // the league's week
    testing_support::MatchParts(g).Command1_Click();
    EXPECT_EQ(std::to_string(record.coach), "20");
    EXPECT_EQ(std::to_string(record.fans), "-20");
    EXPECT_EQ(std::to_string(record.nationalCoach), "20");
    EXPECT_EQ(std::to_string(record.press), "-20");
    // Matchday 3 advances to 4, and the next match is numbered 4 as a league match.
    EXPECT_EQ(g.career.week->matchday, 4);
    EXPECT_EQ(g.career.nextMatch->matchday, 4);
    EXPECT_EQ(g.career.nextMatch->kind, quindaro::NextMatchKind::League);
}
