// The next-week press decides the week without showing it: played by the
// rule alone, it leaves the career as the button does, brings up no screen
// and says what is to be shown; shown afterwards, the screens stand as the
// button leaves them and the career stays as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/season_calendar.h"
#include "chance/chance_screen.h"
#include "life/news_page_screen.h"
#include "match/between_periods_screen.h"
#include "season/inter_cup_screen.h"
#include "season/season_break_screen.h"
#include "savegame/career_state.h"
#include "savegame/saved_game.h"
#include "state/cups.h"
#include "state/news.h"
#include "state/match.h"
#include "state/match_kind.h"
#include "state/match_sheet.h"
#include "state/match_week.h"
#include "state/record.h"
#include "support/match_parts.h"
#include "support/match_sheet.h"
#include "top/week_shown.h"
#include "training/training_screen.h"
#include "week/weekly_cycle.h"
#include "week_rig.h"

namespace {

using quindaro::BreakNews;
using week_testing::Career;

constexpr int kAustria = 6;  // 10 clubs

std::string Saved(quindaro::Game& g) { return quindaro::EncodeSavedGame(quindaro::CaptureCareer(g.rules())); }

// The screens loaded, in the stage's order.
std::vector<std::string> ScreensLoaded(quindaro::Game& g)
{
    std::vector<std::string> loaded;
    for (const platform::Form* form : g.stage().forms()) {
        if (form->isLoaded()) loaded.push_back(form->name());
    }
    return loaded;
}

// The screens up, from the bottom.
std::vector<std::string> ScreensUp(quindaro::Game& g)
{
    std::vector<std::string> up;
    for (const platform::Form* form : g.stage().zOrder()) {
        if (form->isVisible()) up.push_back(form->name());
    }
    return up;
}

// Two careers alike, pressed alike: one through the next-week button, the
// other by the rule alone and then shown.
struct TwoCareers {
    Career button, alone;
    // Every screen of the rule's career is unloaded before each press.
    bool unloadFirst = false;
    TwoCareers(int country, int club) : button(country, club), alone(country, club) {}

    std::vector<Career*> both() { return {&button, &alone}; }

    // "JUEGO" in both.
    void playWeek()
    {
        button.playWeek();
        alone.playWeek();
    }

