// The winter break and the season end on the break screen (their matchdays:
// winter_break_test): the break newspaper, the board's verdict with the
// salary level and the break salary, the interest of other clubs and the
// season end's transfer offer.

#include <gtest/gtest.h>

#include "life/private_life_screen.h"
#include "platform/text.h"
#include "season/season_break_screen.h"
#include "state/league.h"
#include "state/match_week.h"
#include "state/money.h"
#include "state/profile.h"
#include "support/game_rig.h"
#include "state/record.h"
#include "state/season.h"
#include "state/week_cycle.h"
#include "week/weekly_cycle.h"
#include "week_rig.h"

using week_testing::Career;

namespace {

constexpr int kAustria = 6;     // 10 clubs
constexpr int kAlemania = 0;    // 18 clubs
constexpr int kInglaterra = 1;  // 20 clubs

// The season's goals of the player: league, cup and club cups make the
// rating; the national team's goals do not count.
void SetGoals(Career& t, int rating)
{
    auto& record = *t.g.career.record;
    record.goals[0] = static_cast<int>(rating - rating / 2 - rating / 4);
    record.goals[1] = static_cast<int>(rating / 2);
    record.goals[2] = static_cast<int>(rating / 4);
    record.goals[3] = 40;
}

void SetMoney(Career& t)
{
    testing_support::PlantMoney(t.g, {.bank = -500, .fortune = 10000.75});
}

struct VerdictCase {
    int rating;
    int level;
    int levelAfter;
    const char* verdict;  // empty: the board says nothing
};

constexpr const char* kCut = "La directiva no está satisfecha con tu rendimiento y te baja el sueldo a ";
constexpr const char* kNotSatisfied = "La directiva no está satisfecha con tu rendimiento.";
constexpr const char* kContent = "La directiva está muy contenta con tu rendimiento.";
constexpr const char* kRaiseTwo =
    "La directiva está entusiasmada con tu rendimiento. Te da un gran aumento: tu sueldo pasa a ";
constexpr const char* kRaiseToNine = "La directiva está entusiasmada con tu rendimiento. Te sube el sueldo a ";
constexpr const char* kThrilled = "La directiva está entusiasmada con tu rendimiento.";

std::string WithSalary(const std::string& text, long long salary)
{
    return text + platform::amountText(salary) + " € por semana.";
}

const std::vector<long long> kSalaries = {700, 750, 1000, 1500, 2000, 3000, 4000, 8000, 13000, 20000, 40000};

void CheckVerdictAndSalary(Career& t, const VerdictCase& c)
{
    auto& g = t.g;
    auto& screen = *g.seasonBreakScreen;
    EXPECT_EQ(g.career.cycle->salaryLevel, c.levelAfter);
    EXPECT_EQ(screen.boardVerdict.caption(), *c.verdict ? std::string(c.verdict) : std::string("antes"));
    EXPECT_EQ(g.career.cycle->seasonGoalsRating, c.rating);
    // Ten weeks of the new salary at once, into bank and fortune.
    const long long salary = kSalaries[static_cast<std::size_t>(c.levelAfter)];
    EXPECT_EQ(testing_support::MoneyNow(g).salary, std::to_string(salary));
    EXPECT_EQ(screen.breakSalary.caption(), platform::amountText(10 * salary) + " €");
    EXPECT_EQ(testing_support::MoneyNow(g).bank, std::to_string(10 * salary - 500));
    EXPECT_EQ(testing_support::MoneyNow(g).fortune, std::to_string(10 * salary + 10000));
}

TEST(SeasonBreaks, WinterBreakVerdictAndSalary)
{
    const std::string weak = "La directiva considera flojo tu rendimiento. Tu sueldo no cambia.";
    const std::string raise = "La directiva está muy contenta con tu rendimiento. Te sube el sueldo a ";
    const VerdictCase cases[] = {
        {5, 3, 2, nullptr},  {6, 3, 3, nullptr},  {9, 3, 3, nullptr},   {10, 3, 4, nullptr},
        {15, 3, 4, nullptr}, {16, 3, 5, nullptr}, {100, 3, 5, nullptr}, {101, 3, 3, ""},
        {0, 0, 0, kNotSatisfied}, {10, 8, 9, nullptr}, {10, 9, 9, kContent}, {10, 10, 10, kContent},
        {16, 7, 9, nullptr}, {16, 8, 9, nullptr}, {16, 9, 9, kThrilled}, {16, 10, 10, kThrilled},
    };
    for (VerdictCase c : cases) {
        SCOPED_TRACE("rating " + std::to_string(c.rating) + " level " + std::to_string(c.level));
        std::string expected;
        if (c.verdict == nullptr) {
            const long long salary = kSalaries[static_cast<std::size_t>(c.levelAfter)];
            if (c.rating <= 5) {
                expected = WithSalary(kCut, salary);
            } else if (c.rating <= 9) {
                expected = weak;
            } else if (c.rating <= 15) {
                expected = WithSalary(raise, salary);
            } else {
                expected = WithSalary(c.levelAfter - c.level == 2 ? kRaiseTwo : kRaiseToNine, salary);
            }
            c.verdict = expected.c_str();
        }
        Career t(kAustria, 2);
        auto& g = t.g;
        SetGoals(t, c.rating);
        SetMoney(t);
        g.career.cycle->salaryLevel = static_cast<std::int16_t>(c.level);
        g.seasonBreakScreen->boardVerdict.setCaption("antes");
        g.career.week->matchday = 19;
        g.seasonBreakScreen->ShowBreakNews(quindaro::StartWinterBreak(g.career));
        EXPECT_TRUE(g.seasonBreakScreen.object().isVisible());
        EXPECT_EQ(g.seasonBreakScreen->Label2[4].caption(), "Parón de invierno");
        EXPECT_EQ(g.seasonBreakScreen->Command1.caption(), "Empezar la segunda vuelta");
        CheckVerdictAndSalary(t, c);
    }
}

TEST(SeasonBreaks, SeasonEndVerdictAndSalary)
{
    const char* weak = "La directiva considera flojo tu rendimiento. Tu sueldo no cambia.";
    const char* raise = "La directiva está muy contenta con tu rendimiento. Te sube el sueldo a ";
    const std::string cutToZero = WithSalary(kCut, 700);
    const std::string raiseToThree = WithSalary(raise, 1500);
    const std::string raiseToNine = WithSalary(raise, 20000);
    const std::string twoToNine = WithSalary(kRaiseTwo, 20000);
    const std::string eightToNine = WithSalary(kRaiseToNine, 20000);
    const std::string twoFromZero = WithSalary(kRaiseTwo, 1000);
    const VerdictCase cases[] = {
        {8, 0, 0, kNotSatisfied},        {8, 1, 0, cutToZero.c_str()},     {9, 5, 5, weak},
        {14, 5, 5, weak},                {15, 2, 3, raiseToThree.c_str()}, {22, 8, 9, raiseToNine.c_str()},
        {22, 9, 9, kContent},            {22, 10, 10, kContent},           {23, 7, 9, twoToNine.c_str()},
        {23, 8, 9, eightToNine.c_str()}, {23, 9, 9, kThrilled},            {1000, 0, 2, twoFromZero.c_str()},
        {1001, 4, 4, ""},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE("rating " + std::to_string(c.rating) + " level " + std::to_string(c.level));
        Career t(kAlemania, 3);
        auto& g = t.g;
        SetGoals(t, c.rating);
        SetMoney(t);
        g.career.cycle->salaryLevel = static_cast<std::int16_t>(c.level);
        g.seasonBreakScreen->boardVerdict.setCaption("antes");
        // An offer, when one comes, from the strongest club but one.
        g.career.profile->club = "Club Propio";
        t.rig.platform.random.push({0.25});
        g.seasonBreakScreen->ShowBreakNews(quindaro::EndSeasonLargeLeague(g.rules()));
        EXPECT_TRUE(g.seasonBreakScreen.object().isVisible());
        EXPECT_EQ(g.seasonBreakScreen->Label2[4].caption(), "Fin de la temporada");
        EXPECT_EQ(g.seasonBreakScreen->Command1.caption(), "Continuar");
        CheckVerdictAndSalary(t, c);
    }
}

// The season end pays the break at once; an offer taken on the break
// screen with a raise pays the break at the new salary, no more and no
// less: the break's pay shown is what the break has paid into the bank.
TEST(SeasonBreaks, TheBreakPayShownIsWhatTheBreakPaid)
{
    struct Case {
        const char* what;
        int rating;       // 23 and more: an offer with a raise
        int level;
        bool accept;
        long long weekly;  // the salary after the break
    } cases[] = {
        {"a raise taken", 25, 3, true, 4000},        // the board to 5, the offer to 6
        {"a raise left", 25, 3, false, 3000},        // the board's raise alone
        {"no raise, taken", 20, 3, true, 2000},      // the board to 4, the offer the same
        {"a raise to the top", 23, 6, true, 20000},  // the board to 8, the offer to 9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Career t(kInglaterra, 4);
        auto& g = t.g;
        auto& screen = *g.seasonBreakScreen;
        g.career.profile->club = "Club Propio";
        SetGoals(t, c.rating);
        SetMoney(t);
        g.career.cycle->salaryLevel = static_cast<std::int16_t>(c.level);
        t.rig.platform.random.push({0.5});
        screen.ShowBreakNews(quindaro::EndSeasonLargeLeague(g.rules()));
        if (c.accept) {
            ASSERT_TRUE(screen.acceptOfferButton.visible());
            screen.acceptOfferButton.click();
        }
        const long long paid = std::stoll(testing_support::MoneyNow(g).bank) + 500;
        EXPECT_EQ(testing_support::MoneyNow(g).salary, std::to_string(c.weekly));
        EXPECT_EQ(paid, 10 * c.weekly);
        EXPECT_EQ(screen.breakSalary.caption(), platform::amountText(paid) + " €");
        EXPECT_EQ(testing_support::MoneyNow(g).fortune, std::to_string(paid + 10000));
    }
}

// The break newspaper: the leader, the best scorer (or the scorers level
// at the top, with their goals) and, from a fans' rating of 8, the fans'
// vote for the player.
TEST(SeasonBreaks, BreakNewspaper)
{
    struct Case {
        const char* fans;
        bool seasonEnd;
        const char* text;
        int level = 1;  // scorers level at the top of the ranked list
    } cases[] = {
        {"7", false, "Goleador lidera la clasificación de goleadores con 28 goles. "},
        {"8", false,
         "Goleador lidera la clasificación de goleadores con 28 goles. La afición elige a Nico mejor jugador de la primera vuelta."},
        {"7", true, "El máximo goleador de la temporada ha sido Goleador, con 28 goles. "},
        {"8", true, "El máximo goleador de la temporada ha sido Goleador, con 28 goles. La afición elige a Nico mejor jugador de la temporada."},
        {"7", true, "Los máximos goleadores de la temporada han sido Goleador, Goleador 2, Goleador 3 y Goleador 4, con 28 goles cada uno. ", 4},
        {"8", false,
         "Goleador y Goleador 2 comparten el liderato de la clasificación de goleadores con 28 goles cada uno. La afición "
         "elige a Nico mejor jugador de la primera vuelta.",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fans) + (c.seasonEnd ? " season end" : " winter") + " level " +
                     std::to_string(c.level));
        Career t(kAustria, 2);
        auto& g = t.g;
        g.career.record->fans = static_cast<int>(platform::val(c.fans));
        g.career.profile->name = "Nico";
        g.career.record->rankedNames.at(0) = "Goleador";
        for (std::size_t i = 1; i < 5; ++i) g.career.record->rankedNames.at(i) = "Goleador " + std::to_string(i + 1);
        for (std::size_t i = 0; i < 5; ++i) g.career.record->rankedGoals.at(i) = static_cast<int>(i) < c.level ? 28 : 27;
        g.career.leagueTable->tableClubs.at(0) = "UD Primera";
        SetGoals(t, 0);
        if (c.seasonEnd) {
            g.seasonBreakScreen->ShowBreakNews(quindaro::EndSeasonSmallLeague(g.rules()));
            EXPECT_EQ(g.seasonBreakScreen->headline.caption(), "El campeón es la UD Primera");
            EXPECT_EQ(g.seasonBreakScreen->finalTableClubs.list(0), "UD Primera");
        } else {
            g.career.week->matchday = 19;
            g.seasonBreakScreen->ShowBreakNews(quindaro::StartWinterBreak(g.career));
            EXPECT_EQ(g.seasonBreakScreen->headline.caption(), "El campeón de invierno es la UD Primera");
        }
        EXPECT_EQ(g.seasonBreakScreen->newsText.caption(), c.text);
    }
}

