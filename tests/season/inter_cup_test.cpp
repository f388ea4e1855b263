// The international club cup's draw: six opponents from the cup's pool.
// (The cup's screen, each match's preparation and the close of the cup:
// tournament_screens_test.)

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/inter_cup_setup.h"
#include "state/fixture.h"
#include "state/league.h"
#include "state/next_match.h"
#include "state/profile.h"
#include "state/tournaments.h"
#include "support/rules_rig.h"
#include "training/skills.h"

namespace {

// Builds a career whose cup pools hold only the 40 clubs set up here, with the country, the
// player's club and his strength fixed. setUp then scripts one uniform draw per row and runs the
// cup draw, and opponents reads back the six drawn clubs.
struct Cup {
    testing_support::RulesRig rig;
    quindaro::Career& career = rig.career;

    // Pools of 40 clubs: "U<x>" for the Copa Intertoto and "A<x>" for the
    // Copa Interamericana, strength 40 + x.
    explicit Cup(const char* country = "Alemania", const char* club = "Club A")
    {
        rig.loadSetUp();
        rig.startTraining();
        auto& pools = *career.pools;
        // Both pools are emptied first, so entry x is exactly the club pushed on pass x and its
        // strength is 40 + x, e.g. entry 29 is "U29" at 69.
        pools.interCupClubs = {};
        pools.americanCupClubs = {};
        for (int x = 0; x < 40; ++x) {
            pools.interCupClubs.names.push_back("U" + std::to_string(x));
            pools.interCupClubs.strengths.push_back(40 + x);
            pools.americanCupClubs.names.push_back("A" + std::to_string(x));
            pools.americanCupClubs.strengths.push_back(40 + x);
        }
        // The country is set here and varied per case, so a test can switch the cup between the
        // Intertoto and Interamericana pools.
        career.league->country = country;
        career.nextMatch->ownSide = club;
        career.nextMatch->ownStrength = quindaro::RecordStrength::Of(71);
        career.profile->name = "Nico";
        career.profile->club = club;
        testing_support::PlantSkill(rig.rules(), 5, 80.7);
        testing_support::PlantSkillTotal(rig.rules(), 301, {5});
    }
    // The draw with one uniform value per row.
    void setUp(std::vector<double> draws)
    {
        // Each value is pushed as its own row, in order. The tests then require remaining() to be
        // zero, so the draw must take exactly one value per row pushed.
        for (double d : draws) rig.random.push({d});
        quindaro::DrawInterCup(career, rig.random);
    }
    std::vector<std::string> opponents()
    {
        std::vector<std::string> v;
        // Reads rows 0 to 5, so interCup must already hold at least six rows, which DrawInterCup
        // has filled by the time this is called.
        for (int row = 0; row <= 5; ++row) v.push_back(career.interCup->rows[static_cast<std::size_t>(row)].opponent);
        return v;
    }
};

// A uniform draw that lands on entry x of a row drawn as round(u * m) + c.
double At(int x, int m, int c) { return static_cast<double>(x - c) / m; }

// The draw is the career's alone: it tells the player nothing; the cup's
// screen comes up with the next-week press's step that shows it
// (tournament_screens_test).
TEST(InterCupSetup, TheDrawFillsTheCareerAndShowsNothing)
{
    Cup t;
    // Six zeros, one per row: the lowest entry each row can reach.
    for (int row = 0; row <= 5; ++row) t.rig.random.push({0});
    quindaro::DrawInterCup(t.career, t.rig.random);
    // Zero remaining proves the draw used all six values and no more.
    EXPECT_EQ(t.rig.random.remaining(), 0u);
    // Nothing is told or asked, so the draw alone never reaches the player's screen.
    EXPECT_TRUE(t.rig.port.told.empty());
    EXPECT_TRUE(t.rig.port.asked.empty());
    const auto& kept = *t.career.interCup;
    EXPECT_EQ(kept.name, "Copa Intertoto");
    EXPECT_EQ(kept.side, "Club A");
    EXPECT_EQ(kept.nextMatch, 1);
    // With every draw at 0, row 5 first lands on U0, which row 2 already holds. It moves on to U1,
    // the next entry.
    const char* opponents[] = {"U29", "U10", "U0", "U4", "U5", "U1"};
    for (int row = 0; row <= 5; ++row) EXPECT_EQ(kept.rows[static_cast<std::size_t>(row)].opponent, opponents[row]) << row;
    EXPECT_EQ(kept.playerLine, "Nico está listo para el estreno.");
}

TEST(InterCupSetup, DrawsSixOpponents)
{
    struct Case {
        const char* what;
        const char* country;
        const char* club;
        std::vector<double> draws;
        std::vector<std::string> opponents;
        const char* title;
    };
    // At(x, m, c) gives (x - c) / m, which lands the draw on entry x. For example At(12, 18, 10)
    // is 2/18, and round(2/18 * 18) + 10 is 12. A draw of 0.999 reaches each row's highest entry.
    const Case cases[] = {
        {"lowest entries; the final meets row 2's club and moves on", "Alemania", "Club A",
         {0, 0, 0, 0, 0, 0}, {"U29", "U10", "U0", "U4", "U5", "U1"}, "Copa Intertoto"},
        {"highest entries", "Francia", "Club A", {0.999, 0.999, 0.999, 0.999, 0.999, 0.999},
         {"U39", "U28", "U12", "U34", "U20", "U8"}, "Copa Intertoto"},
        {"the Copa Interamericana", "USA", "Club A", {0, 0, 0.999, 0.999, 0, 0.999},
         {"A28", "A17", "A16", "A34", "A5", "A8"}, "Copa Interamericana"},
        {"Argentina too", "Argentina", "Club A", {0.999, 0.999, 0, 0, 0.999, 0},
         {"A38", "A27", "A0", "A4", "A20", "A1"}, "Copa Interamericana"},
        {"the own club drawn: the next entry; the final moves past two names", "Alemania", "U10",
         {0, 0, 0, 0, 0, 0.5}, {"U29", "U11", "U0", "U4", "U5", "U6"}, "Copa Intertoto"},
        {"row 2 as row 1: the next entry", "Alemania", "Club A",
         {0, At(12, 18, 10), 0.999, 0, 0, 0}, {"U29", "U12", "U13", "U4", "U5", "U0"}, "Copa Intertoto"},
        {"row 2 reaches row 1 through the own club: both the same", "Alemania", "U12",
         {0, At(13, 18, 10), 0.999, 0, 0, 0}, {"U29", "U13", "U13", "U4", "U5", "U0"}, "Copa Intertoto"},
        {"rows 0 and 1 on one entry through the own club", "Alemania", "U28",
         {0, 0.999, 0, 0, 0, 0}, {"U29", "U29", "U0", "U4", "U5", "U1"}, "Copa Intertoto"},
        {"a chain landing on the own club is kept", "Alemania", "U5",
         {0, 0, At(4, 12, 0), 0, 0.999, 0}, {"U29", "U10", "U4", "U5", "U20", "U0"}, "Copa Intertoto"},
        {"the own club last in the pool: the entry before it", "Alemania", "U39",
         {0.999, 0, 0, 0, 0, 0}, {"U38", "U10", "U0", "U4", "U5", "U1"}, "Copa Intertoto"},
    };
    for (const auto& c : cases) {
        // Tags every failure below with the case's description.
        SCOPED_TRACE(c.what);
        // A fresh Cup for each case, so no draws or career state carry over between cases.
        Cup t(c.country, c.club);
        // Reseeds are counted from here, because the construction may also reseed. Only the draw's
        // own reseeds are checked: one per row, six in all.
        const int reseeds = t.rig.random.randomizeCalls;
        t.setUp(c.draws);
        EXPECT_EQ(t.rig.random.remaining(), 0u);
        EXPECT_EQ(t.rig.random.randomizeCalls - reseeds, 6);
        EXPECT_EQ(t.opponents(), c.opponents);
        const auto& kept = *t.career.interCup;
        EXPECT_EQ(kept.name, c.title);
        for (int row = 0; row <= 5; ++row) {
            const auto& drawn = kept.rows[static_cast<std::size_t>(row)];
            // Each opponent's strength must match its pool entry. "U29" gives 40 + 29 = 69, as the
            // pools were built.
            EXPECT_EQ(drawn.opponentStrength, 40 + std::stoi(drawn.opponent.substr(1))) << row;
            // Every row records the player's own club as its side, including the cases where that
            // club is also in the pool.
            EXPECT_EQ(drawn.side, c.club) << row;
        }
    }
}

}  // namespace