    // The match ends own : other in both and the week is pressed; what the
    // rule decided, as it came before it was shown.
    quindaro::WeekPlayed press(int own = 0, int other = 0)
    {
        button.finishWeek(own, other);
        auto m = alone.match();
        testing_support::SetScore(alone.g, own, other);
        m.ShowEndOfMatch();
        alone.pushLeagueDraws();
        alone.pushSchedulingDraws();
        alone.pushQuietLifeDraws();
        if (unloadFirst) {
            // An unload handler may bring up a screen of its own: once more.
            for (int round = 0; round < 2; ++round) {
                for (platform::Form* form : alone.g.stage().forms()) form->unload();
            }
            EXPECT_EQ(ScreensLoaded(alone.g), std::vector<std::string>{}) << "a screen would not unload";
        }
        const std::vector<std::string> before = ScreensUp(alone.g);
        const quindaro::WeekPlayed week = quindaro::PlayWeek(alone.g.rules());
        EXPECT_EQ(alone.rig.platform.random.remaining(), 0u);
        EXPECT_EQ(ScreensUp(alone.g), before) << "the rule brought up a screen";
        if (unloadFirst) {
            EXPECT_EQ(ScreensLoaded(alone.g), std::vector<std::string>{}) << "the rule loaded a screen";
        }
        EXPECT_EQ(alone.rig.messages.size(), button.rig.messages.size());
        EXPECT_EQ(Saved(alone.g), Saved(button.g)) << "the rule alone left another career than the button";
        quindaro::ShowWeekPlayed(alone.g, week);
        EXPECT_EQ(Saved(alone.g), Saved(button.g)) << "showing the week changed the career";
        if (!unloadFirst) {
            EXPECT_EQ(ScreensUp(alone.g), ScreensUp(button.g));
        }
        // The training shown as the button shows it: a fresh week's spin
        // buttons.
        for (int i = 0; i < quindaro::kTrainableSkills; ++i) {
            EXPECT_EQ(alone.g.trainingScreen->UpDown1[i].max(), button.g.trainingScreen->UpDown1[i].max()) << i;
        }
        return week;
    }
};

// A season of ten clubs, the second of the career: its start's news, a
// transfer line every league week, the winter break, and the season's end
// after the week's own news.
TEST(WeekPlayed, TheRuleAloneLeavesTheButtonsSeasonAndSaysItsBreaks)
{
    TwoCareers t(kAustria, 2);
    ASSERT_EQ(Saved(t.alone.g), Saved(t.button.g));
    for (Career* c : t.both()) c->g.career.record->season = 2;
    const int last = t.alone.last();
    const int winter = quindaro::calendar::WinterBreakMatchday(last);
    const int end = quindaro::calendar::LastMatchday(last);

    t.playWeek();
    quindaro::WeekPlayed week = t.press();
    EXPECT_TRUE(week.seasonStartNews);
    EXPECT_FALSE(week.interCupStarted);
    ASSERT_EQ(week.breakNews.size(), 1u);
    EXPECT_EQ(week.breakNews[0].kind, BreakNews::Break::None);
    EXPECT_FALSE(week.breakComes());

    for (int matchday = 1; matchday < end; ++matchday) {
        SCOPED_TRACE("matchday " + std::to_string(matchday));
        ASSERT_EQ(t.alone.g.career.week->matchday, matchday);
        t.playWeek();
        week = t.press(1, 0);
        EXPECT_FALSE(week.seasonStartNews);
        EXPECT_FALSE(week.interCupStarted);
        const int next = matchday + 1;
        if (next == end) {
            ASSERT_EQ(week.breakNews.size(), 2u);
            EXPECT_EQ(week.breakNews[0].kind, BreakNews::Break::None);
            EXPECT_EQ(week.breakNews[1].kind, BreakNews::Break::SeasonEnd);
            EXPECT_TRUE(week.breakComes());
            break;
        }
        ASSERT_EQ(week.breakNews.size(), 1u);
        EXPECT_EQ(week.breakNews[0].kind, next == winter ? BreakNews::Break::Winter : BreakNews::Break::None);
        EXPECT_FALSE(week.breakNews[0].transferLine.empty());
        EXPECT_EQ(week.breakComes(), next == winter);
        if (next == winter) {
            for (Career* c : t.both()) c->g.seasonBreakScreen->Command1.click();
            ASSERT_EQ(Saved(t.alone.g), Saved(t.button.g));
        }
    }
    // The break screen stands over the news page with the season's end.
    auto& g = t.alone.g;
    EXPECT_EQ(g.career.week->matchday, end);
    const auto& up = g.stage().zOrder();
    ASSERT_GE(up.size(), 2u);
    EXPECT_EQ(up.back(), &g.seasonBreakScreen.object());
    EXPECT_EQ(g.seasonBreakScreen->Label2[4].caption(), "Fin de la temporada");
    EXPECT_TRUE(g.newsPage.object().isVisible());
}

// Every screen unloaded before the press, the rule loads none of them and
// leaves the button's career: the news, the training and the sheet it
// changes are shown afterwards.
TEST(WeekPlayed, TheRuleAloneLoadsNoScreen)
{
    TwoCareers t(kAustria, 2);
    for (Career* c : t.both()) c->g.career.record->season = 2;
    t.playWeek();
    t.press();
    // A league week: the match's report, the scorers, the round, the
    // training week and the week's events.
    t.playWeek();
    t.unloadFirst = true;
    t.press(1, 0);
}

// The week's rule reaches no screen of the match: with every screen
// unloaded, the week leaves the match screen, the chance screen and the
// screen between the periods unloaded; once shown, the match screen offers
// what the week has set in the career.
TEST(WeekPlayed, WithEveryScreenUnloadedTheRuleLoadsNoScreenOfTheMatch)
{
    Career c(kAustria, 2);
    auto& g = c.g;
    c.playWeek();
    testing_support::SetScore(g, 1, 0);
    c.match().ShowEndOfMatch();
    for (platform::Form* form : g.stage().forms()) form->unload();
    c.pushLeagueDraws();
    c.pushSchedulingDraws();
    c.pushQuietLifeDraws();
    const quindaro::WeekPlayed played = quindaro::PlayWeek(g.rules());
    EXPECT_EQ(c.rig.platform.random.remaining(), 0u);
    for (const platform::Form* form : {&g.matchFormObject(), static_cast<platform::Form*>(&g.chanceScreen.object()),
                                       static_cast<platform::Form*>(&g.betweenPeriodsScreen.object())}) {
        EXPECT_FALSE(form->isLoaded()) << form->name();
    }
    quindaro::ShowWeekPlayed(g, played);
    const auto m = c.match();
    EXPECT_EQ(m.start.visible(), g.career.match->kickOffOffered);
    EXPECT_EQ(m.Command1.visible(), g.career.match->nextWeekOffered);
    EXPECT_EQ(m.chanceOutcome.caption(), g.career.match->chanceOutcome);
    EXPECT_EQ(m.Image8.widthTwips(), g.career.match->minuteTwips);
}

// Matchday 0 with a club-cup place: the cup is drawn instead of the week,
// and only its board comes up.
TEST(WeekPlayed, AClubCupPlaceDrawsTheCupForTheBoardToShow)
{
    TwoCareers t(1, 7);  // seventh in the last table, not in Europe
    t.playWeek();
    for (Career* c : t.both()) c->rig.platform.random.push({0.5, 0.5, 0.5, 0.5, 0.5, 0.5});  // the cup's draw
    const quindaro::WeekPlayed week = t.press();
    EXPECT_TRUE(week.interCupStarted);
    EXPECT_FALSE(week.seasonStartNews);
    EXPECT_TRUE(week.breakNews.empty());
    EXPECT_FALSE(week.breakComes());
    auto& g = t.alone.g;
    EXPECT_EQ(g.stage().zOrder().back(), &g.interCupScreen.object());
    EXPECT_EQ(g.interCupScreen->nextMatchNumber.caption(), "1");
    EXPECT_FALSE(g.newsPage.object().isVisible());
}

// The rules' rig lives a week as the button does (week/week_rules_rig.h):
// "JUEGO" and the press by the week's rules, with the match's end between,
// leave the career the screens leave, week after week, and tell as much.
TEST(WeekPlayed, TheRulesRigsWeekIsTheButtons)
{
    Career button(kAustria, 2);
    week_testing::RuleCareer rules(kAustria, 2);
    const auto savedByRules = [&] { return quindaro::EncodeSavedGame(quindaro::CaptureCareer(rules.rig.rules())); };
    ASSERT_EQ(savedByRules(), Saved(button.g));
    for (int week = 0; week < 12; ++week) {
        SCOPED_TRACE("week " + std::to_string(week));
        button.playWeek();
        rules.playWeek();
        ASSERT_EQ(savedByRules(), Saved(button.g)) << "after «JUEGO»";
        button.finishWeek(week % 3, 1);
        rules.finishWeek(week % 3, 1);
        ASSERT_EQ(savedByRules(), Saved(button.g)) << "after the press";
        EXPECT_EQ(rules.rig.port.told.size() + rules.rig.port.asked.size(), button.rig.messages.size());
    }
}

// The week's press reports the tie as the match left it: extra time on the
// sheet, a shoot-out on the week; the news page shows it.
TEST(CupReport, TheWeekTellsTheTieAsTheMatchEnded)
{
    const struct {
        const char* name;
        bool extraTime, penalties;
        const char* shown;
    } cases[] = {
        {"in play", false, false, "La UD Marisal pasa a la siguiente ronda tras vencer al Real Almadrén por 2-1"},
        {"in extra time", true, false,
         "La UD Marisal pasa a la siguiente ronda tras vencer al Real Almadrén en la prórroga por 2-1"},
        {"on penalties", false, true, "La UD Marisal pasa a la siguiente ronda en los penaltis ante el Real Almadrén"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Career t(6, 2);
        auto& g = t.g;
        g.career.cups->inCup = 1;
        t.playWeek();
        t.finishWeek();
        // the press of the first matchday draws the cup's first tie
        t.playWeek();
        t.schedulingDraws = {0.0};
        t.finishWeek(1, 0);
        t.playWeek();
        ASSERT_EQ(g.career.week->kind, quindaro::MatchKind::Cup);
        testing_support::SetOwnSide(g, "UD Marisal");
        testing_support::SetOpponent(g, "Real Almadrén");
        testing_support::SetVenue(g, "Partido en casa");
        g.career.sheet->extraTime = c.extraTime;
        g.career.week->wentToPenalties = c.penalties;
        t.finishWeek(2, 1);
        EXPECT_EQ(g.career.news->paper, "Diario Gol — Copa");
        EXPECT_EQ(g.newsPage->headline.caption(), c.shown);
        // the saved game's line is the headline of a tie decided in play
        EXPECT_EQ(g.career.news->headline, c.penalties ? c.shown : cases[0].shown);
    }
}

}  // namespace