// Outside the breaks the interest line is rewritten on the hidden screen
// from the last break's rating; nothing else changes.
TEST(SeasonBreaks, InterestLine)
{
    constexpr const char* kNobody = "Ningún club se interesa por ti.";
    struct Case {
        int level;
        int rating;
        const char* line;
    } cases[] = {
        {2, 50, kNobody},
        {3, 7, "Algunos equipos de la zona baja de la tabla se interesan por ti."},
        {3, 8, "Algunos equipos de mitad de tabla se interesan por ti."},
        {10, 14, "Algunos equipos de mitad de tabla se interesan por ti."},
        {3, 15, "Algunos equipos de la zona alta de la tabla se interesan por ti."},
        {3, 19, "Algunos equipos de la zona alta de la tabla se interesan por ti."},
        {3, 20, "Todos los grandes equipos se interesan por ti."},
        {3, 99, "Todos los grandes equipos se interesan por ti."},
        {3, 100, kNobody},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " rating " + std::to_string(c.rating));
        Career t(kAustria, 2);
        auto& g = t.g;
        auto& screen = *g.seasonBreakScreen;
        screen.acceptOfferButton.show();
        for (int i = 1; i <= 3; ++i) screen.transferNews[i].show();
        screen.breakSalary.setCaption("123");
        g.career.cycle->salaryLevel = static_cast<std::int16_t>(c.level);
        g.career.cycle->seasonGoalsRating = static_cast<std::int16_t>(c.rating);
        SetGoals(t, 30);
        g.career.week->matchday = 12;
        g.seasonBreakScreen->ShowBreakNews(quindaro::StartWinterBreak(g.career));
        const bool nobody = std::string(c.line) == kNobody;
        EXPECT_EQ(screen.transferNews[0].caption(), c.line);
        EXPECT_EQ(screen.acceptOfferButton.visible(), nobody);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(screen.transferNews[i].visible(), !nobody) << i;
        EXPECT_FALSE(screen.isVisible());
        EXPECT_EQ(g.career.cycle->seasonGoalsRating, c.rating);
        EXPECT_EQ(g.career.cycle->salaryLevel, c.level);
        EXPECT_EQ(screen.breakSalary.caption(), "123");
    }
}

// Every offer names a real club of the league that is not the own club:
// each league size, each band, each drawn row, the own club strongest,
// in the middle and weakest. In a league of ten clubs a row beyond the
// last club stands for one of the weaker other clubs.
TEST(SeasonBreaks, OfferNamesARealClubThatIsNotTheOwn)
{
    struct Band {
        int rating;
        int levelBefore;
        int smallScale, smallOffset, largeScale, largeOffset;
        const char* line;
    } bands[] = {
        {11, 5, 5, 10, 5, 10,
         "Tienes una oferta de otro club, con el mismo sueldo."},
        {16, 5, 8, 5, 6, 5, "Tienes una oferta de otro club, con el mismo sueldo."},
        {23, 5, 4, 3, 4, 3, "Tienes una oferta de otro club. Si la aceptas, tu sueldo sube."},
        {28, 5, 4, 1, 4, 0, "Tienes una oferta de otro club. Si la aceptas, tu sueldo sube."},
    };
    for (int country : {kAustria, kAlemania, kInglaterra}) {
        for (double ownAt : {0.0, 0.5, 1.0}) {
            for (const Band& band : bands) {
                Career probe(country, 0);
                const int last = probe.last();
                const bool small = last <= 9;
                const int scale = small ? band.smallScale : band.largeScale;
                const int offset = small ? band.smallOffset : band.largeOffset;
                for (int j = 0; j <= scale; ++j) {
                    const int club = static_cast<int>(ownAt * last);
                    SCOPED_TRACE("country " + std::to_string(country) + " club " + std::to_string(club) + " rating " +
                                 std::to_string(band.rating) + " draw " + std::to_string(j));
                    Career t(country, club);
                    auto& g = t.g;
                    auto& screen = *g.seasonBreakScreen;
                    const std::string own = g.career.profile->club;
                    SetGoals(t, band.rating);
                    g.career.cycle->salaryLevel = static_cast<std::int16_t>(band.levelBefore);
                    g.career.seasonBreak->salaryStep = false;
                    // A draw on the own club is drawn again: the next row.
                    const int drawn = j + offset;
                    const bool ownDrawn = drawn <= last && g.career.leagueTable->byStrength.names.at(drawn) == own;
                    const int again = (j + 1) % (scale + 1);
                    t.rig.platform.random.push({static_cast<double>(j) / scale});
                    if (ownDrawn) t.rig.platform.random.push({static_cast<double>(again) / scale});
                    if (small) {
                        g.seasonBreakScreen->ShowBreakNews(quindaro::EndSeasonSmallLeague(g.rules()));
                    } else {
                        g.seasonBreakScreen->ShowBreakNews(quindaro::EndSeasonLargeLeague(g.rules()));
                    }
                    EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
                    EXPECT_EQ(g.career.cycle->offerRow, ownDrawn ? again + offset : drawn);
                    const std::string& offered = screen.transferNews[1].caption();
                    EXPECT_NE(offered, "");
                    EXPECT_NE(offered, own);
                    int row = -1;
                    for (int k = 0; k <= last; ++k) {
                        if (g.career.leagueTable->byStrength.names.at(k) == offered) row = k;
                    }
                    ASSERT_GE(row, 0) << offered;
                    EXPECT_EQ(screen.transferNews[2].caption(),
                              "(fuerza " + platform::numText(g.career.leagueTable->byStrength.strengths.at(row)) + ")");
                    EXPECT_EQ(screen.transferNews[3].caption(), "Club interesado:");
                    EXPECT_EQ(screen.transferNews[0].caption(), band.line);
                    EXPECT_EQ(g.career.seasonBreak->salaryStep, band.rating >= 23);
                    EXPECT_TRUE(screen.acceptOfferButton.visible());
                    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(screen.transferNews[i].visible());
                    for (int i = 0; i < 10; ++i) EXPECT_TRUE(screen.Image1[i].visible());
                    // A drawn row within the league is the club offered.
                    if (!ownDrawn && drawn <= last) {
                        EXPECT_EQ(row, drawn);
                    }
                    // Beyond a small league: one of the weaker half of the others.
                    if (drawn > last) {
                        EXPECT_GE(row, last / 2);
                    }
                }
            }
        }
    }
}

// No offer: a low level or a poor season; the offer's fields stay as they
// were. Each band from its first rating to its last draws its own row (the
// draw 0.5 in a league of 20 clubs). Level 7 raised to 9 by the board gets
// an offer without a raise.
TEST(SeasonBreaks, OfferOnlyForGoodSeasonsAndLevels)
{
    constexpr const char* kNone = "Ningún club se interesa por ti.";
    constexpr const char* kSame = "Tienes una oferta de otro club, con el mismo sueldo.";
    constexpr const char* kRaise = "Tienes una oferta de otro club. Si la aceptas, tu sueldo sube.";
    struct Case {
        int rating;
        int level;
        bool offer;
        const char* line;
        int row;  // the strength-order row drawn
        bool step;  // the offer brings a salary step
    } cases[] = {
        {10, 3, false, kNone, 77, false},  // the no-offer mark itself
        {11, 2, false, kNone, 77, false},
        {11, 3, true, kSame, 12, false},
        {15, 3, true, kSame, 12, false},
        {16, 2, true, kSame, 8, false},
        {22, 3, true, kSame, 8, false},
        {23, 3, true, kRaise, 5, true},
        {27, 3, true, kRaise, 5, true},
        {28, 3, true, kRaise, 2, true},
        {25, 7, true, "Tienes una oferta de otro club.", 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("rating " + std::to_string(c.rating) + " level " + std::to_string(c.level));
        Career t(kInglaterra, 4);
        auto& g = t.g;
        auto& screen = *g.seasonBreakScreen;
        g.career.profile->club = "Club Propio";
        SetGoals(t, c.rating);
        g.career.cycle->salaryLevel = static_cast<std::int16_t>(c.level);
        g.career.cycle->offerRow = 77;
        g.career.seasonBreak->salaryStep = false;
        screen.transferNews[1].setCaption("antes");
        if (c.offer) t.rig.platform.random.push({0.5});
        g.seasonBreakScreen->ShowBreakNews(quindaro::EndSeasonLargeLeague(g.rules()));
        EXPECT_EQ(t.rig.platform.random.remaining(), 0u);
        EXPECT_EQ(screen.transferNews[0].caption(), c.line);
        EXPECT_EQ(g.career.seasonBreak->salaryStep, c.step);
        EXPECT_EQ(g.career.cycle->offerRow, c.row);
        EXPECT_EQ(screen.transferNews[1].caption() != "antes", c.offer);
        EXPECT_EQ(screen.Image1[0].visible(), c.offer);
    }
}

}  // namespace

namespace {

// What a week tells the break screen, before the screen shows it: the
// break's kind, the fans' vote, the pay and the transfer news.
TEST(SeasonBreaks, TheWeeksNewsForTheBreakScreen)
{
    using quindaro::BreakNews;
    struct Case {
        const char* what;
        int matchday;
        bool seasonEnd;
        int fans;
        BreakNews::Break kind;
        bool fansVote;
        long long breakPay;  // at level 3, rated 30: raised to level 5
        BreakNews::Transfer transfer;
    } cases[] = {
        {"an ordinary week", 12, false, 9, BreakNews::Break::None, false, 0, BreakNews::Transfer::Interest},
        {"the winter break", 19, false, 8, BreakNews::Break::Winter, true, 30000, BreakNews::Transfer::Interest},
        {"the winter break, fans unmoved", 19, false, 7, BreakNews::Break::Winter, false, 30000,
         BreakNews::Transfer::Interest},
        {"the season's end", 36, true, 8, BreakNews::Break::SeasonEnd, true, 30000, BreakNews::Transfer::Offer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Career t(kAustria, 2);
        auto& g = t.g;
        SetMoney(t);
        SetGoals(t, 30);
        g.career.cycle->salaryLevel = 3;
        g.career.cycle->seasonGoalsRating = 10;  // the last break's
        g.career.record->fans = c.fans;
        g.career.week->matchday = c.matchday;
        g.career.league->winterBreak = c.kind != BreakNews::Break::Winter;
        t.rig.platform.random.push({0.5, 0.5, 0.5});
        const BreakNews news = c.seasonEnd ? quindaro::EndSeasonSmallLeague(g.rules()) : quindaro::StartWinterBreak(g.career);
        EXPECT_EQ(news.kind, c.kind);
        EXPECT_EQ(news.fansVote, c.fansVote);
        EXPECT_EQ(news.breakPay, c.breakPay);
        EXPECT_EQ(news.transfer, c.transfer);
        EXPECT_EQ(g.career.money->bank, static_cast<double>(c.breakPay - 500));
        // The winter break begins and the season's end closes it; an ordinary week leaves it.
        EXPECT_EQ(g.career.league->winterBreak, c.kind != BreakNews::Break::SeasonEnd);
        // Nothing shows before the screen is asked to.
        EXPECT_FALSE(g.seasonBreakScreen.object().isVisible());
    }
}

}  // namespace
